#include "gui_test.h"

#include "toolkit/process_hooks.h"
#include "toolkit/toolkit.h"

#include <cstdlib>

namespace qv::testsupport {

Recorded& recorded() {
    static Recorded r;
    return r;
}

void installRecordingHooks() {
    tk::processHooks().endProcess = [](int code) { recorded().exitCodes.push_back(code); };
    tk::processHooks().showError = [](const QString& title, const QString& text) {
        recorded().errorBoxes.push_back(title + QStringLiteral(": ") + text);
    };
}

void prepareGuiTestEnvironment() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    tk::prepareEnvironment();
}

} // namespace qv::testsupport
