// Turns SDL events into what the game and the host act on. The left mouse button and touch
// fingers become one touch at a time (down, move, up) in design coordinates, quantised to
// 1/100 of a unit so a recording replays exactly. Only the keys that mean "back" (Escape,
// Backspace, the Android back key) reach the game, on release; F11 (fullscreen) and M (mute)
// are the host's own. Minimising and the mobile background events become Background and
// Foreground. A touch held when the window loses focus ends there, at its last point (the
// release would go to another window); `cancel` does the same for a host that hides the game
// by other means, and the window loop calls it before the game goes to the background.
#pragma once

#include <SDL_events.h>

#include "engine/geometry.h"
#include "platform/sdl/view_mapping.h"

namespace platform {

struct InputAction {
    enum class Kind {
        None,
        TouchDown,
        TouchMove,
        TouchUp,
        KeyBack,
        ToggleFullscreen,
        ToggleMute,
        Quit,
        Background,
        Foreground,
    };
    Kind kind = Kind::None;
    engine::Vec2 point{};  // touches: scene coordinates (design units, y up)
};

// The value a recorded coordinate reads back as (two decimals).
float quantise_coordinate(float v);

class InputTranslator {
  public:
    // window_points: the window's size in points (finger positions are fractions of it).
    InputAction translate(const SDL_Event& event, const ViewMapping& mapping,
                          engine::Size window_points);
    bool touching() const { return active_ != Pointer::None; }
    // Ends the touch held, if any: a TouchUp at its last point (None when nothing is held).
    InputAction cancel();

  private:
    enum class Pointer { None, Mouse, Finger };
    InputAction touch(InputAction::Kind kind, engine::Vec2 window_point,
                      const ViewMapping& mapping);
    Pointer active_ = Pointer::None;
    SDL_FingerID finger_ = 0;
    engine::Vec2 last_{};  // where the touch held was last seen (scene coordinates)
};

}  // namespace platform
