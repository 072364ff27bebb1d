// stderr host messages and debug log.
#include "desktop/stderr_services.h"

#include <cstdio>

namespace desktop {

// Messages go through a replaceable handler, whose default flushes at once; log lines check a flag
// first.
StderrHostMessages::StderrHostMessages()
    : handler_([](const std::string& text) {
          std::fprintf(stderr, "open-URL: %s\n", text.c_str());
          std::fflush(stderr);
      }) {}

void StderrHostMessages::open_url(const std::string& text) {
    // Calling an empty std::function would throw.
    if (handler_) handler_(text);
}

void StderrLog::write(const std::string& line) {
    if (enabled_) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace desktop
