// The main window as the user meets it: what it shows at start, how the focus moves with Tab
// and Enter, and a calculation from typed input to the three results.

#include "app/state.h"
#include "calculator_fixture.h"
#include "gui_test.h"
#include "state_check.h"
#include "toolkit/toolkit.h"

#include <QFontInfo>
#include <QMenuBar>

using namespace qv::guitest;

namespace {

// Selects which widget class controlsAtStart() casts to and which of the row's columns it
// compares.
enum class Kind { Caption, Box, Button };

// "(none)" stands in for a missing focus, so a comparison fails with a readable name and no null
// is followed.
QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

QStringList texts(const QStringList& names) {
    QStringList out;
    for (const QString& name : names) {
        out << box(qPrintable(name))->text();
    }
    return out;
}

// Inputs first, then the three results. The expected lists in the tests below are written in this
// order.
const QStringList ALL_BOXES{name::V1, name::V2, name::V3, name::V4, name::V5};

// Adds to what the box holds and clears nothing, so the tests call it on boxes that are still
// empty.
void typeInto(const char* name, const QString& text) {
    click(box(name));
    QTest::keyClicks(box(name), text);
}

} // namespace

// Lets Kind travel through a QVariant, which QFETCH relies on. It has to stand outside the unnamed
// namespace and before the first use as a column.
Q_DECLARE_METATYPE(Kind)

class MainWindowTest : public CalculatorFixture {
    Q_OBJECT
private slots:
    void onlyTheMainWindowIsShown();
    void controlsAtStart_data();
    void controlsAtStart();
    void clientAreaLiesBelowTheMenuBar();
    void focusStartsInElevation();
    void tabOrder_data();
    void tabOrder();
    void enterMovesOnWithoutComputing_data();
    void enterMovesOnWithoutComputing();
    void enterInElevationAfterDefaultButton();
    void enterSettingStaysOn_data();
    void enterSettingStaysOn();
    void clickGivesFocusAndDefaultBeforeTheAction_data();
    void clickGivesFocusAndDefaultBeforeTheAction();
    void calculateFromTypedInput_data();
    void calculateFromTypedInput();
};

void MainWindowTest::onlyTheMainWindowIsShown() {
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden windows are in the list as well, so visibility decides; the licence and help
        // windows must exist already but not be shown.
        if (w->isVisible()) {
            shown << w->objectName();
        }
    }
    QCOMPARE(shown, QStringList{name::FORM_1});
    QVERIFY(window(name::QV_LIC) != nullptr);
    QVERIFY(window(name::QV_HELP) != nullptr);

    QMainWindow* form = window(name::FORM_1);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quorvane  --- Ver 3.00"));
    // The frame is included: 615 by 340 is the outer size with title bar and borders, not the
    // client area.
    QCOMPARE(form->frameGeometry(), QRect(100, 100, 615, 340));
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
}

void MainWindowTest::controlsAtStart_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("tabStop");

    // The three helpers fix the flags that controls of one sort share, in column order: bold,
    // rightAligned, readOnly, tabStop. A caption is bold and right-aligned and no tab stop.
    const auto caption = [](const char* name, QRect g, const char* text) {
        QTest::newRow(name) << Kind::Caption << g << QString::fromLatin1(text) << true << true
                            << false << false;
    };
    // The boxes typed into: normal weight, left-aligned, editable and reached with Tab.
    const auto input = [](const char* name, QRect g) {
        QTest::newRow(name) << Kind::Box << g << QString() << false << false << false << true;
    };
    // The boxes that show results: right-aligned, read-only and passed over by Tab.
    const auto result = [](const char* name, QRect g) {
        QTest::newRow(name) << Kind::Box << g << QString() << false << true << true << false;
    };
    caption("L1", QRect(35, 100, 160, 24), "Elevation  (Feet)");
    input(name::V1, QRect(210, 97, 60, 24));
    caption("L2", QRect(35, 150, 160, 24), "Barometric Pressure  (inHg)");
    input(name::V2, QRect(210, 147, 60, 24));
    caption("L3", QRect(300, 100, 170, 24), "Boiling Point by Elevation (F)");
    result(name::V3, QRect(500, 97, 60, 24));
    caption("L4", QRect(300, 150, 170, 24), "Pressure Correction (F)");
    result(name::V4, QRect(500, 147, 60, 24));
    caption("L5", QRect(300, 200, 170, 24), "Corrected Boiling Point (F)");
    result(name::V5, QRect(500, 197, 60, 24));
    // For a button the rightAligned and readOnly values only fill their columns; the Button case
    // compares neither.
    QTest::newRow(name::B1) << Kind::Button << QRect(285, 12, 80, 28) << QStringLiteral("Calculate")
                            << true << false << false << true;
}

void MainWindowTest::controlsAtStart() {
    QFETCH(Kind, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, rightAligned);
    QFETCH(bool, readOnly);
    QFETCH(bool, tabStop);

    // The row's tag is also the object name of the control, so renaming a row makes this lookup
    // fail.
    QWidget* w = control(name::FORM_1, QTest::currentDataTag());
    QVERIFY(w != nullptr);
    QVERIFY(w->isVisible());
    QCOMPARE(w->geometry(), geometry);
    // w->font() holds the family asked for, while QFontInfo below tells which one was really
    // found. Both are checked, so the test needs a system where Arial resolves to Liberation Sans.
    QCOMPARE(w->font().family(), QStringLiteral("Arial"));
    const QFontInfo font(w->font());
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pointSize(), 9);
    QCOMPARE(font.weight(), bold ? int(QFont::Bold) : int(QFont::Normal));
    // focusPolicy() is a set of bits; only the Tab bit is compared here, as a box may take the
    // focus by click without being a tab stop.
    QCOMPARE(bool(w->focusPolicy() & Qt::TabFocus), tabStop);

    const Qt::Alignment horizontal = rightAligned ? Qt::AlignRight : Qt::AlignLeft;
    switch (kind) {
    case Kind::Caption: {
        auto* caption = qobject_cast<QLabel*>(w);
        QVERIFY(caption != nullptr);
        QCOMPARE(caption->text(), text);
        // The mask drops the vertical part of the alignment, which would otherwise make the
        // comparison fail.
        QCOMPARE(caption->alignment() & Qt::AlignHorizontal_Mask, horizontal);
        QCOMPARE(caption->frameShape(), QFrame::NoFrame);
        QCOMPARE(caption->focusPolicy(), Qt::NoFocus);
        break;
    }
    case Kind::Box: {
        auto* edit = qobject_cast<QLineEdit*>(w);
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, horizontal);
        QCOMPARE(edit->isReadOnly(), readOnly);
        // Result boxes are no tab stops, but a click still gives them the focus.
        QVERIFY(edit->focusPolicy() & Qt::ClickFocus);
        QCOMPARE(edit->maxLength(), 32767);
        break;
    }
    case Kind::Button: {
        auto* push = qobject_cast<QPushButton*>(w);
        QVERIFY(push != nullptr);
        QCOMPARE(push->text(), text);
        QVERIFY(!push->isFlat());
        // The button becomes the default only once it gets the focus, and at the start the focus
        // is in V1.
        QVERIFY(!push->isDefault());
        QVERIFY(push->isEnabled());
        break;
    }
    }
    QVERIFY(w->toolTip().isEmpty());
}

void MainWindowTest::clientAreaLiesBelowTheMenuBar() {
    QMainWindow* form = window(name::FORM_1);
    QMenuBar* bar = form->menuBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->height() > 0);
    // mapTo turns the client area's own origin into window coordinates, where it can be compared
    // with the bar.
    const QPoint clientOrigin = form->centralWidget()->mapTo(form, QPoint(0, 0));
    QCOMPARE(clientOrigin.x(), 0);
    // QRect::bottom() is the last row inside the bar, hence the + 1: a bar 22 pixels high at y = 0
    // has bottom() 21, and the client area may start at 22.
    QVERIFY2(clientOrigin.y() >= bar->geometry().bottom() + 1, "client area overlaps the bar");
    // Five captions, five boxes and one button, the same controls as the rows of
    // controlsAtStart(). The count catches an extra widget that no row names.
    QCOMPARE(controlsOf(name::FORM_1).size(), 11);
}

void MainWindowTest::focusStartsInElevation() {
    QCOMPARE(focusName(), QString::fromLatin1(name::V1));
    QVERIFY(box(name::V1)->hasFocus());
    // The cursor is checked too, so that the first typed character lands at the start of the box.
    QCOMPARE(box(name::V1)->cursorPosition(), 0);
}

// Each row goes on until the focus is back in V1, which shows that the order is a closed ring
// without the result boxes.
void MainWindowTest::tabOrder_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("visited");
    QTest::newRow("Tab: V1 -> V2 -> B1 -> V1")
        << Qt::Key_Tab << Qt::KeyboardModifiers() << QStringList{name::V2, name::B1, name::V1};
    // Qt reports Shift+Tab as Key_Backtab with Shift still held, so both have to be sent.
    QTest::newRow("Shift+Tab: V1 -> B1 -> V2 -> V1")
        << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << QStringList{name::B1, name::V2, name::V1};
}

void MainWindowTest::tabOrder() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, visited);
    QStringList seen;
    // The whole path is gathered before it is compared, so a failure is reported against the full
    // round and not as one lost step.
    for (int i = 0; i < visited.size(); ++i) {
        press(key, modifiers);
        seen << focusName();
    }
    QCOMPARE(seen, visited);
}

void MainWindowTest::enterMovesOnWithoutComputing_data() {
    QTest::addColumn<QString>("elevation");
    QTest::addColumn<QString>("start");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("defaultButton");
    // defaultButton follows from the target: B1 must be the default exactly when the focus ends on
    // it, so a row cannot state the two inconsistently.
    const auto row = [](const char* name, const char* elevation, const char* start, Qt::Key key,
                        int presses, const char* focus) {
        QTest::newRow(name) << QString::fromLatin1(elevation) << QString::fromLatin1(start) << key
                            << presses << QString::fromLatin1(focus)
                            << (QLatin1String(focus) == QString::fromLatin1(name::B1));
    };
    row("V1 empty: Enter -> V2", "", name::V1, Qt::Key_Return, 1, name::V2);
    row("V1 100: Enter -> V2", "100", name::V1, Qt::Key_Return, 1, name::V2);
    // A lone minus is no complete number; Enter must move on all the same and leave the text as
    // typed.
    row("V1 lone minus: Enter -> V2", "-", name::V1, Qt::Key_Return, 1, name::V2);
    // Qt has separate codes for the main Enter key, Key_Return, and the one on the keypad,
    // Key_Enter, so each needs its own rows.
    row("V1: keypad Enter -> V2", "100", name::V1, Qt::Key_Enter, 1, name::V2);
    row("V1: Enter twice -> B1 default", "100", name::V1, Qt::Key_Return, 2, name::B1);
    row("V2: Enter -> B1 default", "100", name::V2, Qt::Key_Return, 1, name::B1);
    row("V2: keypad Enter -> B1 default", "100", name::V2, Qt::Key_Enter, 1, name::B1);
    row("V3 clicked: Enter -> B1 default", "100", name::V3, Qt::Key_Return, 1, name::B1);
    row("V4 clicked: Enter -> B1 default", "100", name::V4, Qt::Key_Return, 1, name::B1);
    row("V5 clicked: Enter -> B1 default", "100", name::V5, Qt::Key_Return, 1, name::B1);
}

void MainWindowTest::enterMovesOnWithoutComputing() {
    QFETCH(QString, elevation);
    QFETCH(QString, start);
    QFETCH(Qt::Key, key);
    QFETCH(int, presses);
    QFETCH(QString, focus);
    QFETCH(bool, defaultButton);

    // With a pressure of 30 and, in most rows, an elevation of 100, an unwanted calculation would
    // have input to work on and would show up in the boxes or in the state.
    typeInto(name::V2, QStringLiteral("30"));
    typeInto(name::V1, elevation);
    // A click and not Tab, because V3, V4 and V5 cannot be reached with Tab.
    click(box(qPrintable(start)));
    QCOMPARE(focusName(), start);
    // Taken after the typing and the click, so only what the Enter presses change can differ.
    const QStringList before = texts(ALL_BOXES);

    for (int i = 0; i < presses; ++i) {
        press(key);
    }
    QCOMPARE(focusName(), focus);
    QCOMPARE(button(name::FORM_1, name::B1)->isDefault(), defaultButton);
    QCOMPARE(texts(ALL_BOXES), before);
    // The boxes alone would not show a calculation that filled its state without writing a result,
    // so the fields behind them must still be zero too.
    QCOMPARE(qv::testsupport::firstNonZeroField(*qv::app::calculationState()), QString());
}

// Once B1 has become the default button, Qt's usual handling of Enter could press it from a box.
// After a click back into V1, Enter must still only move to V2.
void MainWindowTest::enterInElevationAfterDefaultButton() {
    typeInto(name::V1, QStringLiteral("100"));
    typeInto(name::V2, QStringLiteral("30"));
    press(Qt::Key_Return);
    QVERIFY(button(name::FORM_1, name::B1)->isDefault());

    click(box(name::V1));
    press(Qt::Key_Return);
    QCOMPARE(focusName(), QString::fromLatin1(name::V2));
    // The extra parentheses keep the commas of the list from being read as separate arguments of
    // the macro.
    QCOMPARE(texts(ALL_BOXES), (QStringList{"100", "30", "", "", ""}));
    QCOMPARE(qv::testsupport::firstNonZeroField(*qv::app::calculationState()), QString());
}

// Each row is something a user may do before pressing Enter again, and none of it may turn the
// focus setting off. The steps are stored as functions because the windows do not exist yet.
void MainWindowTest::enterSettingStaysOn_data() {
    QTest::addColumn<std::function<void()>>("before");
    QTest::newRow("after bad input") << std::function<void()>([] {
        // A negative elevation is rejected, so this click takes the path for bad input and not the
        // calculation.
        typeInto(name::V1, QStringLiteral("-5"));
        click(button(name::FORM_1, name::B1));
    });
    QTest::newRow("after calculations") << std::function<void()>([] {
        typeInto(name::V1, QStringLiteral("100"));
        for (int i = 0; i < 3; ++i) {
            click(button(name::FORM_1, name::B1));
        }
    });
    QTest::newRow("after help shown and hidden") << std::function<void()>([] {
        qv::tk::DOMETHOD(QString::fromLatin1(name::QV_HELP), QStringLiteral("Show"));
        qv::tk::DOMETHOD(QString::fromLatin1(name::QV_HELP), QStringLiteral("Hide"));
    });
    QTest::newRow("after licence shown and closed") << std::function<void()>([] {
        qv::tk::DOMETHOD(QString::fromLatin1(name::QV_LIC), QStringLiteral("Show"));
        click(button(name::QV_LIC, name::BUTTON_1));
    });
}

void MainWindowTest::enterSettingStaysOn() {
    QFETCH(std::function<void()>, before);
    before();
    QMainWindow* form = window(name::FORM_1);
    // The steps may have left another window active; keys and focus would then not belong to the
    // main window.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));

    // Asks for the setting first and then tries its effect, so a failure tells a lost setting from
    // an Enter key that ignores it.
    QVERIFY(qv::tk::enterMovesFocus());
    click(box(name::V1));
    press(Qt::Key_Return);
    QCOMPARE(focusName(), QString::fromLatin1(name::V2));
}

void MainWindowTest::clickGivesFocusAndDefaultBeforeTheAction_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("mouse click") << true;
    QTest::newRow("click reported without the mouse") << false;
}

void MainWindowTest::clickGivesFocusAndDefaultBeforeTheAction() {
    QFETCH(bool, byMouse);
    QPushButton* b1 = button(name::FORM_1, name::B1);
    // Both must be false beforehand; otherwise the values seen during the action would prove
    // nothing about the click.
    QVERIFY(!b1->hasFocus());
    QVERIFY(!b1->isDefault());

    // With the pressure box empty the action's first visible step writes 29.921 into it:
    // what the button looks like at that moment is what it looked like when the action ran.
    int writes = 0;
    bool focusedDuringAction = false;
    bool defaultDuringAction = false;
    // The slot runs inside the action, at the moment the pressure box changes. Should the box be
    // written more than once, the flags hold the state at the last write.
    QObject::connect(box(name::V2), &QLineEdit::textChanged, b1, [&] {
        ++writes;
        focusedDuringAction = b1->hasFocus();
        defaultDuringAction = b1->isDefault();
    });
    if (byMouse) {
        click(b1);
    } else {
        // QAbstractButton::click() emits the signals without a mouse event and does not set the
        // focus itself, so focus and default state have to come from the program's own handling.
        b1->click();
    }
    // Checked first, so that an action that never wrote the box is told apart from one that ran
    // without the focus.
    QVERIFY(writes > 0);
    QVERIFY(focusedDuringAction);
    QVERIFY(defaultDuringAction);
    QCOMPARE(focusName(), QString::fromLatin1(name::B1));
    QVERIFY(b1->isDefault());
    QCOMPARE(box(name::V2)->text(), QStringLiteral("29.921"));
}

// The lists hold V1 to V5 after the click: both inputs, the boiling point by elevation, the
// correction and the corrected value.
void MainWindowTest::calculateFromTypedInput_data() {
    QTest::addColumn<QString>("elevation");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QStringList>("shown");
    // At 29.921 inHg there is nothing to correct: V4 stays blank and V5 repeats the 202.37 of V3.
    QTest::newRow("5280 ft, 29.921 inHg")
        << "5280"
        << "29.921" << QStringList{"5280", "29.921", "202.37", "", "202.37"};
    // The last box is the sum of the two before it: 210.19 + (-2.38) = 207.81.
    QTest::newRow("1000 ft, 28.5 inHg")
        << "1000"
        << "28.5" << QStringList{"1000", "28.5", "210.19", "-2.38", "207.81"};
    // An empty pressure is replaced in the box by 29.921, while an empty elevation stays empty and
    // yields 212.00.
    QTest::newRow("both empty: standard pressure, linear forms")
        << ""
        << "" << QStringList{"", "29.921", "212.00", "", "212.00"};
    // Bad input sets both input boxes to 0 and leaves the results blank; the pressure of 30 is
    // lost although it was valid.
    QTest::newRow("-5 ft rejected") << "-5"
                                    << "30" << QStringList{"0", "0", "", "", ""};
}

void MainWindowTest::calculateFromTypedInput() {
    QFETCH(QString, elevation);
    QFETCH(QString, pressure);
    QFETCH(QStringList, shown);
    // Typed without a click first, since the focus starts in V1; Tab then leads to the pressure
    // box as it would for a user.
    QTest::keyClicks(box(name::V1), elevation);
    press(Qt::Key_Tab);
    QTest::keyClicks(box(name::V2), pressure);
    click(button(name::FORM_1, name::B1));
    QCOMPARE(texts(ALL_BOXES), shown);
    QCOMPARE(focusName(), QString::fromLatin1(name::B1));
}

QV_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
