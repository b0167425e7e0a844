#pragma once

// The running calculator's widgets: the GUI tests' finders, and the menu items by caption.

#include "calculator_fixture.h"

#include <QAction>

namespace qv::robustness {

namespace name = app::name;
using guitest::box;
using guitest::control;
using guitest::controlsOf;
using guitest::window;

// An item of the main window's menu bar, by its caption.
QAction* menuItem(const char* caption);

} // namespace qv::robustness
