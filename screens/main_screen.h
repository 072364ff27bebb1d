// Main_Screen: the animated main menu. The character slides in and hops, the title drops in
// and breathes, the hat slides in and hops, Play slides in, rocks and pulses. Play opens the
// trick selection screen, More asks the host for more games, any key ends the application.
#pragma once

#include <memory>

#include "app/screen.h"
#include "engine/sprite.h"

namespace parlour {

class Main_Screen : public Screen {
  public:
    static std::unique_ptr<Main_Screen> create() { return create_screen<Main_Screen>(); }
    static std::unique_ptr<engine::Scene> createScene() {
        return create_scene_of<Main_Screen>("Main_Screen");
    }

    bool init() override;
    bool on_touch_began(const engine::Touch& touch) override;
    // The buttons on_touch_began tests, in reading order.
    void name_buttons(Buttons& out) const override;
    void on_key_released(engine::KeyCode key) override;

  private:
    engine::Sprite* background = nullptr;
    engine::Sprite* character = nullptr;
    engine::Sprite* play_button = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* more_button = nullptr;
    engine::Sprite* hat = nullptr;
    engine::Sprite* trailer = nullptr;
};

}  // namespace parlour
