// SDL event translation: one touch at a time, back keys, host keys, focus keys, lifecycle.
#include "platform/sdl/input/input_translator.h"

#include <cmath>

namespace platform {

// Rounds to hundredths, halves away from zero: 12.346 becomes 1234.6, then 1235, then 12.35.
float quantise_coordinate(float v) {
    return std::round(v * 100.0f) / 100.0f;
}

// Rounding comes after the mapping, so it applies to design units. The rounded point is kept
// because end_touch has no position of its own and lifts the touch where it was last seen.
InputAction InputTranslator::touch(Command::Kind kind, engine::Vec2 window_point,
                                   const ViewMapping& mapping) {
    engine::Vec2 p = mapping.window_to_design(window_point);
    last_ = {quantise_coordinate(p.x), quantise_coordinate(p.y)};
    return InputAction::game(kind, last_);
}

// Ends the touch in progress without an event from the pointer. With none in progress it returns
// an empty action, so a second call does no harm, and the pointer's own later release no longer
// counts as an Up.
InputAction InputTranslator::end_touch(bool release_lost) {
    if (active_ == Pointer::None) return {};
    // Only a mouse sets this: the next left release that has no press before it is then taken as a
    // whole click. A press that does arrive clears it.
    if (active_ == Pointer::Mouse && release_lost) release_lost_ = true;
    active_ = Pointer::None;
    return InputAction::game(Command::Kind::Up, last_);
}

namespace {
// The digit travels in the point's x, so this point is not a position and must not go through the
// view mapping.
InputAction digit(int number) {
    return InputAction::game(Command::Kind::PressNumber, {static_cast<float>(number), 0});
}

// Goes by scancode, the key's physical place, so the keyboard layout makes no difference. Shift
// matters for Tab alone.
InputAction focus_key(const SDL_Keysym& key) {
    using K = Command::Kind;
    const SDL_Scancode c = key.scancode;
    switch (c) {
        case SDL_SCANCODE_TAB:
            return InputAction::game((key.mod & KMOD_SHIFT) ? K::FocusPrevious : K::FocusNext);
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_DOWN:
            return InputAction::game(K::FocusNext);
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_UP:
            return InputAction::game(K::FocusPrevious);
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            return InputAction::game(K::PressFocused);
        default:
            break;
    }
    // SDL numbers 1..9 then 0, on the main row and on the keypad alike.
    if (c >= SDL_SCANCODE_1 && c <= SDL_SCANCODE_9) return digit(c - SDL_SCANCODE_1 + 1);
    // The offset from the 1 key plus one is the digit: keypad 5 lies four after keypad 1, giving
    // 5.
    if (c >= SDL_SCANCODE_KP_1 && c <= SDL_SCANCODE_KP_9) return digit(c - SDL_SCANCODE_KP_1 + 1);
    // Zero follows 9 in SDL's numbering, so the range formula would make it 10; it needs its own
    // case.
    if (c == SDL_SCANCODE_0 || c == SDL_SCANCODE_KP_0) return digit(0);
    return {};
}
}  // namespace

// One pointer owns the touch from its Down to its Up, and whatever other pointers do in between
// gives an empty action. That keeps the game's touches in strict Down, Move, Up order.
InputAction InputTranslator::translate(const SDL_Event& e, const ViewMapping& mapping,
                                       engine::Size window) {
    using K = Command::Kind;
    using H = InputAction::Kind;
    switch (e.type) {
        case SDL_QUIT:
            return InputAction::game(K::Quit);
        // SDL sends both a "will" and a "did" event, so one switch can give Background twice in a
        // row; Foreground likewise.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return InputAction::host(H::Background);
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            return InputAction::host(H::Foreground);
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    return InputAction::game(K::Quit);
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return InputAction::host(H::Background);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    return InputAction::host(H::Foreground);
                case SDL_WINDOWEVENT_FOCUS_LOST:  // the window keeps the release
                    return end_touch(false);
                default:
                    return {};
            }
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of finger touches. Those are skipped here, since the
            // finger cases below already handle them and each touch would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                active_ != Pointer::None)
                return {};
            active_ = Pointer::Mouse;
            release_lost_ = false;  // SDL saw the button go up after all
            return touch(K::Down, {float(e.button.x), float(e.button.y)}, mapping);
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || active_ != Pointer::Mouse) return {};
            return touch(K::Move, {float(e.motion.x), float(e.motion.y)}, mapping);
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return {};
            // No Down was sent for this click, so a single Touch stands for both its press and its
            // release.
            if (active_ == Pointer::None && release_lost_) {
                // The press SDL dropped: the player clicked here.
                release_lost_ = false;
                return touch(K::Touch, {float(e.button.x), float(e.button.y)}, mapping);
            }
            if (active_ != Pointer::Mouse) return {};
            active_ = Pointer::None;
            return touch(K::Up, {float(e.button.x), float(e.button.y)}, mapping);
        case SDL_FINGERDOWN:
            // A second finger is ignored, and stays so after the first lifts, because its own Down
            // was never accepted.
            if (active_ != Pointer::None) return {};
            active_ = Pointer::Finger;
            finger_ = e.tfinger.fingerId;
            // Finger positions are fractions of the window, unlike the mouse's: 0.5 across a
            // window 800 wide is 400.
            return touch(K::Down, {e.tfinger.x * window.width, e.tfinger.y * window.height},
                         mapping);
        case SDL_FINGERMOTION:
            if (active_ != Pointer::Finger || e.tfinger.fingerId != finger_) return {};
            return touch(K::Move, {e.tfinger.x * window.width, e.tfinger.y * window.height},
                         mapping);
        case SDL_FINGERUP:
            if (active_ != Pointer::Finger || e.tfinger.fingerId != finger_) return {};
            active_ = Pointer::None;
            return touch(K::Up, {e.tfinger.x * window.width, e.tfinger.y * window.height}, mapping);
        case SDL_KEYDOWN:
            // A held key counts once; otherwise holding F11 would keep switching fullscreen and
            // holding Tab would run through the focus.
            if (e.key.repeat) return {};
            if (e.key.keysym.scancode == SDL_SCANCODE_F11)
                return InputAction::host(H::ToggleFullscreen);
            if (e.key.keysym.scancode == SDL_SCANCODE_M) return InputAction::host(H::ToggleMute);
            return focus_key(e.key.keysym);
        // The back keys act on release, which does not repeat, so holding one goes back a single
        // step.
        case SDL_KEYUP:
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_ESCAPE:
                case SDL_SCANCODE_BACKSPACE:
                case SDL_SCANCODE_AC_BACK:
                    return InputAction::game(K::KeyBack);
                default:
                    return {};
            }
        default:
            return {};
    }
}

}  // namespace platform
