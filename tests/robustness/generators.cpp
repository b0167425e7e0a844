#include "generators.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace qv::robustness {

namespace {

template <typename T, std::size_t N> T pick(Engine& engine, const std::array<T, N>& choices) {
    return choices[below(engine, N)];
}

char16_t unit(Engine& engine, std::uint32_t low, std::uint32_t high) {
    return static_cast<char16_t>(low + below(engine, high - low + 1));
}

// Characters that look like parts of a number to a person, though the boxes keep none of them:
// other scripts' digits, Unicode blanks, minus signs, points and commas.
constexpr std::array<char16_t, 24> lookalikes = {
    u'\u0660', u'\u0669', u'\u06F5', u'\u0966', u'\u09EA', u'\uFF10', u'\uFF19', u'\u00B2',
    u'\u00B9', u'\u2070', u'\u2089', u'\u00A0', u'\u2002', u'\u2009', u'\u3000', u'\uFEFF',
    u'\u2212', u'\uFE63', u'\uFF0D', u'\uFF0E', u'\uFF0C', u'\u066B', u'\u00B7', u'\u2024'};

constexpr std::array<char16_t, 8> numberSigns = {u'.', u',', u'-', u'+', u'.', u'-', u'e', u'E'};
constexpr std::array<char16_t, 4> blanks = {u' ', u'\t', u'\r', u'\n'};

void appendSupplementary(Engine& engine, std::u16string& out) {
    // Mathematical digits first: they are what a person might paste as a number.
    const std::uint64_t code = below(engine, 4) == 0 ? between(engine, 0x1D7CE, 0x1D7FF)
                                                     : between(engine, 0x10000, 0x10FFFF);
    const std::uint64_t offset = code - 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

std::string digits(Engine& engine, std::size_t count) {
    std::string out(count, '0');
    for (char& c : out) {
        c = static_cast<char>('0' + below(engine, 10));
    }
    return out;
}

std::u16string widened(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

void appendDigits(Engine& engine, std::u16string& out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(static_cast<char16_t>(u'0' + below(engine, 10)));
    }
}

// How many digits: mostly what a person types, at times far more than any number type holds.
std::size_t digitCount(Engine& engine) {
    switch (below(engine, 10)) {
    case 0:
        return between(engine, 20, 400);
    case 1:
        return between(engine, 4900, 5100);
    default:
        return between(engine, 0, 22);
    }
}

// A run of zeros before the significant decimals lets a small value carry thousands of places.
std::string decimalDigits(Engine& engine) {
    if (below(engine, 8) == 0) {
        return std::string(between(engine, 300, 5100), '0') + digits(engine, between(engine, 0, 5));
    }
    return digits(engine, digitCount(engine));
}

// Decimals of a value below 1 near an edge of the read rule: where the double turns subnormal,
// and where the power of ten outgrows the 64-bit significand's range, with few digits or with
// more than a double holds.
std::string edgeDecimals(Engine& engine) {
    switch (below(engine, 3)) {
    case 0:
        return std::string(between(engine, 300, 325), '0') + digits(engine, between(engine, 1, 20));
    case 1:
        return std::string(between(engine, 4915, 4935), '0') +
               digits(engine, between(engine, 1, 10));
    default:
        return std::string(between(engine, 4600, 4625), '0') + "1" +
               digits(engine, between(engine, 305, 330));
    }
}

void appendCharacter(Engine& engine, std::u16string& out) {
    switch (below(engine, 16)) {
    case 0:
    case 1:
    case 2:
    case 3:
        out.push_back(unit(engine, u'0', u'9'));
        break;
    case 4:
    case 5:
        out.push_back(pick(engine, numberSigns));
        break;
    case 6:
        out.push_back(pick(engine, blanks));
        break;
    case 7:
        out.push_back(unit(engine, u'a', u'z'));
        break;
    case 8:
        out.push_back(unit(engine, 0x00, 0x7F));
        break;
    case 9:
        out.push_back(unit(engine, 0x80, 0xD7FF));
        break;
    case 10:
        out.push_back(unit(engine, 0xE000, 0xFFFF));
        break;
    case 11:
    case 12:
        out.push_back(pick(engine, lookalikes));
        break;
    case 13:
        appendSupplementary(engine, out);
        break;
    case 14:
        out.push_back(unit(engine, 0xD800, 0xDBFF));
        break;
    default:
        out.push_back(unit(engine, 0xDC00, 0xDFFF));
        break;
    }
}

// Mostly short texts; one in a hundred is long and may hold runs of thousands of digits.
void appendText(Engine& engine, std::u16string& out) {
    const std::uint64_t kind = below(engine, 100);
    const bool longText = kind == 0;
    const std::size_t length = longText     ? between(engine, 200, 6000)
                               : kind <= 20 ? between(engine, 20, 200)
                                            : between(engine, 0, 20);
    const std::size_t end = out.size() + length;
    while (out.size() < end) {
        if (below(engine, 50) == 0) {
            appendDigits(engine, out, longText ? digitCount(engine) : between(engine, 1, 25));
        } else {
            appendCharacter(engine, out);
        }
    }
}

// Whatever follows the number: nothing, or a character that ends it and any text after it. A
// blank or a sign ends it only once something was read; before that it would start it.
std::u16string rest(Engine& engine, bool started, bool point) {
    constexpr std::array<char16_t, 10> enders = {u',',      u'x', u'e',  u'\u0661', u'*',
                                                 u'\u00A0', u' ', u'\t', u'-',      u'+'};
    if (below(engine, 3) == 0) {
        return {};
    }
    char16_t ender = enders[below(engine, started ? enders.size() : enders.size() - 4)];
    if (point && below(engine, 4) == 0) {
        ender = u'.';
    }
    std::u16string out(1, ender);
    appendText(engine, out);
    return out;
}

double anyBinade(Engine& engine) {
    const double mantissa = 1.0 + static_cast<double>(engine() >> 11) * 0x1p-53;
    const int exponent = static_cast<int>(between(engine, 0, 2100)) - 1075;
    return std::ldexp(mantissa, exponent);
}

// k/100 or the half between two hundredths, maybe one step either side: where rounding turns.
double nearAHundredth(Engine& engine) {
    const double scale = std::pow(10.0, static_cast<double>(between(engine, 0, 12)));
    const double k = std::floor(std::uniform_real_distribution<double>(0.0, scale)(engine));
    const double value = (k + (below(engine, 2) == 0 ? 0.5 : 0.0)) / 100.0;
    switch (below(engine, 3)) {
    case 0:
        return std::nextafter(value, 0.0);
    case 1:
        return std::nextafter(value, std::numeric_limits<double>::infinity());
    default:
        return value;
    }
}

double special(Engine& engine) {
    using limits = std::numeric_limits<double>;
    constexpr std::array<double, 9> values = {0.0,
                                              limits::infinity(),
                                              limits::quiet_NaN(),
                                              limits::denorm_min(),
                                              limits::min(),
                                              limits::max(),
                                              0x1p63,
                                              0x1p53,
                                              212.0};
    return pick(engine, values);
}

std::int64_t anyWhole(Engine& engine) {
    using limits = std::numeric_limits<std::int64_t>;
    switch (below(engine, 4)) {
    case 0:
        return below(engine, 2) == 0 ? limits::min() : limits::max();
    case 1:
        return static_cast<std::int64_t>(engine());
    default:
        return static_cast<std::int64_t>(below(engine, 200001)) - 100000;
    }
}

} // namespace

// The modulo's bias is below one part in 2^40 for every bound used here.
std::uint64_t below(Engine& engine, std::uint64_t bound) {
    return engine() % bound;
}

std::uint64_t seedFromEnvironment(const char* variable, std::uint64_t fixed) {
    const char* text = std::getenv(variable);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fixed;
}

std::u16string randomCharacter(Engine& engine) {
    std::u16string out;
    appendCharacter(engine, out);
    return out;
}

std::u16string randomText(Engine& engine) {
    std::u16string out;
    appendText(engine, out);
    return out;
}

std::u16string randomBlanks(Engine& engine) {
    std::u16string out(between(engine, 0, 6), u' ');
    for (char16_t& c : out) {
        c = pick(engine, blanks);
    }
    return out;
}

std::size_t randomCaret(Engine& engine, std::size_t size) {
    return between(engine, 0, size);
}

std::u16string DecimalText::text() const {
    std::u16string out = blanks;
    if (sign != 0) {
        out.push_back(static_cast<char16_t>(sign));
    }
    out += widened(wholeDigits);
    if (point) {
        out.push_back(u'.');
        out += widened(decimalDigits);
    }
    return out + rest;
}

DecimalText randomDecimalText(Engine& engine) {
    constexpr std::array<char, 4> signs = {0, 0, '-', '+'};
    DecimalText d;
    d.blanks = randomBlanks(engine);
    d.sign = pick(engine, signs);
    if (below(engine, 6) == 0) {
        d.wholeDigits = std::string(between(engine, 0, 2), '0');
        d.point = true;
        d.decimalDigits = edgeDecimals(engine);
    } else {
        d.wholeDigits = digits(engine, digitCount(engine));
        d.point = below(engine, 3) != 0;
        d.decimalDigits = d.point ? decimalDigits(engine) : std::string();
    }
    d.rest = rest(engine, d.sign != 0 || !d.wholeDigits.empty() || d.point, d.point);
    return d;
}

double randomDouble(Engine& engine) {
    double value = 0.0;
    switch (below(engine, 10)) {
    case 0:
        value = special(engine);
        break;
    case 1:
    case 2:
        value = nearAHundredth(engine);
        break;
    case 3:
    case 4:
        value = std::uniform_real_distribution<double>(0.0, 20000.0)(engine);
        break;
    default:
        value = anyBinade(engine);
        break;
    }
    return below(engine, 2) == 0 ? -value : value;
}

num::Number randomNumber(Engine& engine) {
    if (below(engine, 4) == 0) {
        return num::Number::whole(anyWhole(engine));
    }
    return num::Number::real(randomDouble(engine), static_cast<int>(below(engine, 21)));
}

} // namespace qv::robustness
