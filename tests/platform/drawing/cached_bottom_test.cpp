// The cached bottom keeps the pictures: the front screens and each trick played frame by
// frame, each frame drawn twice on SDL's software renderer, with the still bottom cached and
// without (in a window of the design's shape, and in wider ones with bars and backdrops):
// every compared frame is byte for byte the uncached one, the cache serves most frames, and
// it holds still calls drawn after changing ones (the selection's title above its sliding
// buttons) as well as the run at the bottom.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/text/ttf_text.h"
#include "screens/lodingscreen.h"
#include "tests/platform/fixture_assets.h"
#include "tests/support/game_harness.h"

namespace {

struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::TextureCache> textures;
    platform::DrawListRenderer drawer;
    float w, h;
    Target(const std::string& folder, platform::TtfText* text, int width, int height)
        : w(float(width)), h(float(height)) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        textures = std::make_unique<platform::TextureCache>(renderer, folder, text);
    }
    ~Target() {
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void draw(const std::vector<engine::DrawItem>& items) {
        platform::ViewMapping m({w, h}, {w, h}, {768, 1024});
        drawer.draw(renderer, *textures, m, items);
        SDL_RenderFlush(renderer);
    }
};

// The largest difference of one channel between the two pictures.
int largest_difference(const SDL_Surface* a, const SDL_Surface* b) {
    int worst = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* pb = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; ++x) worst = std::max(worst, std::abs(pa[x] - pb[x]));
    }
    return worst;
}

bool same_bytes(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch, a->w * 4))
            return false;
    return true;
}

struct Tap {
    double at;
    engine::Vec2 point;
};

TEST(CachedBottom, EveryFrameKeepsItsPictureAndMostComeFromTheCache) {
    std::string folder =
        platform_test::write_manifest_assets(platform_test::make_temp_folder("cache"));
    platform::TtfText text;
    struct Run {
        std::uint64_t seed;
        std::vector<Tap> taps;
        double end;
        int width, height;
    };
    // The front screens to the trick selection; and on into each trick's first seconds, in
    // wider windows (bars, with their backdrops, on both sides).
    const engine::Vec2 play{122, 120}, main_play{649.56f, 564.91f};
    const Run runs[] = {
        {1, {{10.1, play}, {12.2, {700, 565}}}, 15, 768, 1024},
        {11, {{9.0, play}, {11.1, main_play}, {13.7, {369.02f, 600}}}, 20, 1000, 1024},
        {7, {{9.0, play}, {11.1, main_play}, {13.7, {369.02f, 400}}}, 20, 900, 1024},
        {42, {{9.0, play}, {11.1, main_play}, {13.7, {369.02f, 200}}}, 20, 768, 1024},
    };
    int past_changing = 0;  // frames whose cached calls did not all come first
    for (const Run& run : runs) {
        parlour::testing::Harness h(run.seed);
        h.run(parlour::lodingscreen::createScene());
        Target cached(folder, &text, run.width, run.height),
            whole(folder, &text, run.width, run.height);
        whole.drawer.set_cache_bottom(false);
        std::size_t next = 0;
        int compared = 0, from_cache = 0;
        for (int f = 0; f < static_cast<int>(run.end * 60); ++f) {
            if (next < run.taps.size() && f / 60.0 >= run.taps[next].at)
                h.tap(run.taps[next++].point);
            h.tick();
            std::vector<engine::DrawItem> items;
            h.director().collect_draw_list(items);
            std::size_t copies = cached.drawer.cached_bottom().copies();
            cached.draw(items);
            bool used = cached.drawer.cached_bottom().copies() != copies;
            from_cache += used;
            const std::vector<std::size_t>& held = cached.drawer.cached_bottom().held();
            for (std::size_t k = 0; k < held.size(); ++k)
                if (held[k] != k) {
                    ++past_changing;
                    break;
                }
            if (f % 3 != 0 && !used) continue;
            whole.draw(items);
            ++compared;
            ASSERT_TRUE(same_bytes(cached.surface, whole.surface))
                << "seed " << run.seed << ", frame " << f << ": off by up to "
                << largest_difference(cached.surface, whole.surface);
        }
        std::printf("seed %llu: %d frames compared, %d of %d drawn from the cache\n",
                    static_cast<unsigned long long>(run.seed), compared, from_cache,
                    static_cast<int>(run.end * 60));
        EXPECT_GT(from_cache, static_cast<int>(run.end * 60) / 2) << "the cache served few frames";
    }
    EXPECT_GT(past_changing, 0) << "no still call drawn after a changing one was cached";
}

}  // namespace
