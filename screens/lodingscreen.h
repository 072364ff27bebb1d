// lodingscreen: the first scene, a timed splash. The loading panel drops in and bounces, the
// title flips open, a radial indicator fills in 0.1 s steps while a counter counts, then the
// counter shrinks away and Play and the balloons slide in. Play opens the main screen; the
// more-games balloons play the click sound and ask the host for more games. No key handling.
#pragma once

#include <memory>

#include "app/screen.h"
#include "engine/label.h"
#include "engine/radial_progress.h"
#include "engine/sprite.h"

namespace parlour {

class lodingscreen : public Screen {
  public:
    static std::unique_ptr<lodingscreen> create() { return create_screen<lodingscreen>(); }
    static std::unique_ptr<engine::Scene> createScene() {
        return create_scene_of<lodingscreen>("lodingscreen");
    }

    bool init() override;
    bool on_touch_began(const engine::Touch& touch) override;
    // The buttons on_touch_began tests, in reading order.
    void name_buttons(Buttons& out) const override;

    // Called by the title's flip: arms the repeating 0.1 s progress_step timer.
    void start_progress();
    // One step: the indicator shows and grows by one percent; at 100 % the completion step
    // stops the timer and slides Play and the balloons in. The counter shows the step number.
    void progress_step();

    // Read by tests and tools.
    int steps_counted() const { return step_count; }

  private:
    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* progress_frame = nullptr;
    engine::Sprite* play_button = nullptr;
    engine::Sprite* more_balloons = nullptr;
    engine::Sprite* balloons = nullptr;
    engine::RadialProgress* progress_bar = nullptr;
    engine::Label* counter_label = nullptr;
    int step_count = 0;
    engine::TimerId progress_timer = 0;
};

}  // namespace parlour
