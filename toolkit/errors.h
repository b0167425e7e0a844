#pragma once

// The toolkit's error handler: a fatal error is logged, shown, and ends the program.

#include <QString>
#include <functional>

namespace qv::tk {

// How the process ends and how a fatal error is shown. Tests replace both, so that a
// fatal path can be observed without losing the test process.
struct ProcessHooks {
    std::function<void(int code)> endProcess;
    std::function<void(const QString& title, const QString& text)> showError;
};
ProcessHooks& processHooks();

void endProcess(int code);

// Appends to the error log, shows "Program Error" and ends with exit code 0. Callers return
// right after it, since a test's hook may come back.
void fatal(const QString& message);

// Routes uncaught exceptions and Qt's fatal messages to fatal().
void installErrorHandler();

} // namespace qv::tk
