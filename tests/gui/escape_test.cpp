// Escape ends the program while the main window holds the keyboard, also from an open menu;
// it does nothing with a modifier held or while a secondary window is active.

#include "calculator_fixture.h"
#include "gui_test.h"
#include "toolkit/process_hooks.h"
#include "toolkit/toolkit.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

using namespace qv::guitest;

namespace {

using Steps = std::function<void()>;

// QVERIFY returns from this helper only. When the window does not become active the test is marked
// as failed, but the caller's next step still runs.
void showAndActivate(const char* name) {
    qv::tk::DOMETHOD(QString::fromLatin1(name), QStringLiteral("Show"));
    QVERIFY(QTest::qWaitForWindowActive(window(name)));
}

// "File" has to stay the first entry of the bar, since it is picked by position. The menu may not
// be open yet on return, so callers wait for the popup.
QMenu* openFileMenu() {
    QMenuBar* bar = window(name::FORM_1)->menuBar();
    QAction* file = bar->actions().front();
    bar->setActiveAction(file);
    return file->menu();
}

} // namespace

class EscapeTest : public CalculatorFixture {
    Q_OBJECT
private slots:
    void escapeEndsTheProgram_data();
    void escapeEndsTheProgram();
    void escapeDoesNothing_data();
    void escapeDoesNothing();
    void escapeActsAgainOnceMainWindowIsActive();
    void escapeHandlesWhatIsQueuedFirst();
};

// Qt Test fills this table before init() has built any window. The rows therefore hold functions,
// which the test runs once the calculator is up.
void EscapeTest::escapeEndsTheProgram_data() {
    QTest::addColumn<Steps>("before");
    QTest::newRow("focus in V1, boxes empty") << Steps([] {});
    QTest::newRow("focus on B1 after a calculation") << Steps([] {
        QTest::keyClicks(box(name::V1), QStringLiteral("100"));
        click(button(name::FORM_1, name::B1));
    });
    // Result boxes are no tab stops, so a click is the way to put the focus there.
    QTest::newRow("focus in a result box") << Steps([] { click(box(name::V4)); });
    QTest::newRow("File menu open") << Steps([] {
        QMenu* menu = openFileMenu();
        // Escape must meet an open popup; sent earlier, it would only repeat the plain case of the
        // main window.
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    });
    QTest::newRow("menu bar entered with Alt alone") << Steps([] {
        press(Qt::Key_Alt);
        // Confirms that Alt alone moved the focus into the bar, so the Escape that follows really
        // starts from there.
        QCOMPARE(QApplication::focusWidget(), window(name::FORM_1)->menuBar());
    });
    QTest::newRow("help window shown, then Form_1 active again") << Steps([] {
        showAndActivate(name::QV_HELP);
        window(name::FORM_1)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window(name::FORM_1)));
    });
}

void EscapeTest::escapeEndsTheProgram() {
    QFETCH(Steps, before);
    before();
    press(Qt::Key_Escape);
    // Exactly one entry: the program was ended once, with code 0. An Escape that only closed the
    // menu would leave the list empty.
    QCOMPARE(takeExitCodes(), std::vector<int>{0});
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void EscapeTest::escapeDoesNothing_data() {
    QTest::addColumn<Steps>("before");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift+Escape") << Steps([] {}) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Escape") << Steps([] {}) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+Escape") << Steps([] {}) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("help window active")
        << Steps([] { showAndActivate(name::QV_HELP); }) << Qt::KeyboardModifiers();
    QTest::newRow("licence window active")
        << Steps([] { showAndActivate(name::QV_LIC); }) << Qt::KeyboardModifiers();
}

void EscapeTest::escapeDoesNothing() {
    QFETCH(Steps, before);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    before();
    // Read after the row's steps, which may have brought up another window; Escape must leave that
    // one active.
    QWidget* active = QApplication::activeWindow();
    press(Qt::Key_Escape, modifiers);
    QCOMPARE(takeExitCodes(), std::vector<int>{});
    QCOMPARE(QApplication::activeWindow(), active);
    QVERIFY(window(name::FORM_1)->isVisible());
}

// Sends both keys in one session: the Escape ignored in the help window must neither end the
// program later nor stop the next one from working.
void EscapeTest::escapeActsAgainOnceMainWindowIsActive() {
    showAndActivate(name::QV_HELP);
    press(Qt::Key_Escape);
    QCOMPARE(takeExitCodes(), std::vector<int>{});
    // "Close" hides the help window; the keyboard goes back to the main window.
    click(button(name::QV_HELP, name::BUTTON_2));
    window(name::FORM_1)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window(name::FORM_1)));
    press(Qt::Key_Escape);
    QCOMPARE(takeExitCodes(), std::vector<int>{0});
}

void EscapeTest::escapeHandlesWhatIsQueuedFirst() {
    // What V1 shows when the program ends tells whether the queued key came first.
    auto& hooks = qv::tk::processHooks();
    // A copy of the hook in place, so that the replacement can pass the code on and
    // takeExitCodes() still sees it.
    const auto recordExit = hooks.endProcess;
    QString atExit;
    hooks.endProcess = [&](int code) {
        atExit = box(name::V1)->text();
        recordExit(code);
    };
    // postEvent only queues the key and takes ownership of the event, so it must come from new. V1
    // is still empty when Escape arrives; an exit that skipped the queue would leave atExit empty
    // instead of "7".
    QCoreApplication::postEvent(box(name::V1),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
    press(Qt::Key_Escape);
    // Put back before the checks, because a failing QCOMPARE returns at once and the replacement
    // refers to local variables.
    hooks.endProcess = recordExit;
    QCOMPARE(takeExitCodes(), std::vector<int>{0});
    QCOMPARE(atExit, QStringLiteral("7"));
}

QV_GUI_TEST_MAIN(EscapeTest)
#include "escape_test.moc"
