/*
 * Fills the state in one pass, each step storing a value that later steps may read. Elevation,
 * pressure correction and their sum are each worked out through logarithms and by a linear form,
 * and then averaged.
 */
#include "app/formulas.h"

namespace qv::app {

using num::add;
using num::div;
using num::mul;
using num::sub;

namespace {

constexpr Number real(double value, int decimals) {
    return Number::real(value, decimals);
}
constexpr Number whole(std::int64_t value) {
    return Number::whole(value);
}

} // namespace

void computeFormulas(CalculationState& s) {
    s.A = sub(whole(1), mul(real(6.8753e-06, 10), s.ELEV));
    s.B = real(5.2559, 4);
    s.C = num::power(s.A, s.B);
    s.D = STANDARD_PRESSURE;
    s.E = mul(s.C, s.D);
    s.F = real(49.161, 3);
    s.G = num::ln(s.E);
    s.H = real(44.932, 3);
    s.J = num::ln(s.PRES);
    s.ETEMP = add(mul(s.F, s.G), s.H);
    s.ETEMP2 = sub(whole(212), mul(s.ELEV, real(0.00184, 5)));
    s.ETEMP3 = div(add(s.ETEMP, s.ETEMP2), whole(2));
    // ETEMP already carries the full 212, so it comes off here; otherwise the sum in CTEMP would
    // count it twice.
    s.PTEMP = sub(add(mul(s.F, s.J), s.H), whole(212));
    s.PTEMP2 = mul(real(1.67, 2), sub(s.PRES, STANDARD_PRESSURE));
    s.PTEMP3 = div(add(s.PTEMP, s.PTEMP2), whole(2));
    s.CTEMP = add(s.ETEMP, s.PTEMP);
    s.CTEMP2 = add(s.ETEMP2, s.PTEMP2);
    s.CTEMP3 = div(add(s.CTEMP, s.CTEMP2), whole(2));
}

} // namespace qv::app
