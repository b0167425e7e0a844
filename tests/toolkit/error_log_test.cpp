// The error log's entries and how they land in the file.

#include "error_log.h"
#include "scratch_dir.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(HtmlEscape, EscapesMarkupAndQuotesOnly) {
    EXPECT_EQ(qv::tk::htmlEscape("plain text 1.5"), "plain text 1.5");
    EXPECT_EQ(qv::tk::htmlEscape("<a href=\"x\">&'</a>"),
              "&lt;a href=&quot;x&quot;&gt;&amp;&#39;&lt;/a&gt;");
    // Text that already looks escaped is escaped again, so a reader sees exactly what was passed
    // in.
    EXPECT_EQ(qv::tk::htmlEscape("&amp;"), "&amp;amp;");
    // The two UTF-8 bytes of one accented letter pass through untouched.
    EXPECT_EQ(qv::tk::htmlEscape("\xc3\xa9"), "\xc3\xa9");
}

TEST(ErrorLogEntry, HoldsTimeMessageAndTraceInOrderEscaped) {
    const std::string entry =
        qv::tk::errorLogEntry("2026-01-02 03:04:05", "bad <name>", "f()\ng<int>()\n");
    const auto time = entry.find("2026-01-02 03:04:05");
    const auto message = entry.find("bad &lt;name&gt;");
    const auto trace = entry.find("f()\ng&lt;int&gt;()");
    ASSERT_NE(time, std::string::npos);
    ASSERT_NE(message, std::string::npos);
    ASSERT_NE(trace, std::string::npos);
    EXPECT_LT(time, message);
    EXPECT_LT(message, trace);
    // Finding the escaped form is not enough: the raw one must be absent from the whole entry.
    EXPECT_EQ(entry.find("<name>"), std::string::npos);
}

using AppendErrorLogTest = qv::tktest::ScratchDirTest;

TEST_F(AppendErrorLogTest, CreatesTheLogThenAppends) {
    const std::string path = (dir_ / "ErrorLog.Htm").string();
    ASSERT_TRUE(qv::tk::appendErrorLog(path, "<p>first</p>\n", "prog"));
    const std::string once = contents(path);
    EXPECT_NE(once.find("<p>first</p>"), std::string::npos);

    ASSERT_TRUE(qv::tk::appendErrorLog(path, "<p>second</p>\n", "prog"));
    const std::string twice = contents(path);
    // The exact comparison shows that a second append adds its entry alone, with no second head.
    EXPECT_EQ(twice, once + "<p>second</p>\n");
}

// Writers that all find no log: one head, then every entry whole. Started together through a
// pipe, so that their first writes meet.
TEST_F(AppendErrorLogTest, WritersAtOnceGiveOneHeadAndWholeEntries) {
    constexpr int writers = 16;
    const std::string path = (dir_ / "ErrorLog.Htm").string();
    const std::string entry = "<p>" + std::string(2000, 'x') + "</p>\n";
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    for (int i = 0; i < writers; ++i) {
        // Each child inherits both ends of the pipe and runs only this block.
        if (fork() == 0) {
            char byte = 0;
            // A child that kept its own write end open would never see the end of the pipe and
            // would wait forever.
            close(go[1]);
            // Nothing is ever written. The read blocks until the last write end is closed and then
            // returns 0, which is the starting signal.
            const bool ready = read(go[0], &byte, 1) == 0;
            // _exit ends the child without the parent's exit handlers or buffered output, and
            // keeps it from running on into the rest of the test. Exit status 0 stands for a
            // successful append.
            _exit(ready && qv::tk::appendErrorLog(path, entry, "a <b>") ? 0 : 1);
        }
    }
    close(go[0]);
    // Closing the parent's write end releases the waiting children together.
    close(go[1]);
    for (int i = 0; i < writers; ++i) {
        int status = 0;
        // Children are reaped in whatever order they end; only the status of each matters.
        wait(&status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string log = contents(path);
    const std::string head = "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n"
                             "<title>a &lt;b&gt; error log</title>\n";
    // All entries are identical, so the expected text does not depend on which writer came first:
    // one head, then 16 entries. A lost, split or interleaved entry breaks the equality.
    std::string expected = head;
    for (int i = 0; i < writers; ++i) {
        expected += entry;
    }
    EXPECT_EQ(log, expected);
    // The directory may hold the log alone, so a helper file left by any writer fails the test.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing is left beside the log";
}

TEST_F(AppendErrorLogTest, KeepsWhatAnExistingLogHolds) {
    const std::filesystem::path path = dir_ / "ErrorLog.Htm";
    // The temporary stream is destroyed at the end of this statement, so its text is flushed and
    // the file closed before the append.
    std::ofstream(path, std::ios::binary) << "earlier run\n";
    ASSERT_TRUE(qv::tk::appendErrorLog(path.string(), "<p>now</p>\n", "prog"));
    // No head is added to a log that already has content.
    EXPECT_EQ(contents(path), "earlier run\n<p>now</p>\n");
}

TEST_F(AppendErrorLogTest, ReportsALogThatCannotBeWritten) {
    // Tests run as root, where permission bits stop nothing; a directory in the way does.
    const std::filesystem::path path = dir_ / "ErrorLog.Htm";
    // A directory cannot be opened for writing as a file, not even by root.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(qv::tk::appendErrorLog(path.string(), "<p>lost</p>\n", "prog"));
    // The second path fails because its parent directory does not exist, and appending must not
    // create it.
    EXPECT_FALSE(qv::tk::appendErrorLog((dir_ / "missing" / "ErrorLog.Htm").string(), "x", "prog"));
}

} // namespace
