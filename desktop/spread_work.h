// Independent pieces of work spread over the processors this process may run on: the calling
// thread and up to kMaxHelpers more each take the next piece until none is left.
#pragma once

#include <cstddef>
#include <functional>

namespace desktop {

inline constexpr unsigned kMaxHelpers = 7;

// Runs work(i) once for every i below count, in no set order, and returns when all are done.
void spread_over_processors(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace desktop
