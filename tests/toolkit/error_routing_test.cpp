// Qt's fatal messages and uncaught exceptions reach the error handler: a child process ends
// through it with exit status 0, its message on stderr and an entry in its error log.

#include "error_log.h"
#include "scratch_dir.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The name becomes the test's suffix, while how and message go to the child as its arguments. The
// message is also what the test looks for on stderr and in the log.
struct Ending {
    const char* name;
    const char* how;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw struct.
void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

struct Outcome {
    // On Linux -1 does not decode as a normal exit, so a failed pipe fails the test's first
    // assertion.
    int status = -1;
    std::string stderrText;
};

// Runs the child in the directory, its stderr collected through a pipe.
Outcome runChild(const std::filesystem::path& dir, const Ending& ending) {
    int err[2];
    if (pipe(err) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        // Once stderr points at the pipe, both original descriptors are closed, leaving stderr as
        // the child's only hold on it.
        dup2(err[1], STDERR_FILENO);
        close(err[0]);
        close(err[1]);
        if (chdir(dir.c_str()) == 0) {
            execl(QV_FATAL_CHILD, QV_FATAL_CHILD, ending.how, ending.message, nullptr);
        }
        // Reached only if the directory change or the exec failed; 127 cannot be mistaken for the
        // expected 0.
        _exit(127);
    }
    // With the parent's write end still open, the loop below would never see the end of the
    // stream.
    close(err[1]);
    Outcome outcome;
    char buffer[4096];
    // The pipe is drained before waiting: a child that filled it would block on its write and
    // never exit.
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) {
        outcome.stderrText.append(buffer, static_cast<std::size_t>(n));
    }
    close(err[0]);
    waitpid(pid, &outcome.status, 0);
    return outcome;
}

class ErrorRoutingTest : public qv::tktest::ScratchDirTest,
                         public testing::WithParamInterface<Ending> {};

TEST_P(ErrorRoutingTest, EndsThroughTheHandler) {
    const Ending& ending = GetParam();
    const Outcome outcome = runChild(dir_, ending);
    // The exit status has a meaning only after a normal exit, hence an assertion before the
    // comparison.
    ASSERT_TRUE(WIFEXITED(outcome.status)) << "ended by a signal\n" << outcome.stderrText;
    EXPECT_EQ(WEXITSTATUS(outcome.status), 0) << outcome.stderrText;
    const std::string shown = std::string("fatal child: Program Error\n") + ending.message + "\n\n";
    // Only the beginning is compared; what follows the blank line is left open.
    EXPECT_EQ(outcome.stderrText.substr(0, shown.size()), shown) << outcome.stderrText;
    const std::string log = contents(dir_ / qv::tk::ERROR_LOG_FILE);
    EXPECT_NE(log.find("<title>fatal child error log</title>"), std::string::npos) << log;
    // The log holds the message as HTML, so the search uses its escaped form.
    EXPECT_NE(log.find("<p>" + qv::tk::htmlEscape(ending.message) + "</p>"), std::string::npos)
        << log;
}

// The names become parts of test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Endings, ErrorRoutingTest,
    testing::Values(Ending{"QtFatalMessage", "qfatal", "the display is gone"},
                    Ending{"UncaughtStdException", "throw", "index 7 out of range"},
                    Ending{"UncaughtOtherException", "throw-other", "Unknown exception"},
                    Ending{"TerminateWithoutException", "terminate", "Program terminated"}),
    [](const testing::TestParamInfo<Ending>& row) { return std::string(row.param.name); });

} // namespace
