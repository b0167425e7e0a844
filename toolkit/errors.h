#pragma once

// The toolkit's error handler: a fatal error is logged, shown, and ends the program.

#include "toolkit/process_hooks.h"

#include <QString>

namespace qv::tk {

void endProcess(int code);

// Appends to the error log, shows "Program Error" and ends with exit code 0. Callers return
// right after it, since a test's hook may come back.
void fatal(const QString& message);

// Routes uncaught exceptions and Qt's fatal messages to fatal(). The name heads the log and
// what goes to stderr.
void installErrorHandler(const char* programName);

// Where the display stands decides what a fatal message means and where it can be shown.
enum class Display {
    None,       // no application object: an error box cannot be built
    Connecting, // a fatal message now means this machine cannot show a window at all
    Open,
};
void setDisplay(Display display);

} // namespace qv::tk
