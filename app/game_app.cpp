// GameApp: start-up and the lifecycle callbacks.
#include "app/game_app.h"

#include <memory>

#include "app/screen_art.h"
#include "engine/view.h"
#include "screens/lodingscreen.h"

namespace parlour {

namespace {
constexpr const char* kViewTitle = "My Game";
// The design size equals that of the full-screen backgrounds, and kBackdropArea is centred on it:
// -816 + 2400 / 2 = 384 and -384 + 1792 / 2 = 512. Change one and the others must follow.
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;
constexpr double kFrameInterval = 1.0 / 60;
constexpr float kMusicVolume = 0.2f;
constexpr const char* kMusic = "mainbg.mp3";
}  // namespace

GameApp::GameApp(engine::Services services) : engine::Application(services) {}

GameApp::~GameApp() = default;

void GameApp::init_gl_context_attrs() {
    engine::GLContextAttrs attrs;
    attrs.red_bits = 8;
    attrs.green_bits = 8;
    attrs.blue_bits = 8;
    attrs.alpha_bits = 8;
    attrs.depth_bits = 24;
    attrs.stencil_bits = 8;
    set_gl_context_attrs(attrs);
}

bool GameApp::application_did_finish_launching() {
    engine::Director& d = director();
    // An existing view is kept along with its title. This has to precede the resolution call,
    // which goes through d.view().
    if (!d.view()) d.set_view(std::make_unique<engine::View>(kViewTitle));
    d.set_display_stats(false);
    d.view()->set_design_resolution_size(kDesignWidth, kDesignHeight,
                                         engine::ResolutionPolicy::ShowAll);
    d.set_animation_interval(kFrameInterval);
    // The audio service may be null; the game then starts without music.
    if (engine::AudioService* audio = d.services().audio) {
        audio->set_music_volume(kMusicVolume);
        audio->play_music(kMusic, true);
    }
    std::unique_ptr<engine::Scene> first = lodingscreen::createScene();
    if (first) {
        // The art is set while first still owns the scene; after the move below, first is null.
        first->set_art(art_to_keep(loading_art()));
        d.run_with_scene(std::move(first));
    } else if (engine::DebugLog* log = d.services().log) {
        log->write("lodingscreen could not be made; no first scene");
    }
    return true;
}

void GameApp::application_did_enter_background() {
    director().stop_animation();
}

// The view and scene made at launch are kept; no launch step runs again.
void GameApp::application_will_enter_foreground() {
    director().start_animation();
}

}  // namespace parlour
