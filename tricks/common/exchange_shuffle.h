// The descending exchange shuffle the three tricks share, and the model-side hooks for the
// random source and the debug log (the models know nothing of the engine).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace parlour {

using Random = std::function<std::uint32_t()>;
using Log = std::function<void(const std::string&)>;

// Fills 0 .. n-1, then for i from n - 1 down to 1 takes one value v and exchanges entries i and
// v mod (i + 1) (unsigned remainder, no retry): n - 1 draws in all.
std::vector<int> exchange_shuffle(int n, const Random& random);

// printf-style formatting for the models' log lines.
std::string model_format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace parlour
