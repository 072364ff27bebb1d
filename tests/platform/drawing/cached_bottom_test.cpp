// The cached bottom keeps the pictures: the front screens and a trick played frame by frame,
// each frame drawn twice on SDL's software renderer, with the bottom run cached and without;
// (in a window of the design's shape, and in a wider one with bars and backdrops): every
// compared frame lies within one level a channel of the uncached one, a frame whose
// bottom was not taken from the cache is byte for byte the same, and the cache does serve
// most frames.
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
    // The front screens to the trick selection; and on into trick 1's deal, in a wider window
    // (bars, with their backdrops, on both sides).
    const Run runs[] = {
        {1, {{10.1, {122, 120}}, {12.2, {700, 565}}}, 15, 768, 1024},
        {11,
         {{9.0, {122, 120}}, {11.1, {649.56f, 564.91f}}, {13.7, {369.02f, 600}}},
         18,
         1000,
         1024},
    };
    for (const Run& run : runs) {
        parlour::testing::Harness h(run.seed);
        h.run(parlour::lodingscreen::createScene());
        Target cached(folder, &text, run.width, run.height),
            whole(folder, &text, run.width, run.height);
        whole.drawer.set_cache_bottom(false);
        std::size_t next = 0;
        int compared = 0, from_cache = 0, worst = 0;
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
            if (f % 3 != 0 && !used) continue;
            whole.draw(items);
            ++compared;
            int d = largest_difference(cached.surface, whole.surface);
            worst = std::max(worst, d);
            ASSERT_LE(d, 1) << "seed " << run.seed << ", frame " << f;
            if (!used) {
                ASSERT_TRUE(same_bytes(cached.surface, whole.surface)) << "frame " << f;
            }
        }
        std::printf("seed %llu: %d frames compared, %d of %d drawn from the cache, worst %d\n",
                    static_cast<unsigned long long>(run.seed), compared, from_cache,
                    static_cast<int>(run.end * 60), worst);
        EXPECT_GT(from_cache, static_cast<int>(run.end * 60) / 2) << "the cache served few frames";
    }
}

}  // namespace
