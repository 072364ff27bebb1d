// Where the rest of a node's running actions may take it: the ranges its position, x scale
// and y scale may still pass through, whether it may turn, and the time until the first
// instant effect (show, hide, a callback), which may change anything. Starting from the node
// as it stands, each action widens the ranges with every value it may still set (from any
// start a step later in a sequence may find). A host that knows nothing it shows can change
// for a while may sleep for that while (Director::still_seconds).
#pragma once

#include <algorithm>
#include <limits>

#include "engine/geometry.h"

namespace engine {

struct Span {
    float lo = 0, hi = 0;
    void take(float v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

struct Reach {
    Span x, y;    // position
    Span sx, sy;  // scale
    bool turns = false;
    bool bounded = true;  // false: no bound is known, anything may happen
    double instant_in = std::numeric_limits<double>::infinity();  // seconds from now

    void take_instant(double at) { instant_in = std::min(instant_in, at); }
    // The ranges as a box of four corners, for an action that goes from any of them.
    bool same_ranges(const Reach& o) const {
        return x.lo == o.x.lo && x.hi == o.x.hi && y.lo == o.y.lo && y.hi == o.y.hi &&
               sx.lo == o.sx.lo && sx.hi == o.sx.hi && sy.lo == o.sy.lo && sy.hi == o.sy.hi &&
               turns == o.turns && bounded == o.bounded;
    }
};

// The largest value the back-out curve reaches (at u = -2s / (3(s + 1))), with a margin for
// float rounding: an eased step may overshoot its end by this much of its way.
inline constexpr float kBackOutPeak = 1.1f + 1e-3f;

}  // namespace engine
