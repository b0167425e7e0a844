// The caret of a read-only value box. Qt draws none in a read-only line edit, so the box draws
// its own: a line one pixel wide in the text colour at the cursor, only while it has the focus.

#include "toolkit/toolkit.h"
#include "toolkit_fixture.h"

#include <QImage>
#include <QLineEdit>

using namespace qv::tktest;
namespace tk = qv::tk;

namespace {

using Place = std::function<void(QLineEdit*)>;

// The list is captured by value, because the steps run long after the call that made them.
Place keys(QList<Qt::Key> presses) {
    return [=](QLineEdit* box) {
        for (const Qt::Key key : presses) {
            QTest::keyClick(box, key);
        }
    };
}

Place at(int position) {
    return [=](QLineEdit* box) { box->setCursorPosition(position); };
}

// Whether a column of the box, from the top of the cursor to its bottom, is in the text colour.
bool columnInTextColour(const QImage& image, int x, const QRect& cursor, const QColor& text) {
    // QRect::bottom() is the last row inside the rectangle, so the loop includes it: a top of 3
    // and a height of 18 give rows 3 to 20. The match is exact, and one pixel of another shade is
    // enough to fail the column.
    for (int y = cursor.top(); y <= cursor.bottom(); ++y) {
        if (image.pixelColor(x, y) != text) {
            return false;
        }
    }
    return true;
}

enum class Caret { None, OnePixelAtTheCursor, Other };

// The caret is looked for in the middle column of the cursor rectangle, which may be wider than
// the caret itself. Widget coordinates are used directly on the grabbed image, which fits a device
// pixel ratio of 1.
Caret caretDrawn(QLineEdit* box) {
    const QImage image = box->grab().toImage();
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QColor text = box->palette().color(QPalette::Text);
    const int x = cursor.center().x();
    const bool left = columnInTextColour(image, x - 1, cursor, text);
    const bool at = columnInTextColour(image, x, cursor, text);
    const bool right = columnInTextColour(image, x + 1, cursor, text);
    if (!left && !at && !right) {
        return Caret::None;
    }
    // The neighbouring columns show both width and place: a caret two pixels wide fills the middle
    // and one side, a shifted one fills a side alone, and both come out as Other.
    return !left && at && !right ? Caret::OnePixelAtTheCursor : Caret::Other;
}

} // namespace

class ValueBoxTest : public ToolkitFixture {
    Q_OBJECT
private slots:
    void readOnlyBoxDrawsItsCaretWhileFocused_data();
    void readOnlyBoxDrawsItsCaretWhileFocused();
};

void ValueBoxTest::readOnlyBoxDrawsItsCaretWhileFocused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("position");
    QTest::newRow("empty box") << "" << at(0) << 0;
    // The text has six characters, so End puts the cursor at 6, behind the last one.
    QTest::newRow("212.00, End") << "212.00" << keys({Qt::Key_End}) << 6;
    QTest::newRow("212.00, Home") << "212.00" << keys({Qt::Key_Home}) << 0;
    QTest::newRow("212.00, Home, Right, Right")
        << "212.00" << keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right}) << 2;
    // Position 3 lies behind "-2.", between the point and the 5.
    QTest::newRow("-2.50, caret set to 3") << "-2.50" << at(3) << 3;
}

void ValueBoxTest::readOnlyBoxDrawsItsCaretWhileFocused() {
    QFETCH(QString, text);
    QFETCH(Place, place);
    QFETCH(int, position);
    defineMain([] {
        // This second box is there to take the focus away from the result box at the end.
        tk::DEFINETEXTBOX({.name = QStringLiteral("V"), .parent = MAIN, .numeric = true});
        tk::DEFINETEXTBOX({.name = QStringLiteral("R"),
                           .parent = MAIN,
                           .row = 30,
                           .numeric = true,
                           .rightAligned = true,
                           .readOnly = true,
                           .noTabStop = true});
    });
    auto* result = controlOf<QLineEdit>(MAIN, QStringLiteral("R"));
    result->setText(text);
    activate({MAIN});

    // The box is no tab stop, so it gets its focus by a click. The click also moves the cursor,
    // which is why the placing comes after it.
    QTest::mouseClick(result, Qt::LeftButton);
    QVERIFY(result->hasFocus());
    place(result);
    QCOMPARE(result->cursorPosition(), position);
    QCOMPARE(caretDrawn(result), Caret::OnePixelAtTheCursor);

    // The cursor stays where it was, so the same columns are examined again and only the focus has
    // changed.
    controlNamed(MAIN, QStringLiteral("V"))->setFocus(Qt::TabFocusReason);
    QVERIFY(!result->hasFocus());
    QCOMPARE(caretDrawn(result), Caret::None);
}

QV_GUI_TEST_MAIN(ValueBoxTest)
#include "value_box_test.moc"
