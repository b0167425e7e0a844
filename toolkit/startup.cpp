#include "toolkit/accessibility_bridge.h"
#include "toolkit/errors.h"
#include "toolkit/font_warmup.h"
#include "toolkit/plugin_search.h"
#include "toolkit/toolkit.h"

#include <QApplication>
#include <cstdlib>

namespace qv::tk {

void prepareEnvironment() {
    // Positions and sizes are device pixels: no scale factor or font DPI may move them.
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    unsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_FONT_DPI", "96", 1);
    // Wayland lets no program place its own window; XWayland does, unless the user chose.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && wayland != nullptr && *wayland != '\0') {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

int start(const Action& startFunction) {
    installErrorHandler();
    prepareEnvironment();
    static char name[] = "quorvane";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    std::jthread fonts = warmUpFonts();
    QApplication app(argc, argv);
    fonts.join();
    startAccessibilityBridge();
    pausePluginSearch();
    startFunction();
    // Should the start function ever come back, the program still ends at once with 0: the
    // toolkit's windows outlive the application object and must not be torn down after it.
    endProcess(0);
    return 0;
}

} // namespace qv::tk
