/*
 * Leads fatal conditions through one sequence: trace, log entry, error box, process end. Uncaught
 * exceptions arrive by the terminate handler and Qt's fatal messages by the message handler, and
 * both call fatal(). If the hooks return, so does fatal(), but the two handlers then exit
 * regardless.
 */
#include "toolkit/errors.h"

#include "toolkit/call_trace.h"
#include "toolkit/error_log.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace qv::tk {

namespace {

[[noreturn]] void exitNow(int code) {
    // Nothing registered with atexit or a static destructor may run or delay the end.
    std::fflush(nullptr);
    std::_Exit(code);
}

void showProgramError(const QString& title, const QString& text) {
    // A message box needs an application object, so an error before it exists goes to stderr.
    if (qApp == nullptr) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(title), qPrintable(text));
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

// Rethrows the current exception to learn its type. With none in flight, the bare throw would
// itself call terminate, so onTerminate tests for one first.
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
    exitNow(0);
}

QtMessageHandler previousHandler = nullptr;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        fatal(message);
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
    static bool reporting = false;
    // An error raised while another is being reported, for instance from the box's event loop,
    // ends the process directly instead of recursing.
    if (reporting) {
        exitNow(0);
    }
    reporting = true;
    const std::string trace = callTrace(1);
    const QString when =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    appendErrorLog(ERROR_LOG_FILE, errorLogEntry(when.toStdString(), message.toStdString(), trace));
    processHooks().showError(QStringLiteral("Program Error"),
                             message + QStringLiteral("\n\n") + QString::fromStdString(trace));
    // Cleared before the end because a test's hook may return, and the next error must not be
    // taken for a nested one.
    reporting = false;
    endProcess(0);
}

void installErrorHandler() {
    std::set_terminate(onTerminate);
    previousHandler = qInstallMessageHandler(onQtMessage);
}

} // namespace qv::tk
