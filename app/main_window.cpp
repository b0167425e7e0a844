#include "app/calculator.h"
#include "app/names.h"
#include "app/program.h"
#include "toolkit/toolkit.h"

namespace qv::app {

namespace {

const QString FORM = QLatin1String(name::FORM_1);

void caption(const char* name, int col, int row, int width, const char* text) {
    tk::DEFINELABEL({.name = QString::fromLatin1(name),
                     .parent = FORM,
                     .col = col,
                     .row = row,
                     .text = QString::fromLatin1(text),
                     .width = width,
                     .bold = true,
                     .rightAligned = true});
}

void inputBox(const char* name, int col, int row) {
    tk::DEFINETEXTBOX({.name = QString::fromLatin1(name),
                       .parent = FORM,
                       .col = col,
                       .row = row,
                       .width = 60,
                       .numeric = true});
}

// The user can neither type here nor reach the box by Tab; the calculation fills it by setting its
// value.
void resultBox(const char* name, int col, int row) {
    tk::DEFINETEXTBOX({.name = QString::fromLatin1(name),
                       .parent = FORM,
                       .col = col,
                       .row = row,
                       .width = 60,
                       .numeric = true,
                       .rightAligned = true,
                       .readOnly = true,
                       .noTabStop = true});
}

} // namespace

void QV_WIN1() {
    tk::DUMMY();
    tk::DEFINEWINDOW(
        {.name = FORM,
         .title = QStringLiteral("Quorvane  --- Ver %1").arg(QLatin1String(PROGRAM_VERSION)),
         .col = 100,
         .row = 100,
         .width = 615,
         .height = 340,
         .noMaximize = true,
         .noSize = true,
         .main = true});
    tk::ENDWINDOW();
    QV_KEYS();
    QV_FIELDS();
    QV_BUTTONS();
    D_QV_LIC();
    D_QV_HELP();
    D_MAIN_MENU();
    tk::ACTIVATEWINDOW({FORM});
}

void QV_KEYS() {
    tk::DEFINEHOTKEY(FORM, 0, tk::VK_ESCAPE, [] { tk::DOMETHOD(FORM, QStringLiteral("Release")); });
}

void QV_FIELDS() {
    caption("L1", 35, 100, 160, "Elevation  (Feet)");
    inputBox(name::V1, 210, 97);
    caption("L2", 35, 150, 160, "Barometric Pressure  (inHg)");
    inputBox(name::V2, 210, 147);
    caption("L3", 300, 100, 170, "Boiling Point by Elevation (F)");
    resultBox(name::V3, 500, 97);
    caption("L4", 300, 150, 170, "Pressure Correction (F)");
    resultBox(name::V4, 500, 147);
    caption("L5", 300, 200, 170, "Corrected Boiling Point (F)");
    resultBox(name::V5, 500, 197);
}

void QV_BUTTONS() {
    tk::DEFINEBUTTON({.name = QLatin1String(name::B1),
                      .parent = FORM,
                      .col = 285,
                      .row = 12,
                      .caption = QStringLiteral("Calculate"),
                      .action = [] { QV_GOOD(); },
                      .width = 80,
                      .bold = true});
}

} // namespace qv::app
