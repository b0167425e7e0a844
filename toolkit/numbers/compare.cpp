#include "numbers/number.h"

namespace qv::num {

// A 64-bit significand holds every int64 and every double exactly, so comparing the extended
// values is exact; the IEEE operators already make every comparison with NaN false.

bool equal(const Number& a, const Number& b) {
    return a.extended() == b.extended();
}

bool atLeast(const Number& a, const Number& b) {
    return a.extended() >= b.extended();
}

bool atMost(const Number& a, const Number& b) {
    return a.extended() <= b.extended();
}

} // namespace qv::num
