// The focus ring on the game's own screens, headless with the build's art: after a key it is
// drawn round the focused target's box, white then black, each band at least 2 design units
// wide, and at least 3 : 1 against every pixel along it, inside and out; after a touch it is
// gone and the picture is pixel for pixel the one a player who never pressed a key sees.
#include "platform/sdl/drawing/focus_ring.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/drawing/offscreen_target.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/host/performance.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "tests/platform/reach/game_services.h"
#include "tricks/trick1/magic_1_play_area.h"
#include "tricks/trick2/magic_2_0_play_area.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace {

using SceneMaker = std::function<std::unique_ptr<engine::Scene>()>;

// The game at the design size on the offscreen target, stepped by hand.
struct Headless {
    reach_test::GameServices services{11};
    std::unique_ptr<parlour::GameApp> app;
    std::unique_ptr<platform::OffscreenTarget> target;
    std::unique_ptr<platform::TextureCache> textures;
    std::unique_ptr<platform::FramePresenter> presenter;
    std::unique_ptr<platform::Performance> performance;

    explicit Headless(const SceneMaker& first) {
        app = services.launch("parlour focus ring test", first);
        std::string error;
        target = platform::OffscreenTarget::open({768, 1024}, error);
        EXPECT_TRUE(target) << error;
        textures = std::make_unique<platform::TextureCache>(target->renderer(), reach_test::kAssets,
                                                            &services.text);
        platform::ViewMapping mapping = target->mapping();
        presenter = std::make_unique<platform::FramePresenter>(
            app->director(), target->renderer(), *textures, [mapping] { return mapping; });
        performance = std::make_unique<platform::Performance>(*app, *presenter);
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) performance->step();
    }
    SDL_Surface* picture() {
        presenter->draw();
        return target->surface();
    }
};

Uint32 pixel(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 p = 0;
    std::memcpy(&p, row + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return Uint32{r} << 16 | Uint32{g} << 8 | b;
}

double luminance(Uint32 rgb) {
    auto channel = [](Uint32 v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 255) + 0.7152 * channel(rgb >> 8 & 255) +
           0.0722 * channel(rgb & 255);
}

double contrast(Uint32 a, Uint32 b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool inside(const platform::PixelRect& r, int x, int y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// The ring round `box` in the picture: each band its colour wherever it lies in the picture,
// and the ring (its better band) at least 3 : 1 against each pixel along its inner and outer
// edges.
void expect_ring(SDL_Surface* s, const platform::ViewMapping& m, const engine::Rect& box,
                 const std::string& what) {
    const platform::FocusRingBands bands = platform::focus_ring_bands(m, box);
    EXPECT_GE(bands.band / m.scale(), 2.0f) << what;
    int light = 0, dark = 0, edge = 0;
    const platform::PixelRect outer = bands.dark_outer;
    for (int y = outer.y - 1; y <= outer.y + outer.h; ++y)
        for (int x = outer.x - 1; x <= outer.x + outer.w; ++x) {
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
            const Uint32 p = pixel(s, x, y);
            const bool in_box = inside(bands.box, x, y);
            const bool in_light = inside(bands.light_outer, x, y) && !in_box;
            const bool in_dark = inside(outer, x, y) && !inside(bands.light_outer, x, y);
            if (in_light) {
                ++light;
                ASSERT_EQ(p, 0xFFFFFFu) << what << " at " << x << "," << y;
            } else if (in_dark) {
                ++dark;
                ASSERT_EQ(p, 0x000000u) << what << " at " << x << "," << y;
            } else if (!in_box ||
                       !inside({bands.box.x + 1, bands.box.y + 1, bands.box.w - 2, bands.box.h - 2},
                               x, y)) {
                ++edge;  // along the ring: just inside the box, or just outside the ring
                EXPECT_GE(std::max(contrast(p, 0xFFFFFF), contrast(p, 0x000000)), 3.0)
                    << what << " at " << x << "," << y;
            }
        }
    EXPECT_GT(light, 0) << what;
    EXPECT_GT(dark, 0) << what;
    EXPECT_GT(edge, 0) << what;
    // All four sides in the picture, the grid's row numbers at its left edge too.
    const platform::PixelRect vp = m.viewport();
    EXPECT_TRUE(outer.x >= vp.x && outer.y >= vp.y && outer.x + outer.w <= vp.x + vp.w &&
                outer.y + outer.h <= vp.y + vp.h)
        << what << ": the ring runs out of the picture";
}

struct Screen {
    const char* name;
    SceneMaker first;
    double at;  // seconds: its buttons at rest
};

const Screen kScreens[] = {
    {"main screen", [] { return parlour::Main_Screen::createScene(); }, 2.5},
    {"trick selection", [] { return parlour::Level_Screen::createScene(); }, 2.5},
    {"three-row trick", [] { return parlour::Magic_1_Play_Area::createScene(); }, 9.5},
    {"six-card illusion", [] { return parlour::Magic_2_0_Play_Area::createScene(); }, 0.5},
    {"grid trick", [] { return parlour::Magic_Play_Area_3::createScene(); }, 7.5},
};

TEST(FocusRing, GoesRoundEveryTargetOfEveryScreenAndStandsOutOnItsArt) {
    for (const Screen& screen : kScreens) {
        Headless h(screen.first);
        h.run(screen.at);
        const engine::TouchTargets targets = h.performance->live_targets();
        ASSERT_FALSE(targets.empty()) << screen.name;
        EXPECT_FALSE(h.performance->focus_ring()) << "no ring before a key";
        for (const engine::TouchTarget& t : targets) {
            h.performance->live(platform::Command::Kind::FocusNext);
            std::optional<engine::Rect> ring = h.performance->focus_ring();
            ASSERT_TRUE(ring) << screen.name << ": " << t.words;
            // The ring goes round the target's box as it stands at this frame.
            const engine::TouchTargets now = h.performance->live_targets();
            const int i = h.performance->focus().index_in(now);
            ASSERT_GE(i, 0);
            EXPECT_EQ(now[static_cast<std::size_t>(i)].words, t.words) << screen.name;
            expect_ring(h.picture(), h.target->mapping(), *ring,
                        std::string(screen.name) + ": " + t.words);
        }
    }
}

// The pictures of three later frames after a touch where no button is (the top edge), with
// or without keys that press nothing before it. (One game at a time: the application object is
// the one the screens reach.)
std::vector<std::string> pictures_after_a_touch(const Screen& screen, bool keys) {
    Headless h(screen.first);
    h.run(screen.at);
    if (keys) {
        h.performance->live(platform::Command::Kind::FocusNext);
        h.performance->live(platform::Command::Kind::FocusPrevious);
        h.performance->live(platform::Command::Kind::FocusPrevious);
        EXPECT_TRUE(h.performance->focus_ring()) << screen.name;
    }
    const engine::Vec2 empty{384, 1018};
    h.performance->live(platform::Command::Kind::Down, empty);
    h.performance->live(platform::Command::Kind::Up, empty);
    EXPECT_FALSE(h.performance->focus_ring()) << screen.name;
    std::vector<std::string> out;
    for (int frame = 0; frame < 3; ++frame) {
        h.run(0.25);
        SDL_Surface* s = h.picture();
        out.emplace_back(static_cast<const char*>(s->pixels),
                         static_cast<std::size_t>(s->h * s->pitch));
    }
    return out;
}

// After the touch the picture of every later frame is the one of a run that never had a key,
// though the buttons move and pulse.
TEST(FocusRing, ATouchTakesItAwayAndLeavesThePictureOfARunWithoutKeys) {
    for (const Screen& screen : kScreens) {
        const std::vector<std::string> with_keys = pictures_after_a_touch(screen, true);
        const std::vector<std::string> without = pictures_after_a_touch(screen, false);
        ASSERT_EQ(with_keys.size(), without.size());
        for (std::size_t i = 0; i < with_keys.size(); ++i)
            EXPECT_TRUE(with_keys[i] == without[i])
                << screen.name << ", frame " << i << ": not the picture of a run without keys";
    }
}

}  // namespace
