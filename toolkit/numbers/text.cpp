#include "numbers/number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace qv::num {

namespace {

// Eight asterisks: a text the typing filter removes whole, so a box shown one ends up empty.
constexpr std::u16string_view notFinite = u"********";

std::u16string widened(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::string fixed(double value, int decimals) {
    const int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), "%.*f", decimals, value);
    out.pop_back();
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
        return widened(std::to_string(n.wholeValue()));
    }
    if (!std::isfinite(n.toDouble())) {
        return std::u16string(notFinite);
    }
    std::string digits = fixed(n.toDouble(), std::max(n.decimals(), 0));
    dropSignOfZero(digits);
    return widened(digits);
}

} // namespace qv::num
