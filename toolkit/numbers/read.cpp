#include "characters.h"
#include "numbers/number.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace qv::num {

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The digits read so far, the point ignored: exact while they fit an int64, then a double that
// each further digit updates with a 64-bit significand.
class Digits {
public:
    void push(int digit) {
        constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
        if (!overflowed_ && whole_ <= (largest - digit) / 10) {
            whole_ = whole_ * 10 + digit;
            return;
        }
        const long double from = overflowed_ ? big_ : static_cast<long double>(whole_);
        big_ = static_cast<double>(from * 10 + digit);
        overflowed_ = true;
    }
    bool fitsWhole() const { return !overflowed_; }
    std::int64_t whole() const { return whole_; }
    long double value() const { return overflowed_ ? big_ : static_cast<long double>(whole_); }

private:
    std::int64_t whole_ = 0;
    double big_ = 0.0;
    bool overflowed_ = false;
};

struct Scanned {
    Digits digits;
    bool negative = false;
    bool point = false;
    bool anyDigit = false;
    std::size_t decimals = 0;
};

Scanned scan(std::u16string_view text) {
    Scanned s;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        s.negative = text[i] == u'-';
        ++i;
    }
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'.' && !s.point) {
            s.point = true;
        } else if (isDigit(c)) {
            s.digits.push(c - u'0');
            s.anyDigit = true;
            if (s.point) {
                ++s.decimals;
            }
        } else {
            break;
        }
    }
    return s;
}

// n / 10^k: beyond the long double range the power is infinite, so a finite n gives 0 and an
// infinite one NaN.
double scaled(long double n, std::size_t decimals) {
    const long double power = std::pow(10.0L, static_cast<long double>(decimals));
    return static_cast<double>(n / power);
}

} // namespace

Number read(std::u16string_view text) {
    const Scanned s = scan(text);
    if (!s.anyDigit) {
        return Number::whole(0);
    }
    if (!s.point && s.digits.fitsWhole()) {
        const std::int64_t n = s.digits.whole();
        return Number::whole(s.negative ? -n : n);
    }
    const long double n = s.digits.value();
    // A minus sign on a zero must not give minus zero.
    const long double signedN = s.negative && n != 0 ? -n : n;
    const int decimals = static_cast<int>(std::min<std::size_t>(s.decimals, INT_MAX));
    return Number::real(scaled(signedN, s.decimals), decimals);
}

} // namespace qv::num
