#pragma once

// The HTML error log's entries. No Qt here: what lands in the log is tested on its own.

#include <string>
#include <string_view>

namespace qv::tk {

inline constexpr const char* ERROR_LOG_FILE = "ErrorLog.Htm";

std::string htmlEscape(std::string_view text);
std::string errorLogEntry(std::string_view dateTime, std::string_view message,
                          std::string_view callTrace);
// Creates the log with its head, titled with the program's name, when absent. Programs that
// write at the same time each add one whole entry, and the log gets one head. Returns false
// when it cannot be written.
bool appendErrorLog(const std::string& path, const std::string& entry,
                    std::string_view programName);

} // namespace qv::tk
