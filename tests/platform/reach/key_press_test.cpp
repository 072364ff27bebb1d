// A key's press is a touch at its target's centre: the grid trick performed once by digits and
// Enter and once by touches at the centres of the same buttons plays the same sounds, writes
// the same log lines (the touch-end lines with the centre's x and y among them) and ends on the
// same picture; and its recording, keys and all, replays headless to that picture.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/drawing/offscreen_target.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/files/output_folders.h"
#include "platform/sdl/host/performance.h"
#include "platform/sdl/scripts/input_recorder.h"
#include "tests/platform/reach/game_services.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace {

struct Outcome {
    std::vector<std::string> lines, effects;
    std::string picture;
};

// The grid trick on the offscreen target: at 7 s row 2, at 8 s column 3, at 9.5 s Show, each
// pressed by `press` (given the performance and the button's words); the picture at 11 s.
Outcome perform(const std::function<void(platform::Performance&, const std::string&)>& press,
                platform::Script script = {}, platform::InputRecorder* recorder = nullptr) {
    reach_test::GameServices services(42);
    auto app = services.launch("parlour key press test",
                               [] { return parlour::Magic_Play_Area_3::createScene(); });
    std::string error;
    auto target = platform::OffscreenTarget::open({768, 1024}, error);
    EXPECT_TRUE(target) << error;
    platform::TextureCache textures(target->renderer(), reach_test::kAssets, &services.text);
    platform::ViewMapping mapping = target->mapping();
    platform::FramePresenter presenter(app->director(), target->renderer(), textures,
                                       [mapping] { return mapping; });
    platform::Performance p(*app, presenter, std::move(script), recorder);
    const std::pair<int, const char*> presses[] = {{7 * 60, "2"}, {8 * 60, "3"}, {570, "Show"}};
    for (int frame = 0; frame < 11 * 60; ++frame) {
        p.run_due_commands();
        for (const auto& [at, words] : presses)
            if (frame == at && press) press(p, words);
        p.step();
    }
    presenter.draw();
    SDL_Surface* s = target->surface();
    return {services.log.lines, services.audio.effects(),
            std::string(static_cast<const char*>(s->pixels), std::size_t(s->h * s->pitch))};
}

TEST(KeyPress, IsATouchAtItsTargetsCentreAndReplaysFromItsRecording) {
    auto by_touch = [](platform::Performance& p, const std::string& words) {
        for (const engine::TouchTarget& t : p.live_targets())
            if (t.words == words) {
                p.live(platform::Command::Kind::Down, t.centre());
                p.live(platform::Command::Kind::Up, t.centre());
                return;
            }
        ADD_FAILURE() << words << " is not live";
    };
    auto by_key = [](platform::Performance& p, const std::string& words) {
        if (words == "Show") {
            p.live(platform::Command::Kind::FocusPrevious);  // from the column: Menu, then Show
            p.live(platform::Command::Kind::FocusPrevious);
            p.live(platform::Command::Kind::PressFocused);
        } else {
            p.live(platform::Command::Kind::PressNumber, {std::stof(words), 0});
        }
    };
    const Outcome touched = perform(by_touch);
    const std::string folder =
        std::filesystem::temp_directory_path() / ("parlour_key_press_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string recording = folder + "/keys.txt";
    Outcome keyed;
    {
        std::string error;
        platform::OutputFolders folders;
        const int fd = folders.folder_of(recording, error);
        ASSERT_GE(fd, 0) << error;
        auto recorder = platform::InputRecorder::open(fd, recording, 42, error);
        ASSERT_TRUE(recorder) << error;
        keyed = perform(by_key, {}, recorder.get());
        ASSERT_TRUE(recorder->finish());
    }
    EXPECT_EQ(keyed.effects, touched.effects);
    EXPECT_EQ(keyed.lines, touched.lines);
    EXPECT_EQ(touched.effects.size(), 3u) << "the row, the column, Show";
    EXPECT_TRUE(keyed.picture == touched.picture) << "the reveals differ";

    platform::ScriptParse script = platform::load_script(recording);
    ASSERT_TRUE(script.ok()) << script.error;
    int keys = 0;
    for (const platform::Command& c : script.commands)
        keys += c.kind != platform::Command::Kind::Touch;
    EXPECT_EQ(keys, 5) << "two digits, two steps and Enter, a line each";
    const Outcome replayed = perform(nullptr, script.commands);
    EXPECT_EQ(replayed.lines, keyed.lines);
    EXPECT_TRUE(replayed.picture == keyed.picture) << "the replay ends elsewhere";
    std::filesystem::remove_all(folder);
}

}  // namespace
