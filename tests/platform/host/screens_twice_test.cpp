// Textures follow the screens: the real game, headless on the build's art with its image
// thread, played through every screen twice (main, selection, each trick and back). At every
// moment looked at, the textures held are only what the running screen and the screens it
// leads to draw (with their backdrops where the picture has bars), so the tricks' cards come
// and go; and the second pass, its images freed and decoded again, draws every moment exactly
// as the first did.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/asset_manifest.h"
#include "app/game_app.h"
#include "app/screen_art.h"
#include "engine/seeded_random.h"
#include "engine/testing/recording_services.h"
#include "platform/sdl/drawing/ahead_of_need.h"
#include "platform/sdl/drawing/offscreen_target.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/host/performance.h"
#include "platform/sdl/images/image_preloader.h"
#include "platform/sdl/text/ttf_text.h"

namespace {

// One pass from the main screen, seconds from its start: into each trick from the selection and
// back to the main screen by the back key; the next pass starts from the last trick's.
constexpr double kPass = 37;
const char* const kPassScript[] = {
    "at 2 touch 649.56 564.91",   // Play: the selection
    "at 4.5 touch 369.02 600",    // trick 1
    "at 13.5 key back",           // the main screen
    "at 16 touch 649.56 564.91",  // the selection
    "at 18.5 touch 369.02 400",   // trick 2
    "at 24.5 key back",          "at 27 touch 649.56 564.91",
    "at 29.5 touch 369.02 200",  // trick 3
};
// The moments looked at, seconds from the pass's start.
constexpr double kMoments[] = {1.8, 4.2, 13, 15.5, 18, 24, 26.5, 29, 36.5};
constexpr double kLoading = 9;  // the loading screen's Play is pressed here

struct Moment {
    std::vector<std::uint8_t> pixels;
    std::size_t bytes = 0;
};

std::size_t bytes_of(const std::string& image) {
    for (const parlour::BackdropEntry& b : parlour::backdrops())
        if (b.file == image)
            return std::size_t{parlour::kBackdropPixelsWide} * parlour::kBackdropPixelsHigh * 4;
    const parlour::AssetEntry* e = parlour::find_asset(image);
    return e ? std::size_t(e->width) * std::size_t(e->height) * 4 : 0;
}

// What the running scene may hold: its art, with each backdrop where there are bars.
std::size_t most_bytes(const engine::Scene& scene, bool bars) {
    std::size_t bytes = 0;
    for (const std::string& image : scene.art()) {
        bytes += bytes_of(image);
        if (const parlour::BackdropEntry* b = parlour::find_backdrop(image); b && bars)
            bytes += bytes_of(std::string(b->file));
    }
    return bytes;
}

class ScreensTwice : public ::testing::TestWithParam<int> {};

TEST_P(ScreensTwice, HoldOnlyTheScreensAheadAndDrawTheSecondPassAsTheFirst) {
    const int width = GetParam();
    const bool bars = width != 768;
    const std::string assets = PARLOUR_ASSET_DIR;
    std::string error;
    std::unique_ptr<platform::OffscreenTarget> target =
        platform::OffscreenTarget::open({768, 1024}, {float(width), 1024}, error);
    ASSERT_TRUE(target) << error;

    engine::testing::RecordingServices rec;
    platform::FileImageSizes sizes(assets);
    platform::TtfText text;
    engine::SeededRandom random(5);
    engine::Services services = rec.services();
    services.images = &sizes;
    services.text = &text;
    services.random = &random;
    parlour::GameApp app(services);
    ASSERT_TRUE(app.application_did_finish_launching());

    std::map<std::string, platform::Backdrop> by_image;
    std::vector<std::string> names = parlour::image_names();
    for (const parlour::BackdropEntry& b : parlour::backdrops()) {
        by_image[std::string(b.background)] = {std::string(b.file), parlour::kBackdropArea};
        names.emplace_back(b.file);
    }
    platform::ImagePreloader preloader(assets, names);
    platform::TextureCache textures(target->renderer(), assets, &text, &preloader);
    platform::AheadOfNeed ahead(preloader, textures);
    const platform::ViewMapping mapping = target->mapping();
    ahead.follow_screens(app.director(), platform::Backdrops(by_image),
                         [mapping] { return mapping; });

    // The main screen starts at the loading screen's Play, and again at the back key that
    // ends the first pass.
    std::string script = "at " + std::to_string(kLoading) + " touch 122 120\n";
    for (int pass = 0; pass < 2; ++pass)
        for (const char* line : kPassScript) {
            double at = std::atof(line + 3) + kLoading + pass * kPass;
            script += "at " + std::to_string(at) + std::strchr(line + 3, ' ') + "\n";
        }
    script += "at " + std::to_string(kLoading + kPass) + " key back\n";
    platform::ScriptParse parsed = platform::parse_script(script, "passes");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    platform::FramePresenter presenter(app.director(), target->renderer(), textures,
                                       [mapping] { return mapping; });
    presenter.set_backdrops(platform::Backdrops(by_image));
    platform::Performance p(app, presenter, std::move(parsed.commands));

    std::vector<Moment> passes[2];
    const std::size_t every_image = [&] {
        std::size_t all = 0;
        for (const std::string& n : names) all += bytes_of(n);
        return all;
    }();
    for (int pass = 0; pass < 2; ++pass) {
        const double start = kLoading + pass * kPass;
        for (double moment : kMoments) {
            while (p.frame() < platform::frame_of(start + moment)) {
                if (p.frame() == platform::frame_of(start)) random = engine::SeededRandom(5);
                p.run_due_commands();
                p.step();
                ahead.step(p.step_seconds());
            }
            presenter.draw();
            SDL_RenderFlush(target->renderer());
            SDL_Surface* s = target->surface();
            Moment m;
            m.pixels.assign(static_cast<std::uint8_t*>(s->pixels),
                            static_cast<std::uint8_t*>(s->pixels) + s->pitch * s->h);
            m.bytes = textures.image_bytes();
            const engine::Scene* scene = app.director().running_scene();
            ASSERT_NE(scene, nullptr);
            EXPECT_LE(m.bytes, most_bytes(*scene, bars))
                << "pass " << pass << " at " << moment << " s holds more than its screens draw";
            EXPECT_LE(textures.image_count(), scene->art().size() + (bars ? 4 : 0));
            passes[pass].push_back(std::move(m));
        }
    }
    // On the grid trick the other tricks' cards are gone, and so is the loading screen.
    EXPECT_TRUE(textures.holds("magic_03_card_01.png"));
    for (const char* gone : {"01.png", "fast_seen_card_01.png", "loading_screen_bg.png"})
        EXPECT_FALSE(textures.holds(gone)) << gone;
    EXPECT_LT(passes[1].back().bytes, every_image * 7 / 10);
    // The second pass finds more of its screens ahead made already (the first started from the
    // loading screen), but draws what the first drew.
    for (std::size_t i = 0; i < std::size(kMoments); ++i)
        EXPECT_TRUE(passes[1][i].pixels == passes[0][i].pixels)
            << "the second pass draws " << kMoments[i] << " s otherwise";
}

// The design's shape (no bars, no backdrops kept), and a wider picture whose bars show them.
INSTANTIATE_TEST_SUITE_P(Pictures, ScreensTwice, ::testing::Values(768, 1000));

}  // namespace
