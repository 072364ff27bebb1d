// Finding a touch target again after the screen has moved on.
#include "engine/touch_target.h"

namespace engine {

std::optional<std::size_t> find_again(const TouchTargets& now, const TouchTarget& seen) {
    std::optional<std::size_t> found;
    float best = 0;
    const Vec2 was = seen.centre();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].words != seen.words) continue;
        const Vec2 c = now[i].centre();
        const float d = (c.x - was.x) * (c.x - was.x) + (c.y - was.y) * (c.y - was.y);
        if (!found || d < best) {
            found = i;
            best = d;
        }
    }
    return found;
}

}  // namespace engine
