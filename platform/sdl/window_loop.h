// The windowed frame loop: events first (live input at the current frame, host keys,
// lifecycle), then the fixed steps real time has made due, then one draw and present. Vsync
// paces it where the display gives it; otherwise it sleeps until the next step is due, so an
// idle screen does not spin a core. In the background nothing steps or draws and the loop
// waits for events.
#pragma once

#include "engine/application.h"
#include "platform/sdl/frame_clock.h"
#include "platform/sdl/input_translator.h"

namespace platform {

class GameWindow;
class MixerAudio;
class Performance;

class WindowLoop {
  public:
    WindowLoop(engine::Application& app, GameWindow& window, Performance& performance,
               MixerAudio* audio);
    // One pass of the loop; false once the game should end.
    bool run_once();
    void run() {
        while (run_once()) {
        }
    }
    bool in_background() const { return background_; }

  private:
    void handle(const InputAction& action);
    void enter_background();
    void enter_foreground();
    static double now_seconds();

    engine::Application& app_;
    GameWindow& window_;
    Performance& performance_;
    MixerAudio* audio_ = nullptr;
    InputTranslator input_;
    FrameClock clock_;
    bool background_ = false;
    bool dirty_ = true;
};

}  // namespace platform
