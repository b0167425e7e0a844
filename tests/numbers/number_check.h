#pragma once

// How the numeric tests compare and print numbers: a failure shows the exact binary value.

#include "numbers/number.h"
#include "numeric_checks.h"

#include <gtest/gtest.h>
#include <ostream>

namespace qv::num {

using testsupport::inf;
using testsupport::nan;

inline void PrintTo(const Number& n, std::ostream* os) {
    if (n.isWhole()) {
        *os << "whole " << n.wholeValue();
        return;
    }
    *os << "real " << std::hexfloat << n.toDouble() << std::defaultfloat << " (" << n.decimals()
        << " decimals)";
}

// testsupport::same, with both numbers shown when they differ.
inline ::testing::AssertionResult sameNumber(const Number& actual, const Number& expected) {
    if (testsupport::same(actual, expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " instead of "
                                         << ::testing::PrintToString(expected);
}

} // namespace qv::num
