#include "error_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::tk {

std::string htmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the ampersand of an entity just written is not escaped again:
    // "a<b" becomes "a&lt;b".
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string errorLogEntry(std::string_view dateTime, std::string_view message,
                          std::string_view callTrace) {
    return "<hr>\n<p><b>" + htmlEscape(dateTime) + "</b></p>\n<p>" + htmlEscape(message) +
           "</p>\n<pre>" + htmlEscape(callTrace) + "</pre>\n";
}

namespace {

// One write call, so that no other writer's entry lands inside this one.
bool writeWhole(int fd, const std::string& text) {
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// A new log appears with its head and first entry at once: it is written aside, then linked
// to its name, which fails when another program has created the log meanwhile.
bool createLog(const std::string& path, const std::string& text) {
    std::string aside = path + ".XXXXXX";
    const int fd = ::mkstemp(aside.data());
    if (fd < 0) {
        return false;
    }
    // mkstemp makes it private; the log gets what the user's mask gives a new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool written = writeWhole(fd, text) && ::fchmod(fd, 0666 & ~mask) == 0;
    ::close(fd);
    const bool linked = written && ::link(aside.c_str(), path.c_str()) == 0;
    ::unlink(aside.c_str());
    return linked;
}

bool appendTo(const std::string& path, const std::string& entry) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = writeWhole(fd, entry);
    return ::close(fd) == 0 && written;
}

} // namespace

bool appendErrorLog(const std::string& path, const std::string& entry,
                    std::string_view programName) {
    const std::string head = "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>" +
                             htmlEscape(programName) + " error log</title>\n";
    return appendTo(path, entry) || createLog(path, head + entry) || appendTo(path, entry);
}

} // namespace qv::tk
