#pragma once

// What the tests check of the calculation state as a whole.

#include "app/state.h"

#include <QString>

namespace qv::testsupport {

// The name of the first field that is not the whole number 0, or an empty string.
inline QString firstNonZeroField(const app::CalculationState& s) {
    for (const app::StateField& field : app::STATE_FIELDS) {
        const num::Number& value = s.*field.member;
        if (!value.isWhole() || value.wholeValue() != 0) {
            return QLatin1String(field.name);
        }
    }
    return {};
}

} // namespace qv::testsupport
