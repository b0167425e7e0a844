#include "numbers/number.h"

#include <cmath>

namespace qv::num {

// Half away from zero. The final nudge by one part in 2^52 lets a value whose shortest decimal
// ends in 5 at the third place round up although its double lies just below the half.
Number round2(const Number& x) {
    const long double v = x.extended();
    if (v == 0) {
        return Number::real(x.toDouble(), 2);
    }
    long double t = v * 100.0L;
    t *= 10.0L;
    t += v < 0 ? -5.0L : 5.0L;
    t /= 10.0L;
    t *= 1.0L + 0x1p-52L;
    const double hundredths = std::trunc(static_cast<double>(t));
    return Number::real(static_cast<double>(static_cast<long double>(hundredths) / 100.0L), 2);
}

} // namespace qv::num
