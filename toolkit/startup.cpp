#include "accessibility_bridge.h"
#include "errors.h"
#include "font_warmup.h"
#include "plugin_search.h"
#include "toolkit/toolkit.h"

#include <QApplication>
#include <cstdlib>
#include <string>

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

int start(const char* programName, const Action& startFunction) {
    installErrorHandler(programName);
    prepareEnvironment();
    std::string name = programName;
    char* argv[] = {name.data(), nullptr};
    int argc = 1;
    std::jthread fonts = warmUpFonts();
    setDisplay(Display::Connecting);
    QApplication app(argc, argv);
    setDisplay(Display::Open);
    fonts.join();
    startAccessibilityBridge();
    pausePluginSearch();
    {
        Session session;
        startFunction();
    }
    setDisplay(Display::None);
    return 0;
}

} // namespace qv::tk
