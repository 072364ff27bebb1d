// GameApp: the game's application object. The engine creates it and calls it when launching
// has finished (view, frame rate, music, the loading screen as the first scene) and when the
// app goes to the background or comes back (the frame loop stops and starts).
#pragma once

#include "engine/application.h"

namespace parlour {

class GameApp : public engine::Application {
  public:
    explicit GameApp(engine::Services services);
    ~GameApp() override;
    // The start-up steps: view "My Game" if none, statistics off, 768 x 1024 show-all,
    // 1/60 s frames, music volume 0.2, "mainbg.mp3" looping, the loading screen first.
    bool application_did_finish_launching() override;
    void application_did_enter_background() override;   // stops the frame loop
    void application_will_enter_foreground() override;  // starts it again
    // Colour 8/8/8/8, depth 24, stencil 8.
    void init_gl_context_attrs() override;
};

}  // namespace parlour
