// printf-style text building, for labels ("%d") and debug-log lines.
#pragma once

#include <string>

namespace engine {

// Builds a string from a printf format and its arguments.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

class DebugLog;
// Formats and writes one debug-log line; does nothing when log is null.
void log_line(DebugLog* log, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

}  // namespace engine
