// Magic_2_Flow: the transitions of a performance, with the guard flags of its step buttons.
#include "tricks/trick2/magic_2_flow.h"

namespace parlour {

using E = Magic_2_Effect;
using S = Magic_2_State;

// The start is compared by its position in the Magic_2_State declaration, so the enumerators must
// stay in performance order. Starting at second_text (3) marks Play and the first Continue as used
// but leaves the second Continue free, since 3 is not greater than 3.
Magic_2_Flow::Magic_2_Flow(Magic_2_State start) : state_(start) {
    // A flow that starts later in the performance has already used the earlier buttons.
    const int step = static_cast<int>(start);
    play_used_ = step > static_cast<int>(S::intro);
    continue_used_[1] = step > static_cast<int>(S::first_text);
    continue_used_[2] = step > static_cast<int>(S::second_text);
}

bool Magic_2_Flow::continue_used(int overlay) const {
    // The range test comes first and short-circuits, so a negative or too large number never
    // reaches the array.
    return (overlay == 1 || overlay == 2) && continue_used_[static_cast<std::size_t>(overlay)];
}

// The state and guard flag change before the effects are returned, so a layer carrying them out
// already sees the new state. A full run goes intro, first_text, card_display, second_text,
// reveal, left.
Magic_2_Effects Magic_2_Flow::handle(Magic_2_Event event) {
    switch (event) {
        case Magic_2_Event::play_pressed:
            if (state_ != S::intro || play_used_) return {};
            play_used_ = true;
            state_ = S::first_text;
            return {E::play_button_sound, E::open_first_text};
        case Magic_2_Event::continue_pressed:
            // Both overlays send the same event without saying which they are; the state decides
            // which Continue is meant, and a press during card_display falls through to the empty
            // result.
            if (state_ == S::first_text && !continue_used_[1]) {
                continue_used_[1] = true;
                state_ = S::card_display;
                return {E::play_button_sound, E::open_card_display};
            }
            if (state_ == S::second_text && !continue_used_[2]) {
                continue_used_[2] = true;
                state_ = S::reveal;
                return {E::play_button_sound, E::open_reveal};
            }
            return {};
        case Magic_2_Event::display_time_up:
            // The state test alone guards the timer: if the menu or back key has already moved the
            // flow to left, a late time-up opens no second text.
            if (state_ != S::card_display) return {};
            state_ = S::second_text;
            return {E::write_done, E::open_second_text};
        case Magic_2_Event::play_again_pressed:
            if (state_ != S::reveal || play_again_used_) return {};
            play_again_used_ = true;
            state_ = S::left;
            return {E::play_button_sound, E::replace_with_trick_2};
        case Magic_2_Event::menu_pressed:
            // No state test here or for the back key, so either is accepted again in left and asks
            // for its scene once more.
            state_ = S::left;
            return {E::play_button_sound, E::replace_with_level_screen};
        case Magic_2_Event::back_key_released:
            state_ = S::left;
            return {E::replace_with_main_screen};
    }
    // Reached only by a value that is no enumerator, as each case above returns.
    return {};
}

// The three name overloads return string literals, which callers may keep but must not free. With
// no default case, compilers can warn when a new enumerator lacks a name; a value outside the enum
// gives "?".
const char* Magic_2_Flow::name(Magic_2_State state) {
    switch (state) {
        case S::intro:
            return "intro";
        case S::first_text:
            return "first_text";
        case S::card_display:
            return "card_display";
        case S::second_text:
            return "second_text";
        case S::reveal:
            return "reveal";
        case S::left:
            return "left";
    }
    return "?";
}

const char* Magic_2_Flow::name(Magic_2_Event event) {
    switch (event) {
        case Magic_2_Event::play_pressed:
            return "play_pressed";
        case Magic_2_Event::continue_pressed:
            return "continue_pressed";
        case Magic_2_Event::display_time_up:
            return "display_time_up";
        case Magic_2_Event::play_again_pressed:
            return "play_again_pressed";
        case Magic_2_Event::menu_pressed:
            return "menu_pressed";
        case Magic_2_Event::back_key_released:
            return "back_key_released";
    }
    return "?";
}

const char* Magic_2_Flow::name(Magic_2_Effect effect) {
    switch (effect) {
        case E::play_button_sound:
            return "play_button_sound";
        case E::open_first_text:
            return "open_first_text";
        case E::open_card_display:
            return "open_card_display";
        case E::open_second_text:
            return "open_second_text";
        case E::open_reveal:
            return "open_reveal";
        case E::write_done:
            return "write_done";
        case E::replace_with_trick_2:
            return "replace_with_trick_2";
        case E::replace_with_level_screen:
            return "replace_with_level_screen";
        case E::replace_with_main_screen:
            return "replace_with_main_screen";
    }
    return "?";
}

}  // namespace parlour
