#include "number_check.h"
#include "numbers/number.h"

#include <gtest/gtest.h>
#include <vector>

namespace qv::num {
namespace {

struct RoundRow {
    const char* name;
    Number value;
    double expected;
};

// A double carrying two decimals, bit for bit: the sign of a zero counts.
void expectRounds(const std::vector<RoundRow>& rows) {
    for (const RoundRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(sameNumber(round2(row.value), Number::real(row.expected, 2)));
    }
}

// Each of these doubles lies just below the half although its shortest decimal ends in 5.
TEST(Round2, HalfAwayFromZeroAlsoJustBelowTheHalf) {
    // The double for 1.005 is about 1.0049999999999999, so plain rounding of its hundredths would
    // give 1.00. A small nudge away from zero carries it over the half to 1.01.
    expectRounds({
        {"1.005 -> 1.01", Number::real(1.005, 3), 1.01},
        {"2.675 -> 2.68", Number::real(2.675, 3), 2.68},
        {"-2.675 -> -2.68", Number::real(-2.675, 3), -2.68},
        {"-0.015 -> -0.02", Number::real(-0.015, 3), -0.02},
        {"-12.345 -> -12.35", Number::real(-12.345, 3), -12.35},
        {"0.005 -> 0.01", Number::real(0.005, 3), 0.01},
        {"-0.005 -> -0.01", Number::real(-0.005, 3), -0.01},
        {"0.125 -> 0.13 (an exact half)", Number::real(0.125, 3), 0.13},
        {"-0.125 -> -0.13 (an exact half)", Number::real(-0.125, 3), -0.13},
    });
}

TEST(Round2, OrdinaryValues) {
    expectRounds({
        {"whole 212 -> 212", Number::whole(212), 212.0},
        {"29.921 -> 29.92", Number::real(29.921, 3), 29.92},
        {"211.99999 -> 212", Number::real(211.99999, 5), 212.0},
        {"-1.994 -> -1.99", Number::real(-1.994, 3), -1.99},
        {"-0.5 -> -0.5", Number::real(-0.5, 0), -0.5},
        {"1.00499999999999 -> 1: short of the half by more than the nudge",
         Number::real(1.00499999999999, 14), 1.0},
        {"0.004 -> 0", Number::real(0.004, 3), 0.0},
        // Cut toward zero, the hundredths of a small negative value are minus zero; its text
        // drops the sign.
        {"-0.004 -> -0", Number::real(-0.004, 3), -0.0},
    });
}

TEST(Round2, ZeroSpecialAndLargeValues) {
    expectRounds({
        {"whole 0 -> 0", Number::whole(0), 0.0},
        {"-0.0 -> -0", Number::real(-0.0, 0), -0.0},
        {"NaN -> NaN", Number::real(nan, 0), nan},
        {"+inf -> +inf", Number::real(inf, 0), inf},
        {"-inf -> -inf", Number::real(-inf, 0), -inf},
        // Far beyond int64 the fraction is cut in floating point; the nudge then shows as one
        // unit in the last place.
        {"1e20 -> 1e20 + 16384", Number::real(1e20, 0), 100000000000000016384.0},
        {"1e300 -> the next double up", Number::real(1e300, 0), 0x1.7e43c8800759dp+996},
    });
}

} // namespace
} // namespace qv::num
