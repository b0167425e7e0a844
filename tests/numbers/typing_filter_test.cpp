/*
 * Checks which characters typingFilter keeps and where it leaves the caret. One test filters a
 * finished text once and then filters the result again; the other builds a text key by key through
 * typedInTurn, so each step starts from the text and caret of the one before.
 */
#include "numbers/typing_filter.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace qv::num {

// This stays outside the unnamed namespace because googletest finds it by argument-dependent
// lookup, which does not search there.
void PrintTo(const Filtered& f, std::ostream* os) {
    *os << ::testing::PrintToString(f.text) << " caret " << f.caret;
}

namespace {

struct FilterRow {
    const char* name;
    std::u16string text;
    // Counted in UTF-16 units.
    std::size_t caret;
    Filtered expected;
};

// Each row is the text right after one edit, with the caret where the edit left it.
TEST(TypingFilter, KeepsWhatAValueBoxMayHold) {
    // The caret goes back by one for each character dropped, even one behind it: "3-5" with caret
    // 1 loses the minus and ends at 0. A surrogate pair counts as one character, and the result
    // stays between 0 and the length of the new text. A minus survives only at the start or after
    // blanks; after a tab it is dropped together with the tab.
    const std::vector<FilterRow> rows = {
        {"letter typed in the middle: 1a2 caret 2 -> 12 caret 1", u"1a2", 2, {u"12", 1}},
        {"letter typed at the start: a12 caret 1 -> 12 caret 0", u"a12", 1, {u"12", 0}},
        {"letter typed at the end: 12a caret 3 -> 12 caret 2", u"12a", 3, {u"12", 2}},
        {"two letters pasted: 1ab2 caret 3 -> 12 caret 2", u"1ab2", 3, {u"12", 2}},
        {"selection replaced by a letter: x caret 1 -> empty", u"x", 1, {u"", 0}},
        {"pasted ' -5' caret 3 -> -5 caret 2", u" -5", 3, {u"-5", 2}},
        {"blanks before the minus: '  -5' caret 4 -> -5 caret 2", u"  -5", 4, {u"-5", 2}},
        {"tab is no blank: tab -5 caret 3 -> 5 caret 1", u"\t-5", 3, {u"5", 1}},
        {"point typed before 1.5: .1.5 caret 1 -> .15 caret 0", u".1.5", 1, {u".15", 0}},
        {"digit typed before -5: 3-5 caret 1 -> 35 caret 0", u"3-5", 1, {u"35", 0}},
        {"minus after a digit: 5-", u"5-", 2, {u"5", 1}},
        {"plus sign: +5 caret 1 -> 5 caret 0", u"+5", 1, {u"5", 0}},
        {"1,5.5 stays", u"1,5.5", 5, {u"1,5.5", 5}},
        {"commas before the point stay: 1,000,000.5", u"1,000,000.5", 3, {u"1,000,000.5", 3}},
        {"comma after the point: 1.5, caret 4 -> 1.5 caret 3", u"1.5,", 4, {u"1.5", 3}},
        {"comma after the point inside: 1.5,0 caret 4 -> 1.50 caret 3", u"1.5,0", 4, {u"1.50", 3}},
        {"asterisks caret 8 -> empty", u"********", 8, {u"", 0}},
        {"asterisks caret 0 -> empty", u"********", 0, {u"", 0}},
        {"written -0.50 stays", u"-0.50", 0, {u"-0.50", 0}},
        {"caret past the end goes to the end", u"12", 9, {u"12", 2}},
        {"Arabic-Indic digit dropped: 1 U+0662 caret 2 -> 1 caret 1", u"1\u0662", 2, {u"1", 1}},
        {"full-width digit dropped: U+FF11 2 caret 1 -> 2 caret 0", u"\uFF112", 1, {u"2", 0}},
        {"superscript two dropped: 3 U+00B2 caret 2 -> 3 caret 1", u"3\u00B2", 2, {u"3", 1}},
        {"surrogate pair dropped whole, caret back one: 1 U+1D7CE 2 caret 3 -> 12 caret 2",
         u"1\U0001D7CE2",
         3,
         {u"12", 2}},
    };
    for (const FilterRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Filtered once = typingFilter(row.text, row.caret);
        EXPECT_EQ(once, row.expected);
        // The filter runs again on its own rewrite, which must change nothing.
        EXPECT_EQ(typingFilter(once.text, once.caret), once);
    }
}

// Types each key at the caret of a box that starts empty, filtering after every key.
Filtered typedInTurn(std::u16string_view keys) {
    Filtered box;
    for (const char16_t key : keys) {
        box.text.insert(box.caret, 1, key);
        // The caret moves past the new key before filtering, and a dropped key takes it back. With
        // "5" and caret 1, typing "-" gives "5-" with caret 2, then "5" with caret 1 again.
        box = typingFilter(box.text, box.caret + 1);
    }
    return box;
}

struct TypingRow {
    const char* name;
    std::u16string keys;
    std::u16string expected;
};

// A rejected key is skipped and typing goes on, so "1.2.3" ends as 1.23, whereas read() would stop
// at the second point and give 1.2.
TEST(TypingFilter, KeysTypedInTurn) {
    const std::vector<TypingRow> rows = {
        {"1 e 5 -> 15", u"1e5", u"15"},
        {"1 . 2 . 3 -> 1.23", u"1.2.3", u"1.23"},
        {"- into an empty box -> -", u"-", u"-"},
        {"- - -> -", u"--", u"-"},
        {"5 - -> 5", u"5-", u"5"},
        {"- 5 . 2 5 -> -5.25", u"-5.25", u"-5.25"},
        {"1 , 5 . 5 , -> 1,5.5", u"1,5.5,", u"1,5.5"},
        {"blank 1 -> 1", u" 1", u"1"},
    };
    for (const TypingRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(typedInTurn(row.keys), (Filtered{row.expected, row.expected.size()}));
    }
}

} // namespace
} // namespace qv::num
