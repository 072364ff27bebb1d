// What the engine-free trick models take from outside: a random source and a debug log, as
// plain functions, so the models know nothing of the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace parlour {

using Random = std::function<std::uint32_t()>;
using Log = std::function<void(const std::string&)>;

// printf-style formatting for the models' log lines.
std::string model_format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace parlour
