/*
 * Owns the one calculation record. The first QV_VAR creates it and later calls only zero it in
 * place, so a pointer to it stays good.
 */
#include "app/state.h"

#include <memory>

namespace qv::app {

namespace {

std::unique_ptr<CalculationState>& record() {
    static std::unique_ptr<CalculationState> state;
    return state;
}

} // namespace

CalculationState* calculationState() {
    return record().get();
}

void QV_VAR() {
    if (!record()) {
        record() = std::make_unique<CalculationState>();
    }
    CalculationState& s = *record();
    const Number zero = Number::whole(0);
    // A field added to the state has to be listed here too, or it would keep its old value through
    // a reset.
    for (Number* field : {&s.ELEV,   &s.PRES,  &s.ETEMP,  &s.ETEMP2, &s.ETEMP3, &s.PTEMP, &s.PTEMP2,
                          &s.PTEMP3, &s.CTEMP, &s.CTEMP2, &s.CTEMP3, &s.A,      &s.B,     &s.C,
                          &s.D,      &s.E,     &s.F,      &s.G,      &s.H,      &s.J}) {
        *field = zero;
    }
}

} // namespace qv::app
