#include "secondary_window.h"

#include "toolkit/toolkit.h"

namespace qv::app {

void defineSecondaryWindow(const QString& name, const QString& title, int height) {
    tk::DEFINEWINDOW({.name = name,
                      .title = title,
                      .col = 50,
                      .row = 50,
                      .width = 524,
                      .height = height,
                      .hiddenOnActivate = true,
                      .closeHides = true});
}

void defineCloseButton(const QString& name, int row) {
    tk::DEFINEBUTTON(
        {.name = name, .col = 211, .row = row, .caption = QStringLiteral("Close"), .action = [] {
             // The window is looked up at the click, so the same action works in any window
             // without capturing a name.
             tk::DOMETHOD(tk::eventWindow(), QStringLiteral("Hide"));
         }});
}

void defineLine(const QString& name, const QString& parent, int col, int row, int width,
                const QString& text) {
    tk::DEFINELABEL(
        {.name = name, .parent = parent, .col = col, .row = row, .text = text, .width = width});
}

} // namespace qv::app
