// The keyboard focus among the live touch targets of the running screen. It remembers the
// target it is on by its words and answer number (so it stays on a button that moves, or whose
// list changes round it) and where in the list it was; its ring shows after a key and hides at
// the next touch. Keys never press what the player cannot see: the first key after a touch, or
// on a screen with nothing focused, only shows where the focus is.
#pragma once

#include <optional>
#include <string>

#include "engine/touch_target.h"

namespace platform {

class KeyFocus {
  public:
    // The focused target's index in this list, or -1 (none yet, or its target is gone): the
    // target of the same words and number nearest the place it had.
    int index_in(const engine::TouchTargets& targets) const;
    // Tab and the arrows: one step on (+1) or back (-1) in reading order, round the ends; from
    // no target, on to the first or back to the last. Shows the ring (an empty list: nothing).
    void move(const engine::TouchTargets& targets, int step);
    // Enter and Space: the target to press, if the ring shows on one; else the focus goes to the
    // target it is on (or the first) and shows there, and nothing is pressed.
    std::optional<engine::TouchTarget> to_press(const engine::TouchTargets& targets);
    // A digit: the first answer button of that number, focused, with the ring shown; nothing
    // (and no change) where the screen has none.
    std::optional<engine::TouchTarget> answer(const engine::TouchTargets& targets, int number);
    // Puts the focus on targets[index] and shows the ring; outside the list it hides the ring.
    void focus(const engine::TouchTargets& targets, int index);

    void hide() { shown_ = false; }
    bool shown() const { return shown_; }
    // The box the ring goes round now: the focused target's, while the ring shows.
    std::optional<engine::Rect> ring(const engine::TouchTargets& targets) const;

  private:
    std::string words_;
    int number_ = 0;
    int index_ = -1;
    bool shown_ = false;
};

}  // namespace platform
