#pragma once

#include <string>

namespace qv::tk {

// The calls that led here, innermost first, one demangled function a line.
std::string callTrace(int skipFrames);

} // namespace qv::tk
