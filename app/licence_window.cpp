#include "app/calculator.h"
#include "app/contact_link.h"
#include "app/names.h"
#include "app/program.h"
#include "secondary_window.h"
#include "toolkit/toolkit.h"

namespace qv::app {

namespace {

const QString WINDOW = QLatin1String(name::QV_LIC);
constexpr const char* CONTACT_EMAIL = "quorvane@example.org";
constexpr const char* CONTACT_DOMAIN = "example.org";

struct Line {
    int col;
    int row;
    const char* text;
};

// L1 to L16, below the title L0: copyright, the GNU GPL v3 notice, and the heading of the
// contacts.
constexpr Line licenceLines[] = {
    {181, 30, "Copyright (C) 2026 The Quorvane Authors"},
    {95, 45, ""},
    {65, 60,
     "This program is free software: you can redistribute it and/or modify it under the terms"},
    {65, 75, "of the GNU General Public License as published by the Free Software Foundation,"},
    {65, 90, "either version 3 of the License, or (at your option) any later version."},
    {65, 105, ""},
    {65, 120, "This program is distributed in the hope that it will be useful,"},
    {65, 135, "but WITHOUT ANY WARRANTY; without even the implied warranty of"},
    {65, 150, "MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the"},
    {65, 165, "GNU General Public License for more details."},
    {65, 180, ""},
    {65, 195, "You should have received a copy of the GNU General Public License"},
    {65, 210, "along with this program. If not, see {<https://www.gnu.org/licenses/>}"},
    {65, 225, ""},
    {65, 240, ""},
    {210, 255, "Contact Information"},
};

const QString LICENCE_PARENT = QStringLiteral("vesk_lic");

void contactLink(const char* control, int col, int row, const QString& text,
                 const std::string& target) {
    const QString shell = QString::fromStdString(shellTarget(target));
    tk::DEFINELABEL({.name = QString::fromLatin1(control),
                     .col = col,
                     .row = row,
                     .text = text,
                     .width = 300,
                     .underline = true,
                     .textColour = QColor(0, 0, 255),
                     .action = [shell] { tk::SHELLEXECUTE(shell); }});
    tk::INITHYPERLINKCURSOR(tk::GETCONTROLHANDLE(QString::fromLatin1(control), WINDOW));
}

} // namespace

void D_QV_LIC() {
    tk::DUMMY();
    defineSecondaryWindow(WINDOW, QStringLiteral("License"), 417);
    defineCloseButton(QLatin1String(name::BUTTON_1), 340);
    defineLine(QStringLiteral("L0"), LICENCE_PARENT, 170, 15, 450,
               QStringLiteral("Quorvane --- Ver %1").arg(QLatin1String(PROGRAM_VERSION)));
    int number = 1;
    for (const Line& line : licenceLines) {
        defineLine(QStringLiteral("L%1").arg(number++), LICENCE_PARENT, line.col, line.row, 450,
                   QString::fromLatin1(line.text));
    }
    contactLink(name::IP1, 179, 280, QStringLiteral("Email: %1").arg(QLatin1String(CONTACT_EMAIL)),
                CONTACT_EMAIL);
    defineLine(QStringLiteral("L17"), LICENCE_PARENT, 260, 294, 25, QStringLiteral("~"));
    contactLink(name::IP2, 184, 306,
                QStringLiteral("www.%1/vesk").arg(QLatin1String(CONTACT_DOMAIN)),
                std::string("http://") + CONTACT_DOMAIN + "/vesk");
    tk::ENDWINDOW();
}

} // namespace qv::app
