// The value boxes under real key presses and pastes: what the typing filter keeps, where the
// caret ends, how the read-only result boxes refuse edits, and what the program's writes show.

#include "calculator_fixture.h"
#include "gui_test.h"
#include "numeric_checks.h"
#include "toolkit/toolkit.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>

using namespace qv::guitest;
using qv::num::Number;

namespace {

// Typing lets the filter act after each key, pasting only once on the whole input, so the same
// characters can end differently.
enum class Entry { Typed, Pasted };

// One edit of an input box: the text and caret (or selection) before, what goes in, and
// what the box must hold afterwards.
struct Edit {
    const char* name;
    const char* start;
    // Counted in characters from 0; it is the caret position when selectionLength is 0.
    int selectionStart;
    int selectionLength; // 0: a plain caret at selectionStart
    // Read as Latin-1, so one byte is one character, also above 127.
    const char* input;
    const char* text;
    int caret;
    // Both ways are tested unless a row opts out. Letters ab put between 1 and 2 need two rows:
    // pasted, the caret ends at 2; typed, it stays at 1.
    bool typed = true;
    bool pasted = true;
};

// clang-format off
const Edit EDITS[] = {
    {"letter at start of 12 -> 12 caret 0", "12", 0, 0, "x", "12", 0},
    {"letter inside 12 -> 12 caret 1", "12", 1, 0, "x", "12", 1},
    {"letter at end of 12 -> 12 caret 2", "12", 2, 0, "x", "12", 2},
    {"1 e 5 -> 15", "", 0, 0, "1e5", "15", 2},
    {"1 . 2 . 3 -> 1.23", "", 0, 0, "1.2.3", "1.23", 4},
    {"minus into empty box stays", "", 0, 0, "-", "-", 1},
    {"minus after a digit removed", "5", 1, 0, "-", "5", 1},
    {"second minus removed", "-", 1, 0, "-", "-", 1},
    {"blank -5 -> -5", "", 0, 0, " -5", "-5", 2},
    {"point at start of 1.5 -> .15 caret 0", "1.5", 0, 0, ".", ".15", 0},
    {"digit in front of -5 -> 35 caret 0", "-5", 0, 0, "3", "35", 0},
    {"1,5.5 stays whole", "", 0, 0, "1,5.5", "1,5.5", 5},
    {"comma after the point removed", "1.5", 3, 0, ",", "1.5", 3},
    {"comma before the point stays", "15", 1, 0, ",", "1,5", 2},
    {"plus sign removed", "", 0, 0, "+5", "5", 1},
    {"accented letter removed", "12", 1, 0, "\xe9", "12", 1},
    {"exponent form 2.5E-3 -> 2.53", "", 0, 0, "2.5E-3", "2.53", 4},
    {"two letters between 1 and 2 of 12 -> caret after 2", "12", 1, 0, "ab", "12", 2, false, true},
    {"two letters typed between 1 and 2 of 12 -> caret 1", "12", 1, 0, "ab", "12", 1, true, false},
    {"whole text selected, letter -> empty", "1.5", 0, 3, "x", "", 0},
    {"middle selected, letter -> 15 caret 1", "12345", 1, 3, "x", "15", 1},
    {"middle selected, digit -> 195 caret 2", "12345", 1, 3, "9", "195", 2},
};
// clang-format on

void apply(QLineEdit* edit, const Edit& e, Entry entry) {
    // Text first, then caret or selection, because setText() moves the caret to the end and drops
    // any selection.
    edit->setText(QString::fromLatin1(e.start));
    if (e.selectionLength > 0) {
        edit->setSelection(e.selectionStart, e.selectionLength);
    } else {
        edit->setCursorPosition(e.selectionStart);
    }
    const QString input = QString::fromLatin1(e.input);
    if (entry == Entry::Typed) {
        // Key by key, each with its text, as a keyboard sends them (also beyond ASCII).
        for (const QChar c : input) {
            // Qt's key codes for letters are those of the capitals, so x is sent with the code of
            // X while the text stays x. Each key meets what the earlier ones left: for 1e5 the box
            // holds 1, still 1 after the e, then 15.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        }
    } else {
        pasteInto(edit, input);
    }
}

// The second argument is the number of decimals shown: real(-2.5, 2) appears as -2.50.
Number real(double value, int decimals) {
    return Number::real(value, decimals);
}

// Sets the value property through the toolkit, as opposed to setText(), which the tests use to
// prepare a box. The parameter called name does not get in the way of name::FORM_1, since only
// namespaces and types are looked up before a double colon.
void write(const char* name, const Number& value) {
    qv::tk::SETPROPERTY(QString::fromLatin1(name::FORM_1), QString::fromLatin1(name),
                        QStringLiteral("value"), value);
}

} // namespace

// Has to stand at global scope, outside the unnamed namespace, and ahead of the first use of the
// type in a data column.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Number)

class ValueBoxTest : public CalculatorFixture {
    Q_OBJECT
private slots:
    void typingFilter_data();
    void typingFilter();
    void resultBoxRefusesEdits_data();
    void resultBoxRefusesEdits();
    void resultBoxTextCanBeCopied();
    void writeShowsTheNumber_data();
    void writeShowsTheNumber();
    void writeOfTheSameValueChangesNothing_data();
    void writeOfTheSameValueChangesNothing();
};

// A row stores just the index into EDITS, so Edit itself needs no metatype. The prefix keeps the
// tags of the typed and pasted runs of one edit apart.
void ValueBoxTest::typingFilter_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<Entry>("entry");
    for (int i = 0; i < int(std::size(EDITS)); ++i) {
        const Edit& e = EDITS[i];
        if (e.typed) {
            QTest::addRow("typed: %s", e.name) << i << Entry::Typed;
        }
        if (e.pasted) {
            QTest::addRow("pasted: %s", e.name) << i << Entry::Pasted;
        }
    }
}

// The caret is checked along with the text, as removing characters could leave it in the wrong
// place. With 234 selected in 12345, a 9 must give 195 with the caret at 2, right behind the new
// digit.
void ValueBoxTest::typingFilter() {
    QFETCH(int, row);
    QFETCH(Entry, entry);
    const Edit& e = EDITS[row];
    QLineEdit* v1 = box(name::V1);
    apply(v1, e, entry);
    QCOMPARE(v1->text(), QString::fromLatin1(e.text));
    QCOMPARE(v1->cursorPosition(), e.caret);
    QVERIFY(!v1->hasSelectedText());
}

void ValueBoxTest::resultBoxRefusesEdits_data() {
    QTest::addColumn<std::function<void(QLineEdit*)>>("edit");
    // Builds an edit from a series of key presses. The list is captured by copy because the
    // function runs long after this call has returned.
    const auto keys = [](std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses) {
        return std::function<void(QLineEdit*)>([=](QLineEdit* v) {
            for (const auto& [key, modifiers] : presses) {
                QTest::keyClick(v, key, modifiers);
            }
        });
    };
    QTest::newRow("typing a digit")
        << std::function<void(QLineEdit*)>([](QLineEdit* v) { QTest::keyClicks(v, "7"); });
    QTest::newRow("pasting") << std::function<void(QLineEdit*)>(
        [](QLineEdit* v) { pasteInto(v, QStringLiteral("7")); });
    // Input methods deliver text in an event of their own and not as key presses, so this way in
    // needs its own row.
    QTest::newRow("input method commit") << std::function<void(QLineEdit*)>([](QLineEdit* v) {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("7"));
        QApplication::sendEvent(v, &commit);
    });
    // The caret is moved first so that there is something to delete: Backspace at the very start,
    // or Delete at the very end, would change nothing even in a box that can be edited.
    QTest::newRow("Backspace at the end") << keys({{Qt::Key_End, {}}, {Qt::Key_Backspace, {}}});
    QTest::newRow("Delete at the start") << keys({{Qt::Key_Home, {}}, {Qt::Key_Delete, {}}});
    QTest::newRow("cutting all") << keys(
        {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}});
}

// The box must take the focus and still refuse the edit, so that its text can be selected. The Tab
// at the end shows that the refused edit has not trapped the focus: it moves on to B1.
void ValueBoxTest::resultBoxRefusesEdits() {
    QFETCH(std::function<void(QLineEdit*)>, edit);
    QLineEdit* v4 = box(name::V4);
    write(name::V4, real(-2.5, 2));
    QCOMPARE(v4->text(), QStringLiteral("-2.50"));

    click(v4);
    QVERIFY(v4->hasFocus());
    edit(v4);
    QCOMPARE(v4->text(), QStringLiteral("-2.50"));

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button(name::FORM_1, name::B1));
}

void ValueBoxTest::resultBoxTextCanBeCopied() {
    write(name::V3, real(212, 2));
    // Emptied first, so that text left on the clipboard earlier cannot make the comparison
    // succeed.
    QApplication::clipboard()->clear();
    click(box(name::V3));
    QTest::keyClick(box(name::V3), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box(name::V3), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("212.00"));
}

void ValueBoxTest::writeShowsTheNumber_data() {
    using qv::testsupport::inf;
    using qv::testsupport::nan;
    QTest::addColumn<QString>("name");
    // Text in the box ahead of the write. Where it is not empty, the row also shows that the old
    // text is replaced, as when NaN turns 212.00 into an empty box.
    QTest::addColumn<QString>("before");
    QTest::addColumn<Number>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("29.921 into V2") << name::V2 << "" << real(29.921, 3) << "29.921";
    QTest::newRow("212 rounded into V3") << name::V3 << "" << real(212, 2) << "212.00";
    QTest::newRow("leading minus shows whole") << name::V4 << "" << real(-2.38, 2) << "-2.38";
    QTest::newRow("minus one half -> -0.50") << name::V4 << "0" << real(-0.5, 2) << "-0.50";
    // A whole number shows no decimals, so the result is 0 and not 0.00.
    QTest::newRow("whole 0 into 212.00 -> 0") << name::V5 << "212.00" << Number::whole(0) << "0";
    QTest::newRow("NaN leaves the box empty") << name::V3 << "212.00" << real(nan, 2) << "";
    QTest::newRow("+infinity leaves the box empty") << name::V5 << "5.00" << real(inf, 2) << "";
    QTest::newRow("-infinity leaves the box empty") << name::V3 << "" << real(-inf, 2) << "";
}

void ValueBoxTest::writeShowsTheNumber() {
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(Number, value);
    QFETCH(QString, shown);
    QLineEdit* target = box(qPrintable(name));
    target->setText(before);
    write(qPrintable(name), value);
    QCOMPARE(target->text(), shown);
}

// Each text already counts as the value written, though it would be formatted differently: an
// empty box and a lone minus count as 0, 029.921 as 29.921, and 5,280 as 5, not 5280.
void ValueBoxTest::writeOfTheSameValueChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<Number>("value");
    QTest::newRow("0.0 with .0 selected, whole 0") << "0.0" << 1 << 2 << Number::whole(0);
    QTest::newRow("empty, whole 0") << "" << 0 << 0 << Number::whole(0);
    QTest::newRow("lone minus, 0.00") << "-" << 1 << 0 << real(0, 2);
    QTest::newRow("-0 caret inside, whole 0") << "-0" << 1 << 0 << Number::whole(0);
    QTest::newRow("212 with 1 selected, 212.00") << "212" << 0 << 1 << real(212, 2);
    QTest::newRow("029.921 caret at 2, 29.921") << "029.921" << 2 << 0 << real(29.921, 3);
    QTest::newRow("5,280 with all selected, whole 5") << "5,280" << 0 << 5 << Number::whole(5);
}

void ValueBoxTest::writeOfTheSameValueChangesNothing() {
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(Number, value);
    QLineEdit* v1 = box(name::V1);
    v1->setText(text);
    if (selectionLength > 0) {
        v1->setSelection(selectionStart, selectionLength);
    } else {
        v1->setCursorPosition(selectionStart);
    }
    // Read back rather than computed: after setSelection() the caret is at the end of the
    // selection, so start 1 and length 2 give 3.
    const int caret = v1->cursorPosition();
    const QString selected = v1->selectedText();
    // The spies are created after the box is prepared, so they count only signals caused by the
    // write.
    QSignalSpy changes(v1, &QLineEdit::textChanged);
    QSignalSpy moves(v1, &QLineEdit::cursorPositionChanged);

    write(name::V1, value);
    QCOMPARE(v1->text(), text);
    QCOMPARE(v1->cursorPosition(), caret);
    QCOMPARE(v1->selectedText(), selected);
    // Qt reports -1 as the start when nothing is selected.
    QCOMPARE(v1->selectionStart(), selectionLength > 0 ? selectionStart : -1);
    QCOMPARE(changes.count(), 0);
    // Comparing the final state alone would not notice a caret that was moved and then put back;
    // the signal count does.
    QCOMPARE(moves.count(), 0);
}

QV_GUI_TEST_MAIN(ValueBoxTest)
#include "value_box_test.moc"
