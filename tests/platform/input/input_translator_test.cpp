// SDL events to game input: one touch at a time from mouse or finger, back keys on release
// only, the host's own keys never reaching the game, lifecycle events.
#include "platform/sdl/input/input_translator.h"

#include <gtest/gtest.h>

namespace {

// What a translation says, in one value: the game's command, or the host's own action.
enum class K {
    // Also what a game command with no value of its own here comes out as, so a None expectation
    // cannot tell Screenshot from silence.
    None,
    Down,
    Move,
    Up,
    Tap,
    KeyBack,
    FocusNext,
    FocusPrevious,
    PressFocused,
    PressNumber,
    Quit,
    ToggleFullscreen,
    ToggleMute,
    Background,
    Foreground,
};

// Folds the two nested kinds into one K so that each table row needs a single expected value.
// Neither switch has a default, which lets a compiler with switch warnings on point out an
// enumerator added later but not handled here.
K said(const platform::InputAction& a) {
    using H = platform::InputAction::Kind;
    using C = platform::Command::Kind;
    switch (a.kind) {
        case H::None:
            return K::None;
        case H::ToggleFullscreen:
            return K::ToggleFullscreen;
        case H::ToggleMute:
            return K::ToggleMute;
        case H::Background:
            return K::Background;
        case H::Foreground:
            return K::Foreground;
        // Only a Game action has a meaningful command, so this case alone leaves the switch and
        // goes on to the command's kind.
        case H::Game:
            break;
    }
    switch (a.command.kind) {
        case C::Down:
            return K::Down;
        case C::Move:
            return K::Move;
        case C::Up:
            return K::Up;
        case C::Touch:
            return K::Tap;
        case C::KeyBack:
            return K::KeyBack;
        case C::FocusNext:
            return K::FocusNext;
        case C::FocusPrevious:
            return K::FocusPrevious;
        case C::PressFocused:
            return K::PressFocused;
        case C::PressNumber:
            return K::PressNumber;
        case C::Quit:
            return K::Quit;
        // No event in these tests is expected to give a screenshot; it falls through to None, so a
        // row expecting any other kind would fail on it.
        case C::Screenshot:
            break;
    }
    return K::None;
}

// A window of 384 x 512 points showing the design at half size.
const platform::ViewMapping kMapping({384, 512}, {384, 512}, {768, 1024});
// Window size in points, given to translate beside the mapping because SDL reports fingers as
// fractions of the window. A finger at (0.25, 0.75) is at point (96, 384), which is (192, 256) in
// the design, where y grows upwards: 1024 - 2 * 384 = 256.
const engine::Size kWindow{384, 512};

// The defaults make a left button event from an ordinary mouse. The motion's own button state
// stays zero, so an expected Move has to come from a press the translator remembers, not from the
// event.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the member to fill follows from the type; a motion has no single
    // button and drops that argument.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// Takes fractions of the window from 0 to 1 with y downwards, not points. The id is what tells the
// finger that holds the touch from another one.
SDL_Event finger(Uint32 type, SDL_FingerID id, float fx, float fy) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = fx;
    e.tfinger.y = fy;
    return e;
}

// Sets the scancode, the key's place on the keyboard, and leaves the layout's key symbol at zero.
// A non-zero repeat marks a press SDL sends again while the key is held.
SDL_Event key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// All steps go through one translator, so each row depends on the touch left held or ended by the
// rows above it; moving or removing a row changes what later ones should say.
TEST(InputTranslator, MouseAndFingersMakeOneTouchAtATime) {
    platform::InputTranslator in;
    struct Step {
        SDL_Event event;
        K kind;
        engine::Vec2 point;
    };
    // The mouse holds the touch first, so finger 7 is dropped; after its release finger 3 holds
    // it, and both a mouse press and finger 4 are dropped. The last row proves that SDL's made-up
    // press took no hold: a real press still gives Down, at (2 * 100, 1024 - 2 * 100) = (200,
    // 824).
    const Step kSteps[] = {
        {mouse(SDL_MOUSEMOTION, 10, 10), K::None, {}},  // hovering is not a touch
        {mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), K::None, {}},
        {mouse(SDL_MOUSEBUTTONDOWN, 192, 256), K::Down, {384, 512}},
        {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), K::None, {}},  // a second pointer is ignored
        {mouse(SDL_MOUSEMOTION, 0, 512), K::Move, {0, 0}},
        {mouse(SDL_MOUSEBUTTONUP, 0, 512), K::Up, {0, 0}},
        {mouse(SDL_MOUSEMOTION, 5, 5), K::None, {}},
        {finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f), K::Down, {192, 256}},
        {mouse(SDL_MOUSEBUTTONDOWN, 1, 1), K::None, {}},
        {finger(SDL_FINGERMOTION, 4, 0.5f, 0.5f), K::None, {}},  // another finger
        {finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f), K::Move, {384, 512}},
        {finger(SDL_FINGERUP, 3, 1.0f, 0.0f), K::Up, {768, 1024}},
        // Mouse events SDL makes up from touches are not a second touch.
        {mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), K::None, {}},
        {mouse(SDL_MOUSEBUTTONDOWN, 100, 100), K::Down, {200, 824}},
    };
    for (const Step& s : kSteps) {
        platform::InputAction a = in.translate(s.event, kMapping, kWindow);
        EXPECT_EQ(said(a), s.kind) << "event type " << s.event.type;
        // The point is compared only where a touch is expected; this test leaves open what point a
        // None action carries.
        if (s.kind != K::None) {
            EXPECT_EQ(a.command.point, s.point);
        }
    }
}

TEST(InputTranslator, OnlyBackKeysReachTheGameAndOnlyOnRelease) {
    platform::InputTranslator in;
    struct Case {
        SDL_Event event;
        K kind;
    };
    // Escape's press gives nothing, so one press and release make one KeyBack, not two. F11 and M
    // work the other way round, on the press, and their releases stay silent.
    const Case kCases[] = {
        {key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), K::None},
        {key(SDL_KEYUP, SDL_SCANCODE_ESCAPE), K::KeyBack},
        {key(SDL_KEYUP, SDL_SCANCODE_BACKSPACE), K::KeyBack},
        {key(SDL_KEYUP, SDL_SCANCODE_AC_BACK), K::KeyBack},
        {key(SDL_KEYUP, SDL_SCANCODE_SPACE), K::None},
        {key(SDL_KEYUP, SDL_SCANCODE_RETURN), K::None},
        {key(SDL_KEYDOWN, SDL_SCANCODE_F11), K::ToggleFullscreen},
        {key(SDL_KEYDOWN, SDL_SCANCODE_F11, 1), K::None},  // held: no flicker
        {key(SDL_KEYUP, SDL_SCANCODE_F11), K::None},
        {key(SDL_KEYDOWN, SDL_SCANCODE_M), K::ToggleMute},
        {key(SDL_KEYUP, SDL_SCANCODE_M), K::None},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(said(in.translate(c.event, kMapping, kWindow)), c.kind)
            << "scancode " << c.event.key.keysym.scancode << " type " << c.event.type;
}

// The focus keys are the host's, on press (never held repeats); a digit carries its number.
TEST(InputTranslator, FocusKeysMoveAndPressTheFocusOnPress) {
    platform::InputTranslator in;
    struct Case {
        SDL_Event event;
        K kind;
        // The digit expected in the command, 0 for the other keys. The 0 key gives 0 too, so only
        // the kind tells it from a key without a number.
        int number;
    };
    // Right and Down step forwards, Left and Up backwards, and Shift turns Tab round. Keypad
    // digits and Enter count as their main keyboard twins.
    const Case kCases[] = {
        {key(SDL_KEYDOWN, SDL_SCANCODE_TAB), K::FocusNext, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_TAB, 0, KMOD_LSHIFT), K::FocusPrevious, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_TAB, 1), K::None, 0},
        {key(SDL_KEYUP, SDL_SCANCODE_TAB), K::None, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT), K::FocusNext, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_DOWN), K::FocusNext, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), K::FocusPrevious, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_UP), K::FocusPrevious, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_RETURN), K::PressFocused, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER), K::PressFocused, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_SPACE), K::PressFocused, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1), K::None, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_1), K::PressNumber, 1},
        {key(SDL_KEYDOWN, SDL_SCANCODE_4), K::PressNumber, 4},
        {key(SDL_KEYDOWN, SDL_SCANCODE_9), K::PressNumber, 9},
        {key(SDL_KEYDOWN, SDL_SCANCODE_0), K::PressNumber, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_KP_3), K::PressNumber, 3},
        {key(SDL_KEYUP, SDL_SCANCODE_3), K::None, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_A), K::None, 0},
        {key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), K::None, 0},  // back stays on release
    };
    for (const Case& c : kCases) {
        platform::InputAction a = in.translate(c.event, kMapping, kWindow);
        EXPECT_EQ(said(a), c.kind) << "scancode " << c.event.key.keysym.scancode;
        // A number press has no place on the screen, so its digit travels in the point's x. The
        // check runs for every row, so a key without a number must leave x at 0.
        EXPECT_EQ(static_cast<int>(a.command.point.x), c.number)
            << "scancode " << c.event.key.keysym.scancode;
    }
}

TEST(InputTranslator, LifecycleAndQuit) {
    platform::InputTranslator in;
    struct Case {
        SDL_Event event;
        K kind;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event fg{};
    fg.type = SDL_APP_WILLENTERFOREGROUND;
    // Minimized and hidden come one after the other and both say Background: the translator
    // reports each event and does not swallow a repeated state. Losing the focus says nothing here
    // because no touch is held.
    const Case kCases[] = {
        {window_event(SDL_WINDOWEVENT_MINIMIZED), K::Background},
        {window_event(SDL_WINDOWEVENT_HIDDEN), K::Background},
        {window_event(SDL_WINDOWEVENT_RESTORED), K::Foreground},
        {window_event(SDL_WINDOWEVENT_SHOWN), K::Foreground},
        {window_event(SDL_WINDOWEVENT_CLOSE), K::Quit},
        {window_event(SDL_WINDOWEVENT_FOCUS_LOST), K::None},
        {bg, K::Background},
        {fg, K::Foreground},
        {quit, K::Quit},
    };
    for (const Case& c : kCases) EXPECT_EQ(said(in.translate(c.event, kMapping, kWindow)), c.kind);
}

// A touch the game saw begin must also be seen to end, even when its release never arrives. Here
// the translator itself makes the Up, from the last point it saw.
TEST(InputTranslator, LosingFocusOrCancellingEndsTheTouchHeldAtItsLastPoint) {
    struct Case {
        const char* name;
        SDL_Event down, move;
        bool by_focus;  // the window loses focus; otherwise the host cancels
    };
    const Case kCases[] = {
        {"mouse, focus", mouse(SDL_MOUSEBUTTONDOWN, 10, 10), mouse(SDL_MOUSEMOTION, 192, 256),
         true},
        {"finger, focus", finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),
         finger(SDL_FINGERMOTION, 2, 0.5f, 0.5f), true},
        {"mouse, host", mouse(SDL_MOUSEBUTTONDOWN, 10, 10), mouse(SDL_MOUSEMOTION, 192, 256),
         false},
    };
    // Each case gets a fresh translator, so a touch or a cancel remembered from one case cannot
    // reach the next.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        platform::InputTranslator in;
        EXPECT_EQ(said(in.cancel()), K::None) << "nothing held";
        EXPECT_EQ(said(in.translate(c.down, kMapping, kWindow)), K::Down);
        EXPECT_EQ(said(in.translate(c.move, kMapping, kWindow)), K::Move);
        platform::InputAction end =
            c.by_focus ? in.translate(window_event(SDL_WINDOWEVENT_FOCUS_LOST), kMapping, kWindow)
                       : in.cancel();
        EXPECT_EQ(said(end), K::Up);
        // The Up comes at the moved point, (192, 256) in the window, not where the press was: (10,
        // 10) would give (20, 1004).
        EXPECT_EQ(end.command.point, (engine::Vec2{384, 512}));
        // If the touch still counted as held, the press at the end of the loop would be ignored as
        // a second pointer.
        EXPECT_FALSE(in.touching());
        // The same lone mouse release means different things after the two endings: nothing after
        // a lost focus, a whole tap after a cancel.
        if (c.by_focus) {
            // The window keeps the release: it is not a second end.
            EXPECT_EQ(said(in.translate(mouse(SDL_MOUSEBUTTONUP, 1, 1), kMapping, kWindow)),
                      K::None);
        } else if (c.down.type == SDL_MOUSEBUTTONDOWN) {
            // The release went elsewhere, so SDL drops the next press and reports only its
            // release: that click is a whole touch.
            platform::InputAction tap =
                in.translate(mouse(SDL_MOUSEBUTTONUP, 100, 100), kMapping, kWindow);
            EXPECT_EQ(said(tap), K::Tap);
            EXPECT_EQ(tap.command.point, (engine::Vec2{200, 824}));
        }
        // Whichever way the touch ended, the next press and release are an ordinary Down and Up,
        // so nothing of the ending lingers.
        EXPECT_EQ(said(in.translate(mouse(SDL_MOUSEBUTTONDOWN, 100, 100), kMapping, kWindow)),
                  K::Down);
        EXPECT_EQ(said(in.translate(mouse(SDL_MOUSEBUTTONUP, 100, 100), kMapping, kWindow)), K::Up);
    }
}

}  // namespace
