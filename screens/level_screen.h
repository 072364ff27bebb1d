// Level_Screen: the trick selection screen. Each time it is built it first hands the ad unit
// identifier to the host; then the three trick buttons slide in beside HOME, More and the
// title. A trick button opens that trick, HOME and any key return to the main screen, More
// asks the host for more games; every button press plays the button sound.
#pragma once

#include <memory>

#include "app/screen.h"
#include "engine/sprite.h"

namespace parlour {

class Level_Screen : public Screen {
  public:
    static std::unique_ptr<Level_Screen> create() { return create_screen<Level_Screen>(); }
    static std::unique_ptr<engine::Scene> createScene() {
        return create_scene_of<Level_Screen>("Level_Screen");
    }

    bool init() override;
    bool on_touch_began(const engine::Touch& touch) override;
    // The buttons on_touch_began tests, in reading order.
    void name_buttons(Buttons& out) const override;
    void on_key_released(engine::KeyCode key) override;

    // The ad unit identifier of this build (a build setting, never shown to the player).
    static const char* ad_unit_id();

  private:
    engine::Sprite* background = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* trailer = nullptr;
    engine::Sprite* magic_1_button = nullptr;
    engine::Sprite* magic_2_button = nullptr;
    engine::Sprite* magic_3_button = nullptr;
    engine::Sprite* home_button = nullptr;
};

}  // namespace parlour
