// Magic_2_Stack_Layer: carrying out the flow's effects (sounds, log, the next layer, leaving).
#include "tricks/trick2/magic_2_stack_play_area.h"

namespace parlour {

void Magic_2_Stack_Layer::on_key_released(engine::KeyCode) {
    send(Magic_2_Event::back_key_released);
}

// An empty effect list means the flow refused the event. The flag then stays as it was, so the
// button remains live for a later press. On acceptance the flag is set first, because carrying out
// the effects may open a layer or leave the screen.
void Magic_2_Stack_Layer::press(int& used, Magic_2_Event event) {
    const Magic_2_Effects effects = flow_->handle(event);
    if (!effects.empty()) used = 1;
    carry_out(effects);
}

void Magic_2_Stack_Layer::carry_out(const Magic_2_Effects& effects) {
    for (Magic_2_Effect effect : effects) {
        switch (effect) {
            case Magic_2_Effect::play_button_sound:
                play_button_sound();
                break;
            case Magic_2_Effect::write_done:
                debug_log("done");
                break;
            case Magic_2_Effect::open_first_text:
            case Magic_2_Effect::open_card_display:
            case Magic_2_Effect::open_second_text:
            case Magic_2_Effect::open_reveal:
                open_next_layer(effect);
                break;
            case Magic_2_Effect::replace_with_trick_2:
                go_to(Route::Trick2);
                break;
            case Magic_2_Effect::replace_with_level_screen:
                go_to(Route::Selection);
                break;
            case Magic_2_Effect::replace_with_main_screen:
                go_to(Route::Main);
                break;
        }
    }
}

// Fallback for a layer that has nothing to put on top: the effect is logged by name and the stack
// stays unchanged.
void Magic_2_Stack_Layer::open_next_layer(Magic_2_Effect effect) {
    debug_log("trick 2: this layer cannot %s", Magic_2_Flow::name(effect));
}

void Magic_2_Stack_Layer::stack(std::unique_ptr<Magic_2_Stack_Layer> layer, int z) {
    if (!layer) {
        debug_log("trick 2: the next layer could not be made");
        return;
    }
    // The flow has to be handed over before add_child(), since the move empties the pointer.
    // Without it the new layer would run on its own flow and its events would no longer reach the
    // one shared by the stack.
    layer->set_flow(flow_);
    add_child(std::move(layer), z);
}

}  // namespace parlour
