/*
 * Checks the text of a Number, first against fixed strings and then on its way back through
 * typingFilter and read(). The second test ties the three functions together: a change to the
 * format of one can break the others.
 */
#include "number_check.h"
#include "numbers/number.h"
#include "numbers/typing_filter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace qv::num {
namespace {

struct TextRow {
    const char* name;
    Number number;
    std::u16string expected;
};

// The minus sign depends on the rounded digits, not on the value: with 2 decimals -0.001 shows
// 0.00, but -0.006 shows -0.01. Infinities and NaN give eight asterisks whatever decimals they
// carry.
TEST(Text, DigitsWithTheDecimalsCarried) {
    const std::vector<TextRow> rows = {
        {"whole 0 -> 0", Number::whole(0), u"0"},
        {"whole 212 -> 212", Number::whole(212), u"212"},
        {"whole -42 -> -42", Number::whole(-42), u"-42"},
        {"whole int64 min", Number::whole(std::numeric_limits<std::int64_t>::min()),
         u"-9223372036854775808"},
        {"29.921 with 3 -> 29.921", Number::real(29.921, 3), u"29.921"},
        {"212 with 2 -> 212.00", Number::real(212.0, 2), u"212.00"},
        {"0.5 with 2 -> 0.50", Number::real(0.5, 2), u"0.50"},
        {"-0.5 with 2 -> -0.50", Number::real(-0.5, 2), u"-0.50"},
        {"-12.35 with 2 -> -12.35", Number::real(-12.35, 2), u"-12.35"},
        {"-0.0 with 2 -> 0.00", Number::real(-0.0, 2), u"0.00"},
        {"-0.001 with 2 -> 0.00", Number::real(-0.001, 2), u"0.00"},
        {"-0.004 with 0 -> 0", Number::real(-0.004, 0), u"0"},
        {"-0.006 with 2 -> -0.01", Number::real(-0.006, 2), u"-0.01"},
        {"5 with 0 -> 5", Number::real(5.0, 0), u"5"},
        {"1e20 + 16384 with 2", Number::real(100000000000000016384.0, 2),
         u"100000000000000016384.00"},
        {"+inf -> asterisks", Number::real(inf, 2), u"********"},
        {"-inf -> asterisks", Number::real(-inf, 2), u"********"},
        {"NaN -> asterisks", Number::real(nan, 2), u"********"},
        {"NaN with a minus sign -> asterisks", Number::real(-nan, 0), u"********"},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(row.number), row.expected);
    }
}

// A write compares what the box reads with the number written, and the box filters what it
// is given: so the texts of the numbers written must pass the filter and read back unchanged.
TEST(Text, WrittenNumbersPassTheFilterAndReadBack) {
    const std::vector<Number> written = {
        Number::whole(0),
        Number::real(29.921, 3),
        round2(Number::whole(212)),
        round2(Number::real(-0.5, 1)),
        round2(Number::real(-12.345, 3)),
        round2(Number::real(2.675, 3)),
        round2(Number::real(1e20, 0)),
    };
    for (const Number& n : written) {
        const std::u16string t = text(n);
        // Narrowing each unit to char serves the trace only; the checks use the UTF-16 text.
        SCOPED_TRACE(std::string(t.begin(), t.end()));
        // Expecting the same text and a caret still at the end shows that nothing was dropped. The
        // outer parentheses keep the macro from splitting the braces at the comma.
        EXPECT_EQ(typingFilter(t, t.size()), (Filtered{t, t.size()}));
        // The comparison is by value, so the decimals play no part.
        EXPECT_TRUE(equal(read(t), n));
    }
}

} // namespace
} // namespace qv::num
