/*
 * Holds one toolkit session and one process-wide record of exits and error boxes for GUI tests.
 * The installed hooks append to the record, the take functions empty it, and ending the session
 * clears it. The platform must be chosen before the application object is built, and the hooks go
 * in after it.
 */
#include "gui_test.h"

#include "toolkit/process_hooks.h"
#include "toolkit/toolkit.h"

#include <cstdlib>
#include <utility>

namespace qv::testsupport {

namespace {

QtMessageHandler testLogHandler = nullptr;
// Owned here, never by a static: it must go while the application object still exists.
tk::Session* session = nullptr;

void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    testLogHandler(type, context, message);
}

} // namespace

Recorded& recorded() {
    static Recorded r;
    return r;
}

std::vector<int> takeExitCodes() {
    return std::exchange(recorded().exitCodes, {});
}

QStringList takeErrorBoxes() {
    return std::exchange(recorded().errorBoxes, {});
}

void startSession() {
    if (session == nullptr) {
        session = new tk::Session;
    }
}

void endSession() {
    // The pointer is null before the destructor runs, and deleting null does nothing, so ending
    // twice is harmless. The record is cleared last because the destructor and the pending events
    // may still add to it.
    delete std::exchange(session, nullptr);
    QCoreApplication::processEvents();
    recorded().clear();
}

void endSessionExpectingNothingLeft() {
    // Both records are taken first because endSession clears them. They are verified after it
    // because a failing QVERIFY2 returns at once and would leave the session open for the next
    // test.
    const QStringList boxes = takeErrorBoxes();
    const std::vector<int> exits = takeExitCodes();
    endSession();
    QVERIFY2(boxes.isEmpty(),
             qPrintable(QStringLiteral("unexpected error box: ") + boxes.join('|')));
    QVERIFY2(exits.empty(), "the program tried to end unexpectedly");
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

void installRecordingHooks() {
    tk::processHooks().endProcess = [](int code) { recorded().exitCodes.push_back(code); };
    tk::processHooks().showError = [](const QString& title, const QString& text) {
        recorded().errorBoxes.push_back(title + QStringLiteral(": ") + text);
    };
}

void quietOffscreenNotices() {
    // A second installation would store this filter as its own successor, and the next message it
    // passes on would recurse without end.
    if (testLogHandler == nullptr) {
        testLogHandler = qInstallMessageHandler(dropOffscreenNotices);
    }
}

void prepareGuiTestEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    tk::prepareEnvironment();
}

} // namespace qv::testsupport
