#include "app/calculator.h"
#include "app/names.h"
#include "toolkit/toolkit.h"

namespace qv::app {

namespace {

void menu(const char* caption, const char* item, const char* window, const char* method) {
    tk::DEFINEMENUPOPUP(QString::fromLatin1(caption));
    // The bare pointers stay valid after menu returns because the callers pass string literals.
    tk::DEFINEMENUITEM(QString::fromLatin1(item), [window, method] {
        tk::DOMETHOD(QString::fromLatin1(window), QString::fromLatin1(method));
    });
    tk::ENDMENUPOPUP();
}

} // namespace

void D_MAIN_MENU() {
    tk::DEFINEMAINMENU(QLatin1String(name::FORM_1));
    menu("File", "Exit", name::FORM_1, "Release");
    menu("About", "License", name::QV_LIC, "Show");
    menu("Help", "Help", name::QV_HELP, "Show");
    tk::ENDMENU();
}

} // namespace qv::app
