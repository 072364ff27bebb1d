/*
 * Turns draws from the caller's random source into a permutation of 0 .. n-1, and separately
 * renders printf-style log lines into strings.
 */
#include "tricks/common/exchange_shuffle.h"

#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <utility>

namespace parlour {

std::vector<int> exchange_shuffle(int n, const Random& random) {
    std::vector<int> a(n > 0 ? static_cast<std::size_t>(n) : 0);
    for (int i = 0; i < n; ++i) a[static_cast<std::size_t>(i)] = i;
    for (int i = n - 1; i >= 1; --i) {
        std::uint32_t v = random();
        auto r = static_cast<std::size_t>(v % static_cast<std::uint32_t>(i + 1));
        std::swap(a[static_cast<std::size_t>(i)], a[r]);
    }
    return a;
}

std::string model_format(const char* fmt, ...) {
    char buf[256];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    if (n < 0) return {};
    // vsnprintf returns the length of the whole text, so the min cuts a longer line to the 255
    // characters buf holds.
    return std::string(buf, static_cast<std::size_t>(std::min<int>(n, sizeof buf - 1)));
}

}  // namespace parlour
