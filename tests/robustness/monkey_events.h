#pragma once

// Random user input for the running calculator: typing, pasting, editing keys, selections,
// focus moves, clicks, "Calculate", the "License" and "Help" picks and their "Close" buttons.
// Nothing that ends the program: no Escape, no "Exit", no close of the main window.

#include "generators.h"

#include <QString>

namespace qv::robustness {

// Performs one event drawn from the engine and says what it was.
QString randomEvent(Engine& engine);

} // namespace qv::robustness
