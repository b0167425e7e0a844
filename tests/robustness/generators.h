#pragma once

// Random input for the robustness tests, all drawn from one seeded engine so that a failure can
// be replayed from its seed.

#include "numbers/number.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <type_traits>

namespace qv::robustness {

using Engine = std::mt19937_64;

// The seed from the environment variable, or the fixed one; the same engine state then gives
// the same inputs on every machine.
std::uint64_t seedFromEnvironment(const char* variable, std::uint64_t fixed);

// From 0 up to, not including, bound.
std::uint64_t below(Engine& engine, std::uint64_t bound);
// From low to high, both included; a count unless another type is asked for.
template <std::integral T = std::size_t>
T between(Engine& engine, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return low + static_cast<T>(below(engine, static_cast<std::uint64_t>(high - low) + 1));
}

// One typed character of any kind: a UTF-16 unit, a surrogate pair, or a lone surrogate.
std::u16string randomCharacter(Engine& engine);
// Text of any characters and length, at times with very long runs of digits.
std::u16string randomText(Engine& engine);
// A prefix of blanks, tabs, carriage returns and line feeds, maybe empty.
std::u16string randomBlanks(Engine& engine);
std::size_t randomCaret(Engine& engine, std::size_t size);

// A number as a box could show it: blanks, an optional sign, digits with maybe a point, then
// whatever ends the number. The parts are kept apart so that a check knows the decimal value.
struct DecimalText {
    std::u16string blanks;
    char sign = 0;
    std::string wholeDigits;
    bool point = false;
    std::string decimalDigits;
    std::u16string rest;
    std::u16string text() const;
};
DecimalText randomDecimalText(Engine& engine);

// Doubles of every class: zeros, subnormals, every binade, hundredths and the halves between
// them with their neighbours, infinities and not-a-number.
double randomDouble(Engine& engine);
// Whole numbers across the whole int64 range, or doubles carrying 0 to 20 decimals.
num::Number randomNumber(Engine& engine);

} // namespace qv::robustness
