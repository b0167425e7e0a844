#include "app/calculator.h"
#include "app/names.h"
#include "secondary_window.h"
#include "toolkit/toolkit.h"

namespace qv::app {

void D_QV_HELP() {
    static const char* const lines[] = {
        "", "Decimal numbers no comma's",
        "", "Elevation >= 0",
        "", "Pressure >= 27 and <= 32",
        "", "Tab to switch Fields",
        "", "",
        "",
    };
    tk::DUMMY();
    defineSecondaryWindow(QLatin1String(name::QV_HELP), QStringLiteral("Help"), 305);
    defineCloseButton(QLatin1String(name::BUTTON_2), 210);
    int row = 15;
    int number = 0;
    for (const char* text : lines) {
        defineLine(QStringLiteral("H%1").arg(number++), QStringLiteral("vesk_help"), 65, row, 450,
                   QString::fromLatin1(text));
        row += 15;
    }
    tk::ENDWINDOW();
}

} // namespace qv::app
