#pragma once

// The toolkit's numeric value: what a value box reads and what the calculator computes.
// No Qt here, so the numeric core is tested without a display.

#include <cfloat>
#include <cstdint>
#include <string>
#include <string_view>

static_assert(LDBL_MANT_DIG == 64,
              "Quorvane needs long double with a 64-bit significand (x87 extended precision): "
              "its arithmetic, reading and rounding carry that many bits between the doubles "
              "they store, and another width would silently give other digits");

namespace qv::num {

// A whole number (exact signed 64-bit) or a double. The count of decimals only decides the
// text; it never takes part in a comparison.
class Number {
public:
    constexpr Number() = default;
    static constexpr Number whole(std::int64_t value) { return Number(value); }
    static constexpr Number real(double value, int decimals) { return Number(value, decimals); }

    constexpr bool isWhole() const { return whole_; }
    constexpr std::int64_t wholeValue() const { return int_; }
    constexpr int decimals() const { return decimals_; }
    // The value with a 64-bit significand: exact for every whole number and every double.
    constexpr long double extended() const {
        return whole_ ? static_cast<long double>(int_) : static_cast<long double>(real_);
    }
    constexpr double toDouble() const { return whole_ ? static_cast<double>(int_) : real_; }

private:
    constexpr explicit Number(std::int64_t value) : whole_(true), int_(value) {}
    constexpr Number(double value, int decimals)
        : whole_(false), real_(value), decimals_(decimals) {}

    bool whole_ = true;
    std::int64_t int_ = 0;
    double real_ = 0.0;
    int decimals_ = 0;
};

// Exact comparisons by value; every comparison with not-a-number is false.
bool equal(const Number& a, const Number& b);
bool atLeast(const Number& a, const Number& b);
bool atMost(const Number& a, const Number& b);

// One arithmetic step: evaluated with a 64-bit significand, the result stored as a double
// carrying no decimals. A division by zero yields the whole number 0.
Number add(const Number& a, const Number& b);
Number sub(const Number& a, const Number& b);
Number mul(const Number& a, const Number& b);
Number div(const Number& a, const Number& b);

// Never raise: special arguments give not-a-number or infinities.
Number power(const Number& base, const Number& exponent);
Number ln(const Number& x);

// Half away from zero to two decimals; the result carries two decimals.
Number round2(const Number& x);

// The number at the start of a text; never fails. Texts are UTF-16, as the boxes hold them.
// A double read carries the count of digits after its point; a whole number carries none.
Number read(std::u16string_view text);

// The number's text with the decimals it carries; asterisks when it is not finite.
std::u16string text(const Number& n);

} // namespace qv::num
