// Magic_2_2_Play_Area: the second text overlay of trick 2, the hand-over screen. Its Continue
// button opens the reveal on top of it.
#pragma once

#include <memory>

#include "app/touch_end_log.h"
#include "tricks/trick2/magic_2_text_play_area.h"

namespace parlour {

class Magic_2_2_Play_Area : public Magic_2_Text_Play_Area {
  public:
    static constexpr int kRevealZ = 2000;

    Magic_2_2_Play_Area()
        : Magic_2_Text_Play_Area(Magic_2_State::second_text,
                                 "I-am-going-to-read-your-mind-With-illusion-mind-trick----.png",
                                 touch_end_format("Magic_2_2_Play_Area")) {}

    static std::unique_ptr<Magic_2_2_Play_Area> create();
    // The screen pattern's scene; nothing in the trick calls it.
    static std::unique_ptr<engine::Scene> createScene();

  protected:
    void open_next_layer(Magic_2_Effect effect) override;
};

}  // namespace parlour
