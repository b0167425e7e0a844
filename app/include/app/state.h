#pragma once

// The calculation state: twenty numbers that live from the first QV_VAR to the end of the run.

#include "numbers/number.h"

#include <array>

namespace qv::app {

using num::Number;

struct CalculationState {
    Number ELEV, ETEMP, PRES, PTEMP, CTEMP;
    Number A, B, C, D, E, F, G, H, J;
    Number ETEMP2, ETEMP3, PTEMP2, PTEMP3, CTEMP2, CTEMP3;
};

// Every field, by name, for what treats them all alike.
struct StateField {
    const char* name;
    Number CalculationState::*member;
};
inline constexpr std::array<StateField, 20> STATE_FIELDS{{
    {"ELEV", &CalculationState::ELEV},     {"ETEMP", &CalculationState::ETEMP},
    {"PRES", &CalculationState::PRES},     {"PTEMP", &CalculationState::PTEMP},
    {"CTEMP", &CalculationState::CTEMP},   {"A", &CalculationState::A},
    {"B", &CalculationState::B},           {"C", &CalculationState::C},
    {"D", &CalculationState::D},           {"E", &CalculationState::E},
    {"F", &CalculationState::F},           {"G", &CalculationState::G},
    {"H", &CalculationState::H},           {"J", &CalculationState::J},
    {"ETEMP2", &CalculationState::ETEMP2}, {"ETEMP3", &CalculationState::ETEMP3},
    {"PTEMP2", &CalculationState::PTEMP2}, {"PTEMP3", &CalculationState::PTEMP3},
    {"CTEMP2", &CalculationState::CTEMP2}, {"CTEMP3", &CalculationState::CTEMP3},
}};

// Null until the first QV_VAR has created the record.
CalculationState* calculationState();

void QV_VAR();

} // namespace qv::app
