#pragma once

// The calculation state: twenty numbers that live from the first QV_VAR to the end of the run.

#include "toolkit/numbers/number.h"

namespace qv::app {

using num::Number;

struct CalculationState {
    Number ELEV, ETEMP, PRES, PTEMP, CTEMP;
    Number A, B, C, D, E, F, G, H, J;
    Number ETEMP2, ETEMP3, PTEMP2, PTEMP3, CTEMP2, CTEMP3;
};

// Null until the first QV_VAR has created the record.
CalculationState* calculationState();

void QV_VAR();

} // namespace qv::app
