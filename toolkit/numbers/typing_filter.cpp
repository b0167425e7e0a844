/*
 * Reduces a text to the characters a typed number may hold, judging each by its kind, its place
 * and whether a point was kept before it, and moves the caret to match.
 */
#include "numbers/typing_filter.h"

#include "characters.h"

#include <algorithm>

namespace qv::num {

namespace {

bool keeps(char16_t c, bool atFirstNonBlank, bool pointKept) {
    if (isDigit(c)) {
        return true;
    }
    if (c == u'-') {
        return atFirstNonBlank;
    }
    return (c == u'.' || c == u',') && !pointKept;
}

} // namespace

Filtered typingFilter(std::u16string_view text, std::size_t caret) {
    const std::size_t firstNonBlank = text.find_first_not_of(u' ');
    Filtered out;
    bool pointKept = false;
    bool dropped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (keeps(c, i == firstNonBlank, pointKept)) {
            out.text.push_back(c);
            pointKept = pointKept || c == u'.';
        } else {
            dropped = true;
        }
    }
    // However much was dropped, the caret goes back one place only.
    if (dropped && caret > 0) {
        --caret;
    }
    // The clamp covers several drops at once: "12ab" with the caret at 4 steps back to 3, then
    // lands at 2, the end of "12".
    out.caret = std::min(caret, out.text.size());
    return out;
}

} // namespace qv::num
