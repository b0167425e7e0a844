#pragma once

// What a numeric value box keeps of its text after every change.

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::num {

struct Filtered {
    std::u16string text;
    std::size_t caret = 0;
    bool operator==(const Filtered&) const = default;
};

// caret: the end of the selection, in UTF-16 units. The returned caret lies within the text.
Filtered typingFilter(std::u16string_view text, std::size_t caret);

} // namespace qv::num
