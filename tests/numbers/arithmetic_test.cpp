/*
 * Checks the comparisons, the four operations, the power and the logarithm of Number against fixed
 * results. The comparison rows hold operands and are evaluated in the loop; the other tables hold
 * results already computed while the table was built, which expectResults then matches through
 * sameNumber. SCOPED_TRACE puts the row's name on a failed check. The tests share no state, so
 * their order does not matter.
 */
#include "number_check.h"
#include "numbers/number.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace qv::num {
namespace {

// 2^63 - 1 needs 63 significant bits and a double has 53, so turning it into a double gives 2^63.
// That makes it a probe for steps that lose low bits.
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

// The three answers are kept apart because none follows from the others once NaN takes part: a NaN
// row expects false for all three, so atMost is not simply the opposite of a strict "greater".
struct CompareRow {
    const char* name;
    Number a;
    Number b;
    bool equal;
    bool atLeast;
    bool atMost;
};

// A whole and a real must be compared without first rounding the whole to a double. 2^53 + 1 would
// round to 2^53 and seem equal, while the row expects unequal and atLeast.
TEST(Compare, ExactByValue) {
    const std::vector<CompareRow> rows = {
        {"whole 0 vs 0.0", Number::whole(0), Number::real(0.0, 2), true, true, true},
        {"whole 0 vs -0.0", Number::whole(0), Number::real(-0.0, 2), true, true, true},
        {"whole 212 vs 212.00", Number::whole(212), Number::real(212.0, 2), true, true, true},
        {"29.921 vs 29.9210: decimals play no part", Number::real(29.921, 3),
         Number::real(29.921, 4), true, true, true},
        {"29.921 vs 29.92", Number::real(29.921, 3), Number::real(29.92, 2), false, true, false},
        {"whole 27 vs 27.0", Number::whole(27), Number::real(27.0, 1), true, true, true},
        // As doubles both would be 2^63.
        {"whole int64 max vs 2^63", Number::whole(int64Max), Number::real(0x1p63, 0), false, false,
         true},
        {"whole 2^53+1 vs 2^53", Number::whole((std::int64_t{1} << 53) + 1),
         Number::real(0x1p53, 0), false, true, false},
        {"NaN vs NaN", Number::real(nan, 0), Number::real(nan, 0), false, false, false},
        {"NaN vs 0", Number::real(nan, 0), Number::whole(0), false, false, false},
        {"0 vs NaN", Number::whole(0), Number::real(nan, 0), false, false, false},
        {"+inf vs whole int64 max", Number::real(inf, 0), Number::whole(int64Max), false, true,
         false},
        {"-inf vs whole int64 min", Number::real(-inf, 0), Number::whole(int64Min), false, false,
         true},
        {"+inf vs +inf", Number::real(inf, 0), Number::real(inf, 0), true, true, true},
    };
    for (const CompareRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(equal(row.a, row.b), row.equal);
        EXPECT_EQ(atLeast(row.a, row.b), row.atLeast);
        EXPECT_EQ(atMost(row.a, row.b), row.atMost);
    }
}

struct ResultRow {
    const char* name;
    Number actual;
    Number expected;
};

void expectResults(const std::vector<ResultRow>& rows) {
    for (const ResultRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(sameNumber(row.actual, row.expected));
    }
}

// The doubles of the first two rows are chosen so that rounding straight to a double gives
// another result (1 + 2^-52 and 0x1.0000006000003p0): the 64-bit sum or product lands exactly
// on a half between two doubles, which then goes to the even one.
TEST(Arithmetic, EachStepWithA64BitSignificandStoredAsDouble) {
    // In the first row the second operand is slightly more than 2^-53. Its tail lies below the 63
    // fraction bits that a sum near 1 can keep, so the 64-bit sum is 1 + 2^-53, and the tie goes
    // to 1. In the third row both operands would be 2^63 as doubles and their difference 0; the
    // expected 1 needs all their bits.
    expectResults({
        {"1 + (2^-53 + 2^-78) -> 1", add(Number::real(1.0, 0), Number::real(0x1.0000002p-53, 0)),
         Number::real(1.0, 0)},
        {"(1 + 2^-26) * (1 + 2^-27 + 2^-51) -> 0x1.0000006000002p0",
         mul(Number::real(0x1.0000004p0, 0), Number::real(0x1.0000002000002p0, 0)),
         Number::real(0x1.0000006000002p0, 0)},
        {"int64 max - (int64 max - 1) -> 1",
         sub(Number::whole(int64Max), Number::whole(int64Max - 1)), Number::real(1.0, 0)},
        {"whole 2 + whole 3 -> the double 5", add(Number::whole(2), Number::whole(3)),
         Number::real(5.0, 0)},
        {"1 / 3", div(Number::whole(1), Number::whole(3)), Number::real(0x1.5555555555555p-2, 0)},
        {"212 - 1000 * 0.00184 -> 210.16",
         sub(Number::whole(212), mul(Number::whole(1000), Number::real(0.00184, 5))),
         Number::real(210.16, 0)},
    });
}

// The zero divisor decides the result whatever the numerator is, so infinity and NaN also give 0
// where IEEE division would give infinity or NaN. A divisor of -0.0 counts as zero too.
TEST(Arithmetic, DivisionByZeroGivesWholeZero) {
    expectResults({
        {"5 / 0 -> 0", div(Number::whole(5), Number::whole(0)), Number::whole(0)},
        {"5 / -0.0 -> 0", div(Number::real(5.0, 0), Number::real(-0.0, 0)), Number::whole(0)},
        {"0 / 0 -> 0", div(Number::whole(0), Number::real(0.0, 0)), Number::whole(0)},
        {"inf / 0 -> 0", div(Number::real(inf, 0), Number::whole(0)), Number::whole(0)},
        {"NaN / 0 -> 0", div(Number::real(nan, 0), Number::whole(0)), Number::whole(0)},
    });
}

// Base 1 wins over a NaN or infinite exponent, as in C's pow. Base 0 differs from pow for negative
// exponents: 0 ^ -1 is 0 here and infinity there. The exponent 5.2559 is no odd integer, so the
// minus sign of -0.0 or -inf does not reach the result.
TEST(Power, SpecialBases) {
    const Number exponent = Number::real(5.2559, 4);
    expectResults({
        {"1 ^ 5.2559 -> 1", power(Number::whole(1), exponent), Number::real(1.0, 0)},
        {"1 ^ NaN -> 1", power(Number::real(1.0, 0), Number::real(nan, 0)), Number::real(1.0, 0)},
        {"1 ^ inf -> 1", power(Number::real(1.0, 0), Number::real(inf, 0)), Number::real(1.0, 0)},
        {"0 ^ 5.2559 -> 0", power(Number::whole(0), exponent), Number::real(0.0, 0)},
        {"0 ^ -1 -> 0, not infinity", power(Number::whole(0), Number::whole(-1)),
         Number::real(0.0, 0)},
        {"-0.0 ^ 5.2559 -> +0", power(Number::real(-0.0, 0), exponent), Number::real(0.0, 0)},
        {"-inf ^ 5.2559 -> +inf", power(Number::real(-inf, 0), exponent), Number::real(inf, 0)},
        {"+inf ^ 5.2559 -> +inf", power(Number::real(inf, 0), exponent), Number::real(inf, 0)},
        {"NaN ^ 5.2559 -> NaN", power(Number::real(nan, 0), exponent), Number::real(nan, 0)},
    });
}

// The sign bit is what later makes the logarithm minus infinity.
TEST(Power, NegativeBaseGivesNaNWithMinusSign) {
    for (const double base : {-0.5, -1.0, -29.921}) {
        SCOPED_TRACE(base);
        const double r = power(Number::real(base, 0), Number::real(5.2559, 4)).toDouble();
        // NaN is unequal even to itself and isnan ignores the sign, so the two properties need
        // separate checks.
        EXPECT_TRUE(std::isnan(r));
        EXPECT_TRUE(std::signbit(r));
    }
}

TEST(Power, PositiveBases) {
    expectResults({
        {"4 ^ 0.5 -> 2", power(Number::whole(4), Number::real(0.5, 1)), Number::real(2.0, 0)},
        {"0.5 ^ -2 -> 4", power(Number::real(0.5, 1), Number::whole(-2)), Number::real(4.0, 0)},
        {"0.9931247 ^ 5.2559 -> 0.9643888598314913",
         power(Number::real(0.9931247, 7), Number::real(5.2559, 4)),
         Number::real(0.9643888598314913, 0)},
    });
}

// Zeros, negative values and a NaN with its sign bit set all give minus infinity, where std::log
// gives NaN for a negative argument. Only a NaN without the sign stays NaN. The row with -0.5 runs
// the whole chain: power gives a NaN with a minus sign, and ln turns it into -inf.
TEST(Ln, SpecialAndOrdinaryArguments) {
    expectResults({
        {"0 -> -inf", ln(Number::whole(0)), Number::real(-inf, 0)},
        {"-0.0 -> -inf", ln(Number::real(-0.0, 0)), Number::real(-inf, 0)},
        {"-1 -> -inf", ln(Number::whole(-1)), Number::real(-inf, 0)},
        {"-inf -> -inf", ln(Number::real(-inf, 0)), Number::real(-inf, 0)},
        {"NaN with a minus sign -> -inf", ln(Number::real(-nan, 0)), Number::real(-inf, 0)},
        {"the power of a negative base -> -inf",
         ln(power(Number::real(-0.5, 1), Number::real(5.2559, 4))), Number::real(-inf, 0)},
        {"NaN -> NaN", ln(Number::real(nan, 0)), Number::real(nan, 0)},
        {"+inf -> +inf", ln(Number::real(inf, 0)), Number::real(inf, 0)},
        {"1 -> 0", ln(Number::whole(1)), Number::real(0.0, 0)},
        {"29.921 -> 3.3985605750076515", ln(Number::real(29.921, 3)),
         Number::real(3.3985605750076515, 0)},
    });
}

} // namespace
} // namespace qv::num
