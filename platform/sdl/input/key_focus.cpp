// The keyboard focus: finding the focused target again, stepping, pressing, answering.
#include "platform/sdl/input/key_focus.h"

#include <cstdlib>

namespace platform {

// Keeps one focused target across lists that may differ from call to call by looking it up again
// each time. index_in finds it by its remembered words, number and place; move, to_press and ring
// start from that answer, while answer searches by number alone. The remembered target is set in
// focus, so a lookup leaves the memory as it was. Hiding the ring does not forget the target.
int KeyFocus::index_in(const engine::TouchTargets& targets) const {
    if (index_ < 0) return -1;
    int best = -1;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        const engine::TouchTarget& t = targets[static_cast<std::size_t>(i)];
        if (t.words != words_ || t.number != number_) continue;
        // The strict comparison leaves a tie with the earlier target: remembered at 3, with
        // matches at 2 and 4, it picks 2.
        if (best < 0 || std::abs(i - index_) < std::abs(best - index_)) best = i;
    }
    return best;
}

void KeyFocus::focus(const engine::TouchTargets& targets, int index) {
    if (index < 0 || index >= static_cast<int>(targets.size())) {
        shown_ = false;
        return;
    }
    const engine::TouchTarget& t = targets[static_cast<std::size_t>(index)];
    words_ = t.words;
    number_ = t.number;
    index_ = index;
    shown_ = true;
}

void KeyFocus::move(const engine::TouchTargets& targets, int step) {
    const int n = static_cast<int>(targets.size());
    if (n == 0) return;
    const int at = index_in(targets);
    int next = 0;
    // Adding n again keeps a step back from going negative: at 0, step -1 and n 5 give (-1 % 5 +
    // 5) % 5 = 4, the last target.
    if (at < 0)
        next = step > 0 ? 0 : n - 1;
    else
        next = ((at + step) % n + n) % n;
    focus(targets, next);
}

std::optional<engine::TouchTarget> KeyFocus::to_press(const engine::TouchTargets& targets) {
    const int at = index_in(targets);
    if (shown_ && at >= 0) return targets[static_cast<std::size_t>(at)];
    focus(targets, at >= 0 ? at : 0);  // an empty list: nothing to focus
    return std::nullopt;
}

std::optional<engine::TouchTarget> KeyFocus::answer(const engine::TouchTargets& targets,
                                                    int number) {
    if (number <= 0) return std::nullopt;
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        if (targets[static_cast<std::size_t>(i)].number == number) {
            focus(targets, i);
            return targets[static_cast<std::size_t>(i)];
        }
    return std::nullopt;
}

std::optional<engine::Rect> KeyFocus::ring(const engine::TouchTargets& targets) const {
    if (!shown_) return std::nullopt;
    const int at = index_in(targets);
    if (at < 0) return std::nullopt;
    return targets[static_cast<std::size_t>(at)].box;
}

}  // namespace platform
