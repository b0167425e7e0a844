// A window's first focus lands on its first tab stop, and a value box there has its whole text
// selected, so that what the user types replaces it.

#include "toolkit/toolkit.h"
#include "toolkit_fixture.h"

#include <QLineEdit>

using namespace qv::tktest;
namespace tk = qv::tk;

class WindowTest : public ToolkitFixture {
    Q_OBJECT
private slots:
    void firstFocusSelectsTheWholeText_data();
    void firstFocusSelectsTheWholeText();
};

void WindowTest::firstFocusSelectsTheWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("212.00") << "212.00";
    QTest::newRow("-5") << "-5";
    QTest::newRow("1,5.5") << "1,5.5";
}

void WindowTest::firstFocusSelectsTheWholeText() {
    QFETCH(QString, text);
    // A result box that is no tab stop comes first, so the first tab stop is the second box.
    defineMain([] {
        tk::DEFINETEXTBOX({.name = QStringLiteral("R"),
                           .parent = MAIN,
                           .numeric = true,
                           .readOnly = true,
                           .noTabStop = true});
        tk::DEFINETEXTBOX(
            {.name = QStringLiteral("V"), .parent = MAIN, .row = 30, .numeric = true});
    });
    auto* result = controlOf<QLineEdit>(MAIN, QStringLiteral("R"));
    auto* input = controlOf<QLineEdit>(MAIN, QStringLiteral("V"));
    result->setText(text);
    input->setText(text);
    activate({MAIN});
    QCOMPARE(QApplication::focusWidget(), input);
    QCOMPARE(input->selectedText(), text);
    QCOMPARE(input->selectionStart(), 0);
    QVERIFY(!result->hasSelectedText());
}

QV_GUI_TEST_MAIN(WindowTest)
#include "window_test.moc"
