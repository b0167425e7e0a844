/*
 * Checks properties of reading, filtering, writing and rounding numbers on input supplied by the
 * caller; each check returns an empty string when the property holds, or a sentence with the
 * offending values. Most compare one call with a related one, such as a text with and without
 * blanks, or a filter applied twice. Where the decimal value is known, strtod or a fixed rule
 * supplies the expected result. Reads of long decimals are judged by one shared error bound, used
 * both for random decimals and for numbers read back from their own text.
 */
#include "number_properties.h"

#include "numbers/typing_filter.h"
#include "numeric_checks.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace qv::robustness {

namespace {

using testsupport::inf;
using testsupport::same;

// Equal by value, or both not-a-number.
bool sameValue(const num::Number& a, const num::Number& b) {
    return num::equal(a, b) || (std::isnan(a.toDouble()) && std::isnan(b.toDouble()));
}

// Appended in turn: GCC 12 optimising `"\"" + escaped(text)` reports a false -Wrestrict overlap
// inside the inlined std::string insertion.
std::string quoted(std::u16string_view text) {
    std::string out = "\"";
    out += escaped(text);
    out += '"';
    return out;
}

std::string hexfloat(long double value) {
    char buffer[64];
    // Hexadecimal floating point writes the binary value exactly, so two neighbouring doubles look
    // different in a report.
    std::snprintf(buffer, sizeof buffer, "%La", value);
    return buffer;
}

std::u16string joined(std::u16string_view a, std::u16string_view b) {
    std::u16string out(a);
    out += b;
    return out;
}

long double ulp(double value) {
    // The gap from the value's magnitude to the next double away from zero: 2^-52 for 1.0, the
    // smallest subnormal for 0. For the largest double the next step is infinity, and so is the
    // gap.
    const double magnitude = std::fabs(value);
    return static_cast<long double>(std::nextafter(magnitude, inf)) - magnitude;
}

std::string withoutLeadingZeros(const std::string& digits) {
    // "00120" gives "120" and "000" gives an empty string, which the callers take as the sign of a
    // zero value.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

bool fitsInt64(const std::string& significant) {
    // Strings of equal length compare as their numbers do, provided leading zeros are gone. The
    // limit is 9223372036854775807 for either sign, so the digits 9223372036854775808 do not fit
    // even after a minus; an empty string does.
    static const std::string largest = std::to_string(std::numeric_limits<std::int64_t>::max());
    return significant.size() < largest.size() ||
           (significant.size() == largest.size() && significant <= largest);
}

// How far a read may lie from the double nearest the decimal it spells. The first 18 digits are
// exact; every further digit is one more step in floating point, each storing a double.
long double readTolerance(double nearest, std::size_t significantDigits) {
    // Twenty digits leave 2 continued steps, and (2 + 2) times 2^-53 allows a drift of about 2^-51
    // of the value.
    const std::size_t continued = significantDigits > 18 ? significantDigits - 18 : 0;
    const long double drift = static_cast<long double>(continued + 2) * 0x1p-53L *
                              std::fabs(static_cast<long double>(nearest)) * (1 + 0x1p-40L);
    // Among the subnormals the relative drift is smaller than the spacing of doubles, so the gap
    // takes over as the lower limit.
    return std::max(ulp(nearest), drift) + std::numeric_limits<double>::denorm_min();
}

// Before a digit or a point, "-" negates the value and "+" keeps it.
std::string checkSignedRead(std::u16string_view text, const num::Number& plain) {
    // Other texts are passed over, since a sign put before a blank or a second sign would not be
    // the sign of a number.
    if (text.empty() || (!(text[0] >= u'0' && text[0] <= u'9') && text[0] != u'.')) {
        return {};
    }
    const num::Number minus = num::read(joined(u"-", text));
    const num::Number expected = plain.isWhole()
                                     ? num::Number::whole(-plain.wholeValue())
                                     : num::Number::real(-plain.toDouble(), plain.decimals());
    // Kind and decimals are compared apart from the value, because sameValue looks at the value
    // alone.
    if (minus.isWhole() != plain.isWhole() || minus.decimals() != plain.decimals() ||
        !sameValue(minus, expected)) {
        return "a minus sign gives " + describe(minus) + ", not the negated " + describe(plain);
    }
    if (!same(num::read(joined(u"+", text)), plain)) {
        return "a plus sign changes the value " + describe(plain);
    }
    return {};
}

// What the filter keeps: digits, a minus sign first, one point, commas before the point only,
// and nothing that was not in the text, in the text's order.
std::string checkKeptShape(std::u16string_view text, std::u16string_view kept) {
    bool point = false;
    std::size_t from = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const char16_t c = kept[i];
        const bool allowed = (c >= u'0' && c <= u'9') || (c == u'-' && i == 0) ||
                             (c == u'.' && !point) || (c == u',' && !point);
        if (!allowed) {
            return "kept " + quoted(kept) + ", which no box may hold (at " + std::to_string(i) +
                   ")";
        }
        // Set after the test, so the first point is itself allowed while a second one or a later
        // comma is not: "1,234.5" passes and "1.2,3" fails at index 3.
        point = point || c == u'.';
        // Each kept character is sought after the match of the one before, which proves the order.
        // From "1a2", "12" is found at 0 and 2; "21" fails, since no 1 follows the 2.
        from = text.find(c, from);
        if (from == std::u16string_view::npos) {
            return "kept " + quoted(kept) + ", which is not drawn from the text";
        }
        ++from;
    }
    return {};
}

// As many decimals as the number carries, and a minus sign only before a digit other than 0.
std::string checkTextShape(const num::Number& n, std::u16string_view text) {
    // A minus sign with no digit from 1 to 9 behind it, as in "-0.00", is what this refuses.
    if (text.starts_with(u'-') && text.find_first_of(u"123456789") == std::u16string_view::npos) {
        return "the text " + quoted(text) + " of " + describe(n) + " is a signed zero";
    }
    const std::size_t point = text.find(u'.');
    // "12.50" has 5 characters and its point at index 2, so it shows 5 - 2 - 1 = 2 decimals.
    const std::size_t shown = point == std::u16string_view::npos ? 0 : text.size() - point - 1;
    const std::size_t carried = n.isWhole() ? 0 : static_cast<std::size_t>(n.decimals());
    if (shown != carried) {
        return "the text " + quoted(text) + " of " + describe(n) + " shows " +
               std::to_string(shown) + " decimals";
    }
    return {};
}

std::string checkAsterisks(const num::Number& n, std::u16string_view text) {
    // all_of is true for an empty range, so emptiness has to be ruled out first.
    const bool asterisks = !text.empty() && std::all_of(text.begin(), text.end(),
                                                        [](char16_t c) { return c == u'*'; });
    if (!asterisks) {
        return "the text of " + describe(n) + " is " + quoted(text) + ", not asterisks";
    }
    for (const std::size_t caret : {std::size_t{0}, text.size()}) {
        if (!(num::typingFilter(text, caret) == num::Filtered{})) {
            return "the filter leaves something of the asterisks " + quoted(text);
        }
    }
    return {};
}

// The read of a decimal where the rule fixes the value outright: no digits, a whole number, a
// zero, an infinite number or an infinite power of ten; elsewhere only the accuracy bound
// applies. A value made 0 by an infinite power of ten may keep the text's sign: 0 by value.
struct Expected {
    // When exact is false the value means nothing and the caller turns to the error bound.
    // signedZero loosens an exact match to a zero of either sign, with kind and decimals still
    // checked.
    bool exact = false;
    num::Number value;
    bool signedZero = false;
};

Expected expectedRead(const DecimalText& d, const std::string& significant) {
    const bool negative = d.sign == '-';
    // Limited to INT_MAX before the cast, so a huge count of decimals cannot wrap to a negative
    // number.
    const int decimals = static_cast<int>(std::min<std::size_t>(d.decimalDigits.size(), INT_MAX));
    // With no digits at all the result is whole 0, even if a sign or a point is there.
    if (d.wholeDigits.empty() && d.decimalDigits.empty()) {
        return {true, num::Number::whole(0)};
    }
    // A point makes the number real even without decimals: "5" is whole, while "5." goes on to the
    // error bound as a double with 0 decimals. The size test also keeps stoll from throwing.
    if (!d.point && fitsInt64(significant)) {
        const std::int64_t n = significant.empty() ? 0 : std::stoll(significant);
        return {true, num::Number::whole(negative ? -n : n)};
    }
    if (significant.empty()) {
        return {true, num::Number::real(0.0, decimals)};
    }
    // Beyond 309 digits the number read has passed the largest double whatever its error.
    const bool infinite = significant.size() >= 310;
    // With an infinite power of ten, a finite number read comes out as 0 and an infinite one as
    // not-a-number. Exactly 309 digits could be either, so they match neither this case nor the
    // next and the result stays inexact.
    if (d.decimalDigits.size() > 4932 && (infinite || significant.size() <= 308)) {
        return {true, num::Number::real(infinite ? std::nan("") : 0.0, decimals), !infinite};
    }
    if (infinite) {
        return {true, num::Number::real(negative ? -inf : inf, decimals)};
    }
    return {};
}

std::string checkNearDecimal(const DecimalText& d, const num::Number& got,
                             const std::string& significant) {
    // The decimal is spelled afresh from its parts, without blanks or trailing text, so strtod
    // gives a reference that does not depend on num::read.
    const std::string spelled = (d.sign == '-' ? "-" : "") + d.wholeDigits + "." + d.decimalDigits;
    const double nearest = std::strtod(spelled.c_str(), nullptr);
    const int decimals = static_cast<int>(std::min<std::size_t>(d.decimalDigits.size(), INT_MAX));
    if (got.isWhole() || got.decimals() != decimals) {
        return "read " + describe(got) + ", not a double with " + std::to_string(decimals) +
               " decimals";
    }
    const long double error = std::fabs(got.extended() - static_cast<long double>(nearest));
    // Written as a negated comparison so that a not-a-number error, for which every comparison is
    // false, is reported too.
    if (!(error <= readTolerance(nearest, significant.size()))) {
        return "read " + describe(got) + ", but the decimal is nearest " + hexfloat(nearest) +
               " and " + std::to_string(significant.size()) + " digits allow " +
               hexfloat(readTolerance(nearest, significant.size()));
    }
    return {};
}

} // namespace

std::string escaped(std::u16string_view text) {
    std::ostringstream out;
    for (const char16_t c : text) {
        // Quotes and backslashes are escaped as well, so the end of a quoted text and a real
        // backslash can't be mistaken. Working unit by unit, it also prints lone surrogates.
        if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
            out << static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            out << buffer;
        }
    }
    return out.str();
}

std::string describe(const num::Number& n) {
    if (n.isWhole()) {
        return "whole " + std::to_string(n.wholeValue());
    }
    return "real " + hexfloat(n.toDouble()) + " (" + std::to_string(n.decimals()) + " decimals)";
}

std::string checkRead(std::u16string_view text, std::u16string_view blanks,
                      std::u16string_view rest) {
    // The plain read is the yardstick for all the variants, so no expected value is needed here;
    // whether that read is itself accurate is the business of checkReadAccuracy.
    const num::Number plain = num::read(text);
    const num::Number afterBlanks = num::read(joined(blanks, text));
    if (!same(afterBlanks, plain)) {
        return "read " + quoted(text) + " -> " + describe(plain) + ", but after the blanks " +
               quoted(blanks) + " -> " + describe(afterBlanks);
    }
    // A comma must end the number whatever comes after it, digits included: "12" followed by
    // ",345" still has to read as 12.
    const num::Number followed = num::read(joined(text, joined(u",", rest)));
    if (!same(followed, plain)) {
        return "read " + quoted(text) + " -> " + describe(plain) +
               ", but followed by a comma and " + quoted(rest) + " -> " + describe(followed);
    }
    if (std::string signProblem = checkSignedRead(text, plain); !signProblem.empty()) {
        return "read " + quoted(text) + ": " + signProblem;
    }
    return {};
}

std::string checkReadAccuracy(const DecimalText& decimal) {
    const std::u16string text = decimal.text();
    const num::Number got = num::read(text);
    // The point is left out because only the count of digits and a zero value matter: "0.0012"
    // becomes "00012" and then "12".
    const std::string significant =
        withoutLeadingZeros(decimal.wholeDigits + decimal.decimalDigits);
    const Expected expected = expectedRead(decimal, significant);
    std::string problem;
    if (expected.exact) {
        // Comparing with 0.0 accepts -0.0 as well, which the strict comparison in the other branch
        // is not relied on to do.
        const bool matches = expected.signedZero ? !got.isWhole() && got.toDouble() == 0.0 &&
                                                       got.decimals() == expected.value.decimals()
                                                 : same(got, expected.value);
        if (!matches) {
            problem = "read " + describe(got) + " instead of " + describe(expected.value);
        }
    } else if (significant.size() != 309) { // 309 digits lie on both sides of the largest double
        problem = checkNearDecimal(decimal, got, significant);
    }
    return problem.empty() ? problem : "text " + quoted(text) + ": " + problem;
}

std::string checkFilter(std::u16string_view text, std::size_t caret) {
    const num::Filtered once = num::typingFilter(text, caret);
    const std::string input = "filter " + quoted(text) + " caret " + std::to_string(caret) + ": ";
    // Checked first, because the caret is handed back to the filter in the next step and has to
    // lie within the text.
    if (once.caret > once.text.size()) {
        return input + "caret " + std::to_string(once.caret) + " lies past the text " +
               quoted(once.text);
    }
    const num::Filtered twice = num::typingFilter(once.text, once.caret);
    // Filtering a filtered text must change neither text nor caret, or a box would shift under the
    // user at the next edit.
    if (!(twice == once)) {
        return input + "its result " + quoted(once.text) + " caret " + std::to_string(once.caret) +
               " changes again to " + quoted(twice.text) + " caret " + std::to_string(twice.caret);
    }
    if (once.text == text && once.caret != caret) {
        return input + "passed unchanged but moved the caret to " + std::to_string(once.caret);
    }
    if (std::string shape = checkKeptShape(text, once.text); !shape.empty()) {
        return input + shape;
    }
    return {};
}

std::string checkTextPassesFilter(const num::Number& n) {
    const std::u16string text = num::text(n);
    // Infinite and not-a-number values have no digits to show, so they follow the rule for
    // asterisks, which the filter must remove altogether.
    if (!std::isfinite(n.toDouble())) {
        return checkAsterisks(n, text);
    }
    if (text.empty()) {
        return "the text of " + describe(n) + " is empty";
    }
    // The start, middle and end carets must all come back unmoved along with the unchanged text.
    for (const std::size_t caret : {std::size_t{0}, text.size() / 2, text.size()}) {
        if (!(num::typingFilter(text, caret) == num::Filtered{text, caret})) {
            return "the text " + quoted(text) + " of " + describe(n) + " does not pass the filter";
        }
    }
    return checkTextShape(n, text);
}

std::string checkReadsBack(const num::Number& n) {
    const std::u16string text = num::text(n);
    const num::Number back = num::read(text);
    if (num::equal(back, n)) {
        return {};
    }
    std::string digits;
    // Sign, point and commas are dropped, leaving the digits whose count sets the error bound.
    for (const char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            digits.push_back(static_cast<char>(c));
        }
    }
    const std::string significant = withoutLeadingZeros(digits);
    const long double error = std::fabs(back.extended() - n.extended());
    // Only a text with more digits than int64 holds may come back slightly off; a shorter one must
    // read back equal. Asterisks leave no digits and so get no allowance.
    if (!fitsInt64(significant) && error <= readTolerance(n.toDouble(), significant.size())) {
        return {};
    }
    return "the text " + quoted(text) + " of " + describe(n) + " reads back as " + describe(back);
}

std::string checkRound(const num::Number& x) {
    const num::Number r = num::round2(x);
    const long double v = x.extended();
    const double rv = r.toDouble();
    const std::string input = "round2(" + describe(x) + ") = " + describe(r) + ": ";
    if (r.isWhole() || r.decimals() != 2) {
        return input + "does not carry two decimals";
    }
    if (std::isnan(v) || std::isinf(v)) {
        return same(r, num::Number::real(x.toDouble(), 2)) ? "" : input + "not the same special";
    }
    // A zero on either side is exempt: -0.004 rounds to a zero, whose sign says nothing about the
    // rounding.
    if (v != 0 && rv != 0 && std::signbit(rv) != std::signbit(v)) {
        return input + "the sign changed";
    }
    // The product by a hundred is stored as a double: past the double range it is infinite.
    const bool productOverflows = std::fabs(v) >= DBL_MAX / 100 * (1 - 0x1p-40L);
    // Together with the next test this demands an infinite result exactly when the product
    // overflows.
    if (std::isinf(rv)) {
        return productOverflows ? "" : input + "infinite for a value within range";
    }
    if (productOverflows) {
        return input + "finite although a hundred times the value is beyond the double range";
    }
    // Half a hundredth for the rounding, a relative share for the nudge, and half a gap for
    // storing the result as a double. For 1.005 both 1.00 and 1.01 lie within it, so the bound
    // does not settle which way a tie goes.
    const long double allowed =
        0.005L + std::fabs(v) * 0x1p-51L + ulp(rv) / 2 + std::numeric_limits<double>::denorm_min();
    if (!(std::fabs(rv - v) <= allowed)) {
        return input + "moved by more than half a hundredth and the nudge";
    }
    // Up to 2^43 the nudge and the double's own error stay below half a hundredth.
    if (std::fabs(v) < 0x1p43L && !same(num::round2(r), r)) {
        // At 2^43 the nudge is 2^43 times 2^-51, about 0.0039, and half a gap just below adds
        // about 0.0005, which stays under 0.005. At 2^44 the nudge alone would be about 0.0078 and
        // could move a rounded value again.
        return input + "rounding again gives " + describe(num::round2(r));
    }
    return {};
}

} // namespace qv::robustness
