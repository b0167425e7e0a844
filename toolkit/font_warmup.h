#pragma once

#include <thread>

namespace qv::tk {

// Starts loading the font configuration on a thread of its own; join it before the first
// control is made.
std::jthread warmUpFonts();

} // namespace qv::tk
