// The descending exchange shuffle the three tricks share.
#pragma once

#include <vector>

#include "tricks/common/model_hooks.h"

namespace parlour {

// Fills 0 .. n-1, then for i from n - 1 down to 1 takes one value v and exchanges entries i and
// v mod (i + 1) (unsigned remainder, no retry): n - 1 draws in all.
std::vector<int> exchange_shuffle(int n, const Random& random);

}  // namespace parlour
