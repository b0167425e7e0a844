#include "numbers/number.h"

#include <cmath>
#include <limits>

namespace qv::num {

namespace {

Number stored(long double r) {
    return Number::real(static_cast<double>(r), 0);
}

constexpr long double infinity = std::numeric_limits<long double>::infinity();

} // namespace

Number add(const Number& a, const Number& b) {
    return stored(a.extended() + b.extended());
}

Number sub(const Number& a, const Number& b) {
    return stored(a.extended() - b.extended());
}

Number mul(const Number& a, const Number& b) {
    return stored(a.extended() * b.extended());
}

// A division by zero is not a failure for the calculator: it goes on with 0.
Number div(const Number& a, const Number& b) {
    if (b.extended() == 0) {
        return Number::whole(0);
    }
    return stored(a.extended() / b.extended());
}

// The special bases are decided here rather than left to powl, which would raise floating-point
// exceptions and give other values (0 to a negative power is infinite there, 0 here).
Number power(const Number& base, const Number& exponent) {
    const long double b = base.extended();
    if (std::isnan(b) || b == 1) {
        return stored(b);
    }
    if (b == 0) {
        return stored(0.0L);
    }
    if (b == -infinity) {
        return stored(infinity);
    }
    if (b < 0) {
        // The sign bit survives into ln, which turns it into minus infinity.
        return stored(-std::numeric_limits<long double>::quiet_NaN());
    }
    return stored(std::pow(b, exponent.extended()));
}

Number ln(const Number& x) {
    const long double v = x.extended();
    if (std::isnan(v)) {
        return stored(std::signbit(v) ? -infinity : v);
    }
    if (v <= 0) {
        return stored(-infinity);
    }
    return stored(std::log(v));
}

} // namespace qv::num
