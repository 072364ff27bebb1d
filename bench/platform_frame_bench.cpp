// Platform frame cost: a 45-sprite scene (background, 40 cards of which a few are turned, four
// pulsing buttons) updated by the director and drawn offscreen by the platform's draw-list
// renderer with SDL's software renderer, beside plain SDL2 calls drawing the same textures the
// same way (the same copies, rectangles and angles). Prints both and their ratio (target:
// at most 1.25).  Run in a Release build: ./bench/bench_platform_frame
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/testing/recording_services.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/file_image_sizes.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/ttf_text.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

std::string make_textures() {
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
        SDL_FillRect(s, &inner, i.colour ^ 0x00404040);
        IMG_SavePNG(s, (dir / i.name).c_str());
        SDL_FreeSurface(s);
    }
    return dir.string();
}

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
            card->set_position({float(70 + (i % 9) * 78), float(200 + (i / 9) * 170)});
            card->set_scale(0.6f);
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
        director->tick(kStep);
    }
    ~Fixture() {
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        std::filesystem::remove_all(folder);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

std::map<std::string, double> g_ns_per_frame;

void BM_PlatformFrame(benchmark::State& state) {
    Fixture& f = fixture();
    platform::DrawListRenderer drawer;
    std::vector<engine::DrawItem> items;
    for (auto _ : state) {
        f.director->tick(kStep);
        items.clear();
        f.director->collect_draw_list(items);
        drawer.draw(f.renderer, *f.textures, f.mapping, items);
        SDL_RenderFlush(f.renderer);
    }
    state.counters["sprites"] = double(items.size());
}
BENCHMARK(BM_PlatformFrame)->Unit(benchmark::kMicrosecond);

// The same copies with plain SDL2 calls: the rectangles and angles worked out once.
void BM_PlainSdlFrame(benchmark::State& state) {
    Fixture& f = fixture();
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
        double angle;
    };
    std::vector<Copy> copies;
    std::vector<engine::DrawItem> items;
    f.director->collect_draw_list(items);
    for (const engine::DrawItem& item : items) {
        platform::CopyPlacement p =
            platform::place_copy(f.mapping.design_to_pixel() * item.transform, item.size);
        copies.push_back({f.textures->image(*item.name), {p.x, p.y, p.w, p.h}, p.angle});
    }
    SDL_Rect clip{0, 0, 768, 1024};
    for (auto _ : state) {
        SDL_RenderSetClipRect(f.renderer, nullptr);
        SDL_SetRenderDrawColor(f.renderer, 0, 0, 0, 255);
        SDL_RenderClear(f.renderer);
        SDL_RenderSetClipRect(f.renderer, &clip);
        for (const Copy& c : copies) {
            if (c.angle == 0)
                SDL_RenderCopyF(f.renderer, c.texture, nullptr, &c.dst);
            else
                SDL_RenderCopyExF(f.renderer, c.texture, nullptr, &c.dst, c.angle, nullptr,
                                  SDL_FLIP_NONE);
        }
        SDL_RenderFlush(f.renderer);
    }
    state.counters["sprites"] = double(copies.size());
}
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // One figure per benchmark: the mean when repetitions are asked for.
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean") {
                mean_seen_[name] = true;
                g_ns_per_frame[name] = r.GetAdjustedRealTime();
            } else if (r.run_type == Run::RT_Iteration && !mean_seen_[name]) {
                g_ns_per_frame[name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    std::map<std::string, bool> mean_seen_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto engine_it = g_ns_per_frame.find("BM_PlatformFrame");
    auto plain_it = g_ns_per_frame.find("BM_PlainSdlFrame");
    if (engine_it != g_ns_per_frame.end() && plain_it != g_ns_per_frame.end() &&
        plain_it->second > 0)
        std::printf(
            "frame cost ratio (platform update + draw / plain SDL2 draw): %.3f "
            "(target <= 1.25)\n",
            engine_it->second / plain_it->second);
    benchmark::Shutdown();
    return 0;
}
