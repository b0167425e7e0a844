/*
 * Funnels uncaught exceptions, Qt's fatal messages and direct calls into fatal(), which logs the
 * message with a call trace, shows it and ends the process. The log comes first, so the entry is
 * written even if the box is never closed. Showing and ending go through processHooks(), so both
 * can be replaced; exitNow is the direct way out where control must not come back. The display
 * state set by setDisplay chooses between a box and stderr, and turns a fatal Qt message during
 * connecting into a short exit with code 1.
 */
#include "errors.h"

#include "call_trace.h"
#include "error_log.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace qv::tk {

namespace {

const char* program = "toolkit";
Display display = Display::None;

[[noreturn]] void exitNow(int code) {
    // Nothing registered with atexit or a static destructor may run or delay the end.
    std::fflush(nullptr);
    // _Exit need not write out buffered C streams, hence the flush before it.
    std::_Exit(code);
}

void printProgramError(const QString& title, const QString& text) {
    std::fprintf(stderr, "%s: %s\n%s\n", program, qPrintable(title), qPrintable(text));
}

// Whatever goes wrong in showing the box, the message still reaches the user.
void showProgramError(const QString& title, const QString& text) {
    if (display != Display::Open) {
        printProgramError(title, text);
        return;
    }
    try {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
        box.exec();
    } catch (...) {
        printProgramError(title, text);
    }
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The display the platform was asked for, as the user would name it.
std::string displayTried() {
    // Only the part before a colon names the platform: "xcb:option" gives "xcb", and a value
    // without a colon is taken whole.
    const std::string chosen = environment("QT_QPA_PLATFORM");
    const std::string platform = chosen.substr(0, chosen.find(':'));
    if (platform.empty() || platform == "xcb") {
        const std::string x11 = environment("DISPLAY");
        return x11.empty() ? "(DISPLAY is not set)" : "\"" + x11 + "\"";
    }
    if (platform.starts_with("wayland")) {
        const std::string wayland = environment("WAYLAND_DISPLAY");
        // Wayland clients use the socket name wayland-0 when the variable is not set, so that is
        // the name reported.
        return "\"" + (wayland.empty() ? std::string("wayland-0") : wayland) +
               "\" (Qt platform \"" + platform + "\")";
    }
    return "(Qt platform \"" + platform + "\")";
}

// Not a program error: nothing to log or show, since no window can be shown at all.
[[noreturn]] void cannotOpenDisplay() {
    std::fprintf(stderr, "%s: cannot open the display %s\n", program, displayTried().c_str());
    exitNow(1);
}

// Call only while an exception is current: a bare throw without one would call terminate.
QString currentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

void onTerminate() {
    fatal(std::current_exception() ? currentExceptionMessage()
                                   : QStringLiteral("Program terminated"));
    // A terminate handler must not return, but fatal() does when a replaced hook comes back.
    exitNow(0);
}

QtMessageHandler previousHandler = nullptr;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        if (display == Display::Connecting) {
            cannotOpenDisplay();
        }
        fatal(message);
        // Qt aborts the process once the handler of a fatal message returns, so this ends it
        // first.
        exitNow(0);
    }
    previousHandler(type, context, message);
}

} // namespace

ProcessHooks& processHooks() {
    static ProcessHooks hooks{exitNow, showProgramError};
    return hooks;
}

void endProcess(int code) {
    processHooks().endProcess(code);
}

void fatal(const QString& message) {
    // An error raised while another is being reported, for instance by building the box, ends the
    // process at once instead of reporting without end.
    static bool reporting = false;
    if (reporting) {
        exitNow(0);
    }
    reporting = true;
    const std::string trace = callTrace(1);
    const QString when =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    appendErrorLog(ERROR_LOG_FILE, errorLogEntry(when.toStdString(), message.toStdString(), trace),
                   program);
    processHooks().showError(QStringLiteral("Program Error"),
                             message + QStringLiteral("\n\n") + QString::fromStdString(trace));
    // Cleared before the end hook runs, so that if the hook returns, a later error is reported in
    // full.
    reporting = false;
    endProcess(0);
}

void installErrorHandler(const char* programName) {
    // Only the pointer is kept, so the string must stay valid until the process ends.
    program = programName;
    std::set_terminate(onTerminate);
    previousHandler = qInstallMessageHandler(onQtMessage);
}

void setDisplay(Display now) {
    display = now;
}

} // namespace qv::tk
