// What needs no display: the form a contact link takes, and the error log's entries.

#include "app/contact_link.h"
#include "toolkit/error_log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

namespace {

// Checks text results that need no window: what a contact link hands on, and what the error log
// stores. The link rows run through one parameterised test that compares each result with the
// expected string. Escaping and the layout of an entry are checked on returned strings, while the
// append tests write real files in a temporary directory that the fixture makes before each test
// and removes after it.
struct LinkCase {
    const char* name;
    const char* target;
    const char* opened;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LinkCase. Without it a failing row would be printed as raw bytes.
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

TEST(HtmlEscape, EscapesMarkupAndQuotesOnly) {
    EXPECT_EQ(qv::tk::htmlEscape("plain text 1.5"), "plain text 1.5");
    EXPECT_EQ(qv::tk::htmlEscape("<a href=\"x\">&'</a>"),
              "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;");
    // An ampersand is escaped even where it already starts an entity, so escaping a text twice
    // changes it again.
    EXPECT_EQ(qv::tk::htmlEscape("&amp;"), "&amp;amp;");
    EXPECT_EQ(qv::tk::htmlEscape("\xc3\xa9"), "\xc3\xa9");
}

TEST(ErrorLogEntry, HoldsTimeMessageAndTraceInOrderEscaped) {
    const std::string entry =
        qv::tk::errorLogEntry("2026-01-02 03:04:05", "bad <name>", "f()\ng<int>()\n");
    const auto time = entry.find("2026-01-02 03:04:05");
    const auto message = entry.find("bad &lt;name&gt;");
    // The searched text stops before the last newline, so the test leaves open how the entry ends
    // its trace.
    const auto trace = entry.find("f()\ng&lt;int&gt;()");
    // These must be fatal and come before the order checks: npos is the largest size value, so a
    // missing trace would otherwise pass as "after the message".
    ASSERT_NE(time, std::string::npos);
    ASSERT_NE(message, std::string::npos);
    ASSERT_NE(trace, std::string::npos);
    EXPECT_LT(time, message);
    EXPECT_LT(message, trace);
    EXPECT_EQ(entry.find("<name>"), std::string::npos);
}

class AppendErrorLogTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string that
        // ends in them.
        std::string pattern = (std::filesystem::temp_directory_path() / "qv_error_log_XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Reads in binary so that the bytes compare exactly; a file that cannot be opened gives an
    // empty string.
    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::filesystem::path dir_;
};

TEST_F(AppendErrorLogTest, CreatesTheLogThenAppends) {
    const std::string path = (dir_ / "ErrorLog.Htm").string();
    ASSERT_TRUE(qv::tk::appendErrorLog(path, "<p>first</p>\n"));
    const std::string once = contents(path);
    EXPECT_NE(once.find("<p>first</p>"), std::string::npos);

    ASSERT_TRUE(qv::tk::appendErrorLog(path, "<p>second</p>\n"));
    const std::string twice = contents(path);
    EXPECT_EQ(twice, once + "<p>second</p>\n");
}

TEST_F(AppendErrorLogTest, KeepsWhatAnExistingLogHolds) {
    const std::filesystem::path path = dir_ / "ErrorLog.Htm";
    // The unnamed stream closes at the end of this statement, so the old bytes are in the file
    // before the append.
    std::ofstream(path, std::ios::binary) << "earlier run\n";
    ASSERT_TRUE(qv::tk::appendErrorLog(path.string(), "<p>now</p>\n"));
    EXPECT_EQ(contents(path), "earlier run\n<p>now</p>\n");
}

TEST_F(AppendErrorLogTest, ReportsALogThatCannotBeWritten) {
    // Tests run as root, where permission bits stop nothing; a directory in the way does.
    const std::filesystem::path path = dir_ / "ErrorLog.Htm";
    std::filesystem::create_directory(path);
    EXPECT_FALSE(qv::tk::appendErrorLog(path.string(), "<p>lost</p>\n"));
    EXPECT_FALSE(qv::tk::appendErrorLog((dir_ / "missing" / "ErrorLog.Htm").string(), "x"));
}

} // namespace
