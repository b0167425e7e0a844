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
    for (const StateField& field : STATE_FIELDS) {
        record().get()->*field.member = Number::whole(0);
    }
}

} // namespace qv::app
