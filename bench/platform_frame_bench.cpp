// Platform frame cost: a 45-sprite scene (background, 40 cards of which a few are turned, four
// pulsing buttons) updated by the director and drawn offscreen by the platform's draw-list
// renderer with SDL's software renderer, beside plain SDL2 calls drawing the same textures the
// same way (the same copies, rectangles and angles). Prints both, and their ratio measured
// with the two interleaved frame by frame (target: at most 1.25).  Run in a Release build:
// ./bench/bench_platform_frame
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/testing/recording_services.h"
#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/text/ttf_text.h"

namespace {

// Draws one fixed scene two ways into the same offscreen surface and times each. The scene, its
// generated PNG files and the renderer live in a single fixture shared by the benchmarks, so the
// animation carries on from one benchmark into the next. The platform path steps the director,
// collects draw items and hands them to the drawer, while the plain path replays a list of copies
// frozen from one draw list before timing starts. The interleaved benchmark leaves its ratios in a
// global vector, which main reduces to a median once the benchmarks have run.
constexpr float kStep = 1.0f / 60.0f;

std::string make_textures() {
    // The process id keeps two runs at the same time in separate folders, which matters because
    // the fixture deletes its whole folder at the end.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("parlour_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    struct Image {
        const char* name;
        int w, h;
        Uint32 colour;
    };
    const Image images[] = {{"bg.png", 768, 1024, 0xFF302060},
                            {"card.png", 120, 180, 0xFFF0F0E0},
                            {"card_b.png", 120, 180, 0xFFE0E0F0},
                            {"button.png", 200, 90, 0xFFC02020}};
    for (const Image& i : images) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, i.w, i.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, i.colour);
        SDL_Rect inner{6, 6, i.w - 12, i.h - 12};
        // The exclusive-or flips one bit in each colour channel and leaves alpha at FF, so the
        // inside differs from the 6-pixel border but stays opaque: FFF0F0E0 becomes FFB0B0A0.
        SDL_FillRect(s, &inner, i.colour ^ 0x00404040);
        IMG_SavePNG(s, (dir / i.name).c_str());
        SDL_FreeSurface(s);
    }
    return dir.string();
}

// Members are initialised in the order declared: the PNG files exist before anything is given the
// folder, and the surface exists before the renderer that draws into it. The director is declared
// after the services it points to, so it is destroyed before them.
struct Fixture {
    std::string folder = make_textures();
    engine::testing::RecordingServices rec;
    platform::FileImageSizes images{folder};
    platform::TtfText text;
    std::unique_ptr<engine::Director> director;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<platform::TextureCache> textures;
    platform::ViewMapping mapping{{768, 1024}, {768, 1024}, {768, 1024}};

    Fixture() {
        engine::Services s = rec.services();
        s.images = &images;
        director = std::make_unique<engine::Director>(s);
        textures = std::make_unique<platform::TextureCache>(renderer, folder, &text);
        auto scene = engine::Scene::create();
        auto layer = std::make_unique<engine::Layer>();
        layer->init();
        engine::Layer* l = scene->add(std::move(layer));
        l->add(engine::Sprite::create("bg.png", &images))->set_position({384, 512});
        for (int i = 0; i < 40; ++i) {
            auto card = engine::Sprite::create(i % 2 ? "card.png" : "card_b.png", &images);
            // Nine cards to a row: card 13 is in column 4 of row 1, at x = 70 + 4 * 78 = 382 and y
            // = 200 + 170 = 370.
            card->set_position({float(70 + (i % 9) * 78), float(200 + (i / 9) * 170)});
            card->set_scale(0.6f);
            // Cards 3, 13, 23 and 33 are turned, by 13, 23, 33 and 43 degrees.
            if (i % 10 == 3) card->set_rotation(float(10 + i));  // a few turned cards
            l->add(std::move(card), i);
        }
        for (int i = 0; i < 4; ++i) {
            engine::Sprite* b = l->add(engine::Sprite::create("button.png", &images), 100);
            b->set_position({float(120 + i * 180), 80});
            b->run_action(engine::repeat_forever(
                engine::sequence(engine::scale_to(0.5f, 1.05f), engine::scale_to(0.5f, 1.0f))));
        }
        director->run_with_scene(std::move(scene));
        // plain_copies does not tick, so this step gives it a scene already under way even when a
        // plain benchmark runs first or alone.
        director->tick(kStep);
    }
    ~Fixture() {
        // The cache must go while its renderer still exists, and the renderer before the surface
        // it draws into. Left to the member destructors, the cache would outlive both.
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        std::filesystem::remove_all(folder);
    }
};

Fixture& fixture() {
    // Built on the first call, which each benchmark makes before its timing loop, so writing the
    // images and building the scene are not timed.
    static Fixture f;
    return f;
}

// One frame of the game's way: a director step, the draw list, the platform's renderer.
std::size_t platform_frame(Fixture& f, platform::DrawListRenderer& drawer,
                           std::vector<engine::DrawItem>& items) {
    f.director->tick(kStep);
    items.clear();
    f.director->collect_draw_list(items);
    drawer.draw(f.renderer, *f.textures, f.mapping, items);
    // SDL may queue render commands. The flush makes the drawing happen inside the timed frame, as
    // nothing is presented here.
    SDL_RenderFlush(f.renderer);
    return items.size();
}

// The same copies with plain SDL2 calls: the rectangles and angles worked out once.
struct Copy {
    // Borrowed from the fixture's texture cache, not freed here.
    SDL_Texture* texture;
    SDL_FRect dst;
    double angle;
};

std::vector<Copy> plain_copies(Fixture& f) {
    std::vector<Copy> copies;
    std::vector<engine::DrawItem> items;
    f.director->collect_draw_list(items);
    for (const engine::DrawItem& item : items) {
        platform::CopyPlacement p =
            platform::place_copy(f.mapping.design_to_pixel() * item.transform, item.size);
        // Textures are looked up by name here, once, so the plain loop pays for no lookup. The
        // pulsing buttons keep the size they had at this moment.
        copies.push_back({f.textures->image(*item.name).texture, {p.x, p.y, p.w, p.h}, p.angle});
    }
    return copies;
}

void plain_frame(Fixture& f, const std::vector<Copy>& copies) {
    static const SDL_Rect clip{0, 0, 768, 1024};
    SDL_RenderSetClipRect(f.renderer, nullptr);
    SDL_SetRenderDrawColor(f.renderer, 0, 0, 0, 255);
    SDL_RenderClear(f.renderer);
    SDL_RenderSetClipRect(f.renderer, &clip);
    for (const Copy& c : copies) {
        // Unturned copies take the cheaper call without rotation. In the other, the null centre
        // turns the copy about the middle of its rectangle.
        if (c.angle == 0)
            SDL_RenderCopyF(f.renderer, c.texture, nullptr, &c.dst);
        else
            SDL_RenderCopyExF(f.renderer, c.texture, nullptr, &c.dst, c.angle, nullptr,
                              SDL_FLIP_NONE);
    }
    SDL_RenderFlush(f.renderer);
}

void BM_PlatformFrame(benchmark::State& state) {
    Fixture& f = fixture();
    platform::DrawListRenderer drawer;
    std::vector<engine::DrawItem> items;
    std::size_t sprites = 0;
    for (auto _ : state) sprites = platform_frame(f, drawer, items);
    state.counters["sprites"] = double(sprites);
}
BENCHMARK(BM_PlatformFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainSdlFrame(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<Copy> copies = plain_copies(f);
    for (auto _ : state) plain_frame(f, copies);
    state.counters["sprites"] = double(copies.size());
}
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMicrosecond);

// Both, one after the other in every iteration, so a busy machine slows both alike: the ratio,
// one a repetition.
std::vector<double> g_ratios;

void BM_PlatformOverPlain(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Fixture& f = fixture();
    platform::DrawListRenderer drawer;
    std::vector<engine::DrawItem> items;
    std::vector<Copy> copies = plain_copies(f);
    Clock::duration ours{}, plain{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        platform_frame(f, drawer, items);
        // This one reading ends the platform's span and starts the plain one. Both frames flush
        // before returning, so neither leaves queued drawing to be charged to the other.
        auto t1 = Clock::now();
        plain_frame(f, copies);
        auto t2 = Clock::now();
        ours += t1 - t0;
        plain += t2 - t1;
    }
    double n = double(state.iterations());
    state.counters["platform_us"] = std::chrono::duration<double, std::micro>(ours).count() / n;
    state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plain).count() / n;
    double ratio = plain.count() > 0 ? double(ours.count()) / double(plain.count()) : 0;
    state.counters["ratio"] = ratio;
    // Zero stands for no measurable plain time and is kept out of the median.
    if (ratio > 0) g_ratios.push_back(ratio);
}
// A fixed count, so that the runs Google Benchmark makes to choose one add no ratios.
BENCHMARK(BM_PlatformOverPlain)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Empty when a benchmark filter leaves out the interleaved benchmark.
    if (!g_ratios.empty()) {
        std::sort(g_ratios.begin(), g_ratios.end());
        std::size_t n = g_ratios.size();
        // An even count averages the two middle values: 1.10, 1.12, 1.16 and 1.30 give 1.14.
        double median = n % 2 ? g_ratios[n / 2] : (g_ratios[n / 2 - 1] + g_ratios[n / 2]) / 2;
        std::printf(
            "frame cost ratio (platform update + draw / plain SDL2 draw), median of %zu: %.3f "
            "(target <= 1.25)\n",
            n, median);
    }
    benchmark::Shutdown();
    return 0;
}
