// printf-style text building: labels' numbers and debug-log lines.
#include "engine/format.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/services.h"

namespace engine {

namespace {
// Both public functions gather their variadic arguments into a va_list and share vformat, which
// calls vsnprintf twice: once to measure, once to fill a buffer of that size.
std::string vformat(const char* fmt, va_list args) {
    if (!fmt) return {};
    va_list copy;
    // The measuring pass uses up the list it is given, so it gets a copy and args stays fresh for
    // the second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    return std::string(buf.data(), static_cast<std::size_t>(n));
}
}  // namespace

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string s = vformat(fmt, args);
    va_end(args);
    return s;
}

void log_line(DebugLog* log, const char* fmt, ...) {
    if (!log) return;
    va_list args;
    va_start(args, fmt);
    std::string s = vformat(fmt, args);
    va_end(args);
    log->write(s);
}

}  // namespace engine
