// Magic_2_2_Play_Area: the second text overlay; Continue stacks the reveal.
#include "tricks/trick2/magic_2_2_play_area.h"

#include "tricks/trick2/magic_2_3_play_area.h"

namespace parlour {

// Builds the second text overlay and answers one effect itself: open_reveal stacks the reveal at
// kRevealZ, while other effects go on to Magic_2_Stack_Layer, so a new effect for this overlay
// must be caught before that hand-over.
std::unique_ptr<Magic_2_2_Play_Area> Magic_2_2_Play_Area::create() {
    return create_screen<Magic_2_2_Play_Area>();
}

std::unique_ptr<engine::Scene> Magic_2_2_Play_Area::createScene() {
    return create_scene_of<Magic_2_2_Play_Area>("Magic_2_2_Play_Area");
}

void Magic_2_2_Play_Area::open_next_layer(Magic_2_Effect effect) {
    if (effect != Magic_2_Effect::open_reveal) {
        Magic_2_Stack_Layer::open_next_layer(effect);
        return;
    }
    stack(Magic_2_3_Play_Area::create(), kRevealZ);
}

}  // namespace parlour
