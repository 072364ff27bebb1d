// The real game's services for a test that runs it in a window or headless: the build's own
// art (sizes from the files), SDL_ttf text, sounds, host messages and log lines recorded (what
// the game did), a seeded random source.
#pragma once

#include <cstdint>
#include <memory>

#include "app/game_app.h"
#include "engine/testing/recording_services.h"
#include "engine/view.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/host/random_sources.h"
#include "platform/sdl/text/ttf_text.h"

namespace reach_test {

inline constexpr const char* kAssets = PARLOUR_ASSET_DIR;

struct GameServices {
    explicit GameServices(std::uint64_t seed) : random(seed) {}
    platform::FileImageSizes images{kAssets};
    platform::TtfText text;
    engine::testing::RecordingAudio audio;
    engine::testing::RecordingHost host;
    engine::testing::RecordingLog log;
    platform::SeededRandom random;

    // The game launched under `title`, on `first` instead of the loading screen (from its
    // first frame on).
    template <class Scene>
    std::unique_ptr<parlour::GameApp> launch(const std::string& title, Scene first) {
        auto app = std::make_unique<parlour::GameApp>(
            engine::Services{&images, &text, &audio, &host, &log, &random});
        app->director().set_view(std::make_unique<engine::View>(title));
        app->application_did_finish_launching();
        app->director().replace_scene(first());
        return app;
    }
};

}  // namespace reach_test
