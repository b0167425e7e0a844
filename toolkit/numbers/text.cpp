#include "numbers/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace qv::num {

namespace {

// Eight asterisks: a text the typing filter removes whole, so a box shown one ends up empty.
constexpr std::u16string_view notFinite = u"********";

std::u16string widened(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// std::to_chars, unlike the printf family, never looks at the locale: the same digits and the
// same point on every machine, whatever locale the application object set from the environment.
std::string wholeDigits(std::int64_t value) {
    std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> out{};
    char* end = std::to_chars(out.data(), out.data() + out.size(), value).ptr;
    return std::string(out.data(), end);
}

std::string fixed(double value, int decimals) {
    // A sign, the whole digits of the largest double, a point and the decimals.
    constexpr std::size_t mostBesideDecimals = std::numeric_limits<double>::max_exponent10 + 3;
    std::string out(mostBesideDecimals + static_cast<std::size_t>(decimals), '\0');
    const char* end = std::to_chars(out.data(), out.data() + out.size(), value,
                                    std::chars_format::fixed, decimals)
                          .ptr;
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

// A value that rounds to zero at the shown decimals is shown unsigned: "0.00", never "-0.00".
void dropSignOfZero(std::string& digits) {
    const bool allZero = digits.find_first_of("123456789") == std::string::npos;
    if (allZero && digits.starts_with('-')) {
        digits.erase(0, 1);
    }
}

} // namespace

std::u16string text(const Number& n) {
    if (n.isWhole()) {
        return widened(wholeDigits(n.wholeValue()));
    }
    if (!std::isfinite(n.toDouble())) {
        return std::u16string(notFinite);
    }
    std::string digits = fixed(n.toDouble(), std::max(n.decimals(), 0));
    dropSignOfZero(digits);
    return widened(digits);
}

} // namespace qv::num
