#pragma once

// How the numeric tests compare and print numbers: a failure shows the exact binary value.

#include "numbers/number.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>

namespace qv::num {

inline void PrintTo(const Number& n, std::ostream* os) {
    if (n.isWhole()) {
        *os << "whole " << n.wholeValue();
        return;
    }
    *os << "real " << std::hexfloat << n.toDouble() << std::defaultfloat << " (" << n.decimals()
        << " decimals)";
}

// Same kind, same decimals, and the same double bit for bit (so -0 differs from 0); any two
// NaNs count as the same.
inline ::testing::AssertionResult sameNumber(const Number& actual, const Number& expected) {
    const bool sameReal = (std::isnan(actual.toDouble()) && std::isnan(expected.toDouble())) ||
                          std::bit_cast<std::uint64_t>(actual.toDouble()) ==
                              std::bit_cast<std::uint64_t>(expected.toDouble());
    const bool same = actual.isWhole() == expected.isWhole() &&
                      actual.decimals() == expected.decimals() &&
                      (actual.isWhole() ? actual.wholeValue() == expected.wholeValue() : sameReal);
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " instead of "
                                         << ::testing::PrintToString(expected);
}

} // namespace qv::num
