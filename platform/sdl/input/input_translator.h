// Turns SDL events into what the game and the host act on, once: the game's input becomes the
// Command it takes (the one a script line or a recording says), the rest the host's own
// action. The left mouse button and touch
// fingers become one touch at a time (down, move, up) in design coordinates, quantised to
// 1/100 of a unit so a recording replays exactly. Only the keys that mean "back" (Escape,
// Backspace, the Android back key) reach the game, on release; F11 (fullscreen) and M (mute)
// are the host's own, and so are the focus keys, on press: Tab, Shift+Tab and the arrows move
// the keyboard focus, Enter and Space press the focused target, a digit presses the answer
// button of its number. Minimising and the mobile background events become Background and
// Foreground. A touch held when the window loses focus ends there, at its last point (the
// release would go to another window); `cancel` does the same when the game goes away (the
// window loop calls it before the background, a browser host when its tab hides). A mouse
// release lost that way leaves SDL believing the button is still down, so it drops the next
// press and reports only its release: that release comes out as a whole touch.
#pragma once

#include <SDL_events.h>

#include "engine/geometry.h"
#include "platform/sdl/input/command.h"
#include "platform/sdl/input/view_mapping.h"

namespace platform {

struct InputAction {
    enum class Kind {
        None,
        Game,  // `command`: a touch, a key of the game's, closing the window
        ToggleFullscreen,
        ToggleMute,
        Background,
        Foreground,
    };
    Kind kind = Kind::None;
    Command command;  // Game: its kind and point (its frame is the one it is taken at)

    static InputAction game(Command::Kind kind, engine::Vec2 point = {}) {
        InputAction a;
        a.kind = Kind::Game;
        a.command.kind = kind;
        a.command.point = point;
        return a;
    }
    static InputAction host(Kind kind) {
        InputAction a;
        a.kind = kind;
        return a;
    }
};

// The value a recorded coordinate reads back as (two decimals).
float quantise_coordinate(float v);

class InputTranslator {
  public:
    // window_points: the window's size in points (finger positions are fractions of it).
    InputAction translate(const SDL_Event& event, const ViewMapping& mapping,
                          engine::Size window_points);
    bool touching() const { return active_ != Pointer::None; }
    // Ends the touch held, if any: an Up at its last point (None when nothing is held).
    // Its release, if it comes, is not a touch of its own.
    InputAction cancel() { return end_touch(true); }

  private:
    enum class Pointer { None, Mouse, Finger };
    InputAction touch(Command::Kind kind, engine::Vec2 window_point, const ViewMapping& mapping);
    InputAction end_touch(bool release_lost);
    Pointer active_ = Pointer::None;
    SDL_FingerID finger_ = 0;
    engine::Vec2 last_{};        // where the touch held was last seen (scene coordinates)
    bool release_lost_ = false;  // a mouse press ended by cancel: SDL holds its button down
};

}  // namespace platform
