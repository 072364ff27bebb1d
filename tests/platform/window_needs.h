// What the real-window tests share: where every test must run (CI), a missing display or
// xdotool fails the test instead of skipping it; and a helper command's output, bounded in time.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#ifdef PARLOUR_REQUIRE_DISPLAY
#define PARLOUR_NEEDS(condition, why) \
    if (!(condition)) FAIL() << why << " (the window tests must run here)"
#else
#define PARLOUR_NEEDS(condition, why) \
    if (!(condition)) GTEST_SKIP() << why
#endif

namespace platform_test {

// The standard output of a shell command (xdotool, xdpyinfo), given at most 10 s.
inline std::string run_command(const std::string& command) {
    std::string out;
    if (FILE* p = popen(("timeout 10 " + command + " 2>/dev/null").c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

}  // namespace platform_test
