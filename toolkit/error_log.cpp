/*
 * Builds HTML log entries and appends them to a file. errorLogEntry escapes each of its texts,
 * while appendErrorLog writes the entry as given, so escaping must be done before that call.
 */
#include "toolkit/error_log.h"

#include <filesystem>
#include <fstream>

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

bool appendErrorLog(const std::string& path, const std::string& entry) {
    std::error_code ignored;
    // This must come before the open, which creates a missing file.
    const bool fresh = !std::filesystem::exists(path, ignored);
    std::ofstream log(path, std::ios::app | std::ios::binary);
    if (!log) {
        return false;
    }
    if (fresh) {
        log << "<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>Quorvane error log</title>\n";
    }
    log << entry;
    // Flushing brings a failed write to light before the stream's state is returned.
    log.flush();
    return static_cast<bool>(log);
}

} // namespace qv::tk
