/*
 * Pins how read() turns text into a Number: blanks are skipped, one sign may follow, then come
 * digits with at most one point, and the first character that does not fit ends the number. Text
 * with no number at its start gives whole 0 instead of an error. The expected Number also states
 * the decimals, which count the digits written after the point, trailing zeros included.
 * expectReads calls read() on each row and compares through sameNumber.
 */
#include "number_check.h"
#include "numbers/number.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace qv::num {
namespace {

constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

// The parentheses matter: in braces the two values would be taken as a list of characters instead
// of a count and a character.
std::u16string run(std::size_t count, char16_t c) {
    return std::u16string(count, c);
}

struct ReadRow {
    const char* name;
    std::u16string text;
    Number expected;
};

void expectReads(const std::vector<ReadRow>& rows) {
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(sameNumber(read(row.text), row.expected));
    }
}

// A point after a digit is enough to make the number real: "5" is whole, "5." is a real with 0
// decimals. A point with no digit on either side gives whole 0. A comma ends the number and does
// not group thousands, so "5,280.5" is 5.
TEST(Read, TextsTheTypingFilterLetThrough) {
    expectReads({
        {"empty -> 0", u"", Number::whole(0)},
        {"- -> 0", u"-", Number::whole(0)},
        {". -> 0", u".", Number::whole(0)},
        {"-. -> 0", u"-.", Number::whole(0)},
        {".- -> 0", u".-", Number::whole(0)},
        {"-0 -> whole 0", u"-0", Number::whole(0)},
        {"0.0 -> 0", u"0.0", Number::real(0.0, 1)},
        {"5,280 -> 5", u"5,280", Number::whole(5)},
        {"5,280.5 -> 5", u"5,280.5", Number::whole(5)},
        {",5 -> 0", u",5", Number::whole(0)},
        {"5. -> the double 5", u"5.", Number::real(5.0, 0)},
        {".5 -> 0.5", u".5", Number::real(0.5, 1)},
        {"29.921 -> 29.921", u"29.921", Number::real(29.921, 3)},
        {"29.9210 -> 29.921", u"29.9210", Number::real(29.921, 4)},
        {"029.921 -> 29.921", u"029.921", Number::real(29.921, 3)},
        {"-12.5 -> -12.5", u"-12.5", Number::real(-12.5, 1)},
        {"0.1 -> 0.1", u"0.1", Number::real(0.1, 1)},
        {"-0.50 -> -0.5", u"-0.50", Number::real(-0.5, 2)},
        {"1,5.5 -> 1", u"1,5.5", Number::whole(1)},
    });
}

// Only blank, tab, CR and LF are skipped, and only before the sign; std::isspace would accept the
// vertical tab as well. There is no exponent form, so "1e5" stops at the e and gives 1.
TEST(Read, SignsBlanksAndTheEndOfTheNumber) {
    expectReads({
        {"+7 -> 7", u"+7", Number::whole(7)},
        {"-7 -> -7", u"-7", Number::whole(-7)},
        {"+-7 -> 0", u"+-7", Number::whole(0)},
        {"-+7 -> 0", u"-+7", Number::whole(0)},
        {"--5 -> 0", u"--5", Number::whole(0)},
        {"blank, tab, CR, LF, blank, 42 -> 42", u" \t\r\n 42", Number::whole(42)},
        {"blanks before the sign: ' -5' -> -5", u"  -5", Number::whole(-5)},
        {"blank after the sign: '- 5' -> 0", u"- 5", Number::whole(0)},
        {"vertical tab is not skipped -> 0", u"\v5", Number::whole(0)},
        {"12 34 -> 12", u"12 34", Number::whole(12)},
        {"1e5 -> 1", u"1e5", Number::whole(1)},
        {"1.2.3 -> 1.2", u"1.2.3", Number::real(1.2, 1)},
        {"1.5-2 -> 1.5", u"1.5-2", Number::real(1.5, 1)},
        {"Arabic-Indic five -> 0", u"\u0665", Number::whole(0)},
        {"full-width 5 after 1 -> 1", u"1\uFF15", Number::whole(1)},
    });
}

// A minus sign on a zero must not give minus zero.
TEST(Read, MinusZeroIsPlainZero) {
    expectReads({
        {"-0.0 -> +0", u"-0.0", Number::real(0.0, 1)},
        {"-0. -> +0", u"-0.", Number::real(0.0, 0)},
        {"-.000 -> +0", u"-.000", Number::real(0.0, 3)},
        {"-000 -> whole 0", u"-000", Number::whole(0)},
    });
    // -0.0 compares equal to 0.0, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(read(u"-0.0").toDouble()));
}

// The magnitude sets the limit, not the count of digits: 29 zeros and a 1 stay whole. 2^63 does
// not fit, so -9223372036854775808 becomes a double although int64 could hold it.
TEST(Read, WholeWhileInt64FitsThenDouble) {
    expectReads({
        {"30 digits of leading zeros and 1 -> whole 1", run(29, u'0') + u"1", Number::whole(1)},
        {"leading zeros before .5 -> 0.5", run(25, u'0') + u".5", Number::real(0.5, 1)},
        {"9223372036854775807 -> whole", u"9223372036854775807", Number::whole(int64Max)},
        {"-9223372036854775807 -> whole", u"-9223372036854775807", Number::whole(-int64Max)},
        {"9223372036854775808 -> double 2^63", u"9223372036854775808", Number::real(0x1p63, 0)},
        {"-9223372036854775808 -> double -2^63", u"-9223372036854775808", Number::real(-0x1p63, 0)},
        {"18446744073709551616 -> 2^64", u"18446744073709551616", Number::real(0x1p64, 0)},
        {"9223372036854775807.0 -> double 2^63", u"9223372036854775807.0", Number::real(0x1p63, 1)},
    });
}

// Rows where the steps with a 64-bit significand give neither the nearest double nor what
// the same steps in double precision would give.
TEST(Read, RoundsEachStepWithA64BitSignificand) {
    // The first number is odd and lies between 2^66 and 2^67, so it needs 67 bits and is already
    // rounded while its digits are gathered.
    expectReads({
        {"106029326858240200707 -> 0x1.6fdcf5c0a5cc5p+66, not ...cc4", u"106029326858240200707",
         Number::real(0x1.6fdcf5c0a5cc5p+66, 0)},
        {"8.51808860524 -> 0x1.10942e8dfdf42p+3, not ...f43", u"8.51808860524",
         Number::real(0x1.10942e8dfdf42p+3, 11)},
    });
}

// The digits on both sides of the point form one number, which is then divided by a power of ten.
// 200 nines on each side make about 10^400, beyond a double, so the result is infinite although
// the value itself, about 10^200, would fit. The power of ten lasts longer: 10^4932 is finite with
// a 64-bit significand, 10^4933 is not. Hence infinity with 4932 decimals stays infinity, with
// 4933 it is inf / inf = NaN, and a finite 7 over the infinite power gives 0.
TEST(Read, VeryLongTexts) {
    expectReads({
        {"400 nines -> +inf", run(400, u'9'), Number::real(inf, 0)},
        {"-400 nines -> -inf", u"-" + run(400, u'9'), Number::real(-inf, 0)},
        {"200 nines . 200 nines -> +inf", run(200, u'9') + u"." + run(200, u'9'),
         Number::real(inf, 200)},
        {"0. 4932 zeros and 7 -> 0", u"0." + run(4932, u'0') + u"7", Number::real(0.0, 4933)},
        {"1. 4933 zeros -> NaN: the zeros make n infinite", u"1." + run(4933, u'0'),
         Number::real(nan, 4933)},
        {"400 nines with 4932 decimals -> +inf", run(400, u'9') + u"." + run(4932, u'0'),
         Number::real(inf, 4932)},
        {"400 nines with 4933 decimals -> NaN", run(400, u'9') + u"." + run(4933, u'0'),
         Number::real(nan, 4933)},
        {"100000 nines -> +inf", run(100000, u'9'), Number::real(inf, 0)},
        {"0. 100000 ones -> NaN", u"0." + run(100000, u'1'), Number::real(nan, 100000)},
        {"0. 99999 zeros and 1 -> 0", u"0." + run(99999, u'0') + u"1", Number::real(0.0, 100000)},
    });
}

} // namespace
} // namespace qv::num
