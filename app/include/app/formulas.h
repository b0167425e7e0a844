#pragma once

#include "app/state.h"

namespace qv::app {

// The standard sea-level pressure, inHg: the default of the pressure box and the reference
// of the linear pressure correction.
inline constexpr Number STANDARD_PRESSURE = Number::real(29.921, 3);

// From ELEV and PRES, the eighteen further values of the state, in the order they depend on.
void computeFormulas(CalculationState& s);

} // namespace qv::app
