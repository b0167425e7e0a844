#pragma once

// What every numeric check of the tests shares: the doubles that are not finite, and when two
// numbers count as the same. No test framework here, so the fuzz target shares it too.

#include "numbers/number.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qv::testsupport {

inline constexpr double inf = std::numeric_limits<double>::infinity();
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Same kind, same decimals, and the same double bit for bit (so -0 differs from 0); any two
// NaNs count as the same.
inline bool same(const num::Number& a, const num::Number& b) {
    if (a.isWhole() != b.isWhole() || a.decimals() != b.decimals()) {
        return false;
    }
    if (a.isWhole()) {
        return a.wholeValue() == b.wholeValue();
    }
    const double x = a.toDouble();
    const double y = b.toDouble();
    return (std::isnan(x) && std::isnan(y)) ||
           std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

} // namespace qv::testsupport
