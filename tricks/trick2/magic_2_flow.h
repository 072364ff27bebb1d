// Magic_2_Flow: the flow of one performance of the six-card illusion as a state machine. Each
// state is a set of open layers; each accepted event moves to the next state and hands back the
// effects the layers carry out. Refused events change nothing and give no effect. Engine-free.
#pragma once

#include <array>
#include <vector>

namespace parlour {

enum class Magic_2_State {
    intro,         // root layer: Play, menu, keys
    first_text,    // + first text overlay: Continue, menu, keys
    card_display,  // + card display layer: menu, keys
    second_text,   // + second text overlay: Continue, menu, keys
    reveal,        // + reveal layer: Play again, menu, keys
    left,          // the scene is being replaced; only menu and keys still ask for a scene
};

enum class Magic_2_Event {
    play_pressed,
    continue_pressed,
    display_time_up,
    play_again_pressed,
    menu_pressed,
    back_key_released,
};

enum class Magic_2_Effect {
    play_button_sound,
    open_first_text,    // the root adds the first text overlay at z 500
    open_card_display,  // the first text overlay adds the card display at z 1000
    open_second_text,   // the card display adds the second text overlay at z 1500
    open_reveal,        // the second text overlay adds the reveal at z 2000
    write_done,         // the log line "done"
    replace_with_trick_2,
    replace_with_level_screen,
    replace_with_main_screen,
};

using Magic_2_Effects = std::vector<Magic_2_Effect>;

class Magic_2_Flow {
  public:
    // A performance starts at the intro; a layer shown on its own starts the flow at its state.
    explicit Magic_2_Flow(Magic_2_State start = Magic_2_State::intro);

    Magic_2_State state() const { return state_; }
    // The effects of an accepted event, in the order they are carried out; none when refused.
    Magic_2_Effects handle(Magic_2_Event event);

    // Guard flags: set by the first accepted press of their button, never cleared.
    bool play_used() const { return play_used_; }
    // overlay 1: the first text overlay, 2: the second; false for any other number.
    bool continue_used(int overlay) const;
    bool play_again_used() const { return play_again_used_; }

    static const char* name(Magic_2_State state);
    static const char* name(Magic_2_Event event);
    static const char* name(Magic_2_Effect effect);

  private:
    Magic_2_State state_ = Magic_2_State::intro;
    bool play_used_ = false;
    std::array<bool, 3> continue_used_{};  // indexed 1 and 2
    bool play_again_used_ = false;
};

}  // namespace parlour
