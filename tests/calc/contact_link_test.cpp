// The form a contact link hands to the desktop.

#include "app/contact_link.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// name becomes the suffix of the generated test name, so it must be unique among the rows and hold
// only letters, digits and underscores; target goes in and opened is the text expected back.
struct LinkCase {
    const char* name;
    const char* target;
    const char* opened;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LinkCase; without it a failing row is printed as raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << '"' << c.target << '"';
}

class ShellTargetTest : public testing::TestWithParam<LinkCase> {};

TEST_P(ShellTargetTest, OpensTheFormChosenByTheFirstSevenCharacters) {
    EXPECT_EQ(qv::app::shellTarget(GetParam().target), GetParam().opened);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, ShellTargetTest, testing::Values(
    LinkCase{"contact_address_mail", "quorvane@example.org", "mailto:quorvane@example.org"},
    LinkCase{"contact_web_unchanged", "http://example.org/vesk", "http://example.org/vesk"},
    LinkCase{"upper_case_http_web", "HTTP://x", "HTTP://x"},
    LinkCase{"mixed_case_http_web", "hTtP://Example.ORG", "hTtP://Example.ORG"},
    LinkCase{"bare_http_scheme_web", "http://", "http://"},
    LinkCase{"short_address_mail", "a@b", "mailto:a@b"},
    LinkCase{"six_characters_mail", "http:/", "mailto:http:/"},
    LinkCase{"empty_mail", "", "mailto:"},
    LinkCase{"www_mail", "www.example.org", "mailto:www.example.org"},
    LinkCase{"https_mail", "https://example.org", "mailto:https://example.org"},
    LinkCase{"mailto_scheme_mail", "mailto:x", "mailto:mailto:x"},
    LinkCase{"blank_before_http_mail", " http://x", "mailto: http://x"}),
    [](const testing::TestParamInfo<LinkCase>& row) { return std::string(row.param.name); });
// clang-format on

} // namespace
