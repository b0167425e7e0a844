#pragma once

// In-process GUI tests: real widgets on the offscreen platform. The toolkit's way of ending
// the process and its error box are replaced, so that a test sees them instead of dying.

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <vector>

namespace qv::testsupport {

struct Recorded {
    std::vector<int> exitCodes;
    QStringList errorBoxes;
    void clear() {
        exitCodes.clear();
        errorBoxes.clear();
    }
};

// What the toolkit tried to end or show since the last clear().
Recorded& recorded();

// What the toolkit tried to end the process with since the last call; forgets it.
std::vector<int> takeExitCodes();
// The "Program Error" boxes since the last call; forgets them.
QStringList takeErrorBoxes();

// A toolkit session, as the program's start function has one; the next test starts afresh.
void startSession();
// Ends the session, and every window and control of it, and forgets what was recorded.
void endSession();
// Ends the session after a test function: an error box or an end of the process that the
// test did not take fails it.
void endSessionExpectingNothingLeft();

// Sends a key to wherever the keyboard is: the open menu, else the focus widget.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Installs the recording hooks; call once, after the application object exists.
void installRecordingHooks();

// Drops the offscreen platform's notices that it cannot raise, grab or size a window. Call
// once the test run has begun, so that the test log still receives everything else.
void quietOffscreenNotices();

// Sets the offscreen platform unless one is chosen, and pins geometry as the program does.
void prepareGuiTestEnvironment();

} // namespace qv::testsupport

#define QV_GUI_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        qv::testsupport::prepareGuiTestEnvironment();                                              \
        QApplication app(argc, argv);                                                              \
        qv::testsupport::installRecordingHooks();                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
