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

// Installs the recording hooks; call once, after the application object exists.
void installRecordingHooks();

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
