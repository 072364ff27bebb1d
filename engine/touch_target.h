// A live touch target of the running screen, as the hosts' reach layer reads it: where a touch
// presses it (its box in scene coordinates: design units, origin bottom left), the words it
// shows and, for an answer button, the number of its answer. Plain data, nothing of the tree:
// a host may keep it, compare it and hand it on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct TouchTarget {
    Rect box;
    std::string words;  // "Play", "ROW 2", "The Grid Trick", "3"
    int number = 0;     // 1.. for an answer button (a row, a column); 0 for any other

    // Where a key press touches it: a touch there takes exactly the path of a player's touch.
    Vec2 centre() const { return {box.x + box.width / 2, box.y + box.height / 2}; }
    friend bool operator==(const TouchTarget& a, const TouchTarget& b) {
        return a.box.x == b.box.x && a.box.y == b.box.y && a.box.width == b.box.width &&
               a.box.height == b.box.height && a.words == b.words && a.number == b.number;
    }
};

// In reading order.
using TouchTargets = std::vector<TouchTarget>;

// Where the target seen a moment ago is in `now`: the one with the same words (the nearest to
// where it was seen, when several have them), or none when it has gone.
std::optional<std::size_t> find_again(const TouchTargets& now, const TouchTarget& seen);

}  // namespace engine
