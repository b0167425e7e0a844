#pragma once

// What must hold for every input of the numeric core, whatever the input. Each check returns a
// description of what broke, input included, or an empty string when everything held. Shared by
// the property test and the fuzz target.

#include "generators.h"
#include "numbers/number.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::robustness {

// The input as a C string literal would spell it, every unit outside printable ASCII escaped.
std::string escaped(std::u16string_view text);
std::string describe(const num::Number& n);

// Leading blanks of any kind change nothing, nor does whatever follows a comma after the text;
// a sign before digits or a point negates or keeps the value.
std::string checkRead(std::u16string_view text, std::u16string_view blanks,
                      std::u16string_view rest);
// The value read is that of the decimal number the text spells, as closely as the read rule
// promises: exact for a whole number, the last place for up to 19 digits, and the error of the
// floating-point continuation beyond that.
std::string checkReadAccuracy(const DecimalText& decimal);
// The result passes the filter again unchanged, its caret within the text; a text that passed
// unchanged keeps its caret; what is kept is a number's characters in a number's order.
std::string checkFilter(std::u16string_view text, std::size_t caret);
// A finite number's text shows its decimals, no signed zero, and passes the filter unchanged
// whatever the caret; a number that is not finite gives asterisks only, which the filter removes
// whole.
std::string checkTextPassesFilter(const num::Number& n);
// What the calculator writes reads back as the same value (within the read rule's promise once
// the digits outgrow 64 bits).
std::string checkReadsBack(const num::Number& n);
// Rounding to two decimals: two decimals carried, the sign kept or 0, no larger move than half
// a hundredth plus the nudge, idempotent where the nudge stays below a hundredth.
std::string checkRound(const num::Number& x);

} // namespace qv::robustness
