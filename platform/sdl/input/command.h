// A command the game takes: what a player's touch or key becomes once, in the window's event
// translation, and what an input script's line and a recording's line are. Touches are in
// design units (origin bottom left, y up); the keyboard focus's keys move it, press it or
// press an answer.
#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.h"

namespace platform {

struct Command {
    enum class Kind {
        Touch,  // began and ended at one point
        Down,
        Move,
        Up,
        KeyBack,
        Screenshot,
        Quit,
        FocusNext,      // Tab, Right, Down
        FocusPrevious,  // Shift+Tab, Left, Up
        PressFocused,   // Enter, Space
        PressNumber,    // a digit
    };
    Kind kind = Kind::Quit;
    double seconds = 0;
    std::uint64_t frame = 0;  // round(seconds * 60)
    engine::Vec2 point{};     // touch, down, move, up; press number: the digit as x
    std::string file;         // screenshot
    int line = 0;             // where it came from (0 for live input)
};

}  // namespace platform
