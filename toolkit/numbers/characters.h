#pragma once

// The characters the read rule and the typing filter agree on.

namespace qv::num {

// Only 0 to 9 are digits: a box never holds a digit that reading it would not read.
constexpr bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace qv::num
