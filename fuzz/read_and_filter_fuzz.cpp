// libFuzzer target: the read rule, the typing filter, the text of numbers and the rounding to
// two decimals, with the same checks as the property test. Not part of the ctest run.
//
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DQV_FUZZ=ON
//   cmake --build build-fuzz --target read_and_filter_fuzz
//   mkdir -p build-fuzz/corpus
//   build-fuzz/fuzz/read_and_filter_fuzz -max_total_time=60 -max_len=12000 build-fuzz/corpus
//
// Adding -len_control=0 makes it try long inputs (thousands of decimals) from the start.
//
// A failed check prints what broke and aborts; libFuzzer then saves the input as crash-<hash>,
// which `build-fuzz/fuzz/read_and_filter_fuzz crash-<hash>` replays.

#include "generators.h"
#include "number_properties.h"
#include "numbers/number.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using qv::num::Number;
using namespace qv::robustness;

void require(const std::string& problem) {
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
}

// An odd first byte makes the rest UTF-16 units, two bytes each; an even one takes every byte
// as a unit of its own, which keeps digits, signs and points within easy reach of the fuzzer.
std::u16string textOf(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    if ((data[0] & 1) != 0) {
        for (std::size_t i = 1; i + 1 < size; i += 2) {
            text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
        }
    } else {
        text.assign(data + 1, data + size);
    }
    return text;
}

// The bytes as a decimal: each one a digit, the first '.' byte the point, a leading '-' the sign.
DecimalText decimalOf(const std::uint8_t* data, std::size_t size) {
    DecimalText d;
    d.sign = data[0] == '-' ? '-' : 0;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == '.' && !d.point) {
            d.point = true;
        } else {
            (d.point ? d.decimalDigits : d.wholeDigits)
                .push_back(static_cast<char>('0' + data[i] % 10));
        }
    }
    return d;
}

void checkNumbers(const std::uint8_t* data, std::size_t size) {
    if (size < 10) {
        return;
    }
    double x = 0;
    std::memcpy(&x, data + 1, sizeof x);
    std::int64_t whole = 0;
    std::memcpy(&whole, data + 1, sizeof whole);
    const Number rounded = qv::num::round2(Number::real(x, 0));
    require(checkRound(Number::real(x, 0)));
    require(checkRound(Number::whole(whole)));
    require(checkTextPassesFilter(rounded));
    if (std::isfinite(rounded.toDouble())) {
        require(checkReadsBack(rounded));
    }
    require(checkTextPassesFilter(Number::real(x, data[9] % 21)));
    require(checkTextPassesFilter(Number::whole(whole)));
    require(checkReadsBack(Number::whole(whole)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::u16string text = textOf(data, size);
    const std::size_t caret = (data[0] >> 1) * text.size() / 127;
    require(checkRead(text, u" \t\r\n", text));
    require(checkFilter(text, caret));
    require(checkReadAccuracy(decimalOf(data, size)));
    checkNumbers(data, size);
    return 0;
}
