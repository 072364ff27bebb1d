// Engine frame cost: a scene of 50 sprites, each with a running action, ticked at 1/60 s.
// Prints the time per tick and the time to simulate 60 s of game time (3600 ticks).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/testing/recording_services.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kSprites = 50;

// A layer with 50 sprites, each looping a different mix of the game's actions, and a
// repeating 0.1 s timer on the layer (like the loading screen's).
struct BusyScene {
    engine::testing::RecordingServices rec;
    engine::Director director{rec.services()};
    int timer_fires = 0;

    BusyScene() {
        auto scene = engine::Scene::create();
        auto layer = std::make_unique<engine::Layer>();
        layer->init();
        for (int i = 0; i < kSprites; ++i) {
            auto s = engine::Sprite::create("magic_03_card_0" + std::to_string(i % 16 + 1) + ".png",
                                            &rec.images);
            float x = static_cast<float>(i % 10) * 70 + 40;
            float y = static_cast<float>(i / 10) * 180 + 100;
            s->set_position(x, y);
            using namespace engine;
            switch (i % 4) {
                case 0:
                    s->run_action(repeat_forever(
                        sequence(move_to(0.5f, {x + 100, y}), move_to(0.5f, {x, y}))));
                    break;
                case 1:
                    s->run_action(repeat_forever(sequence(ease_back_out(scale_to(0.3f, 1.2f)),
                                                          scale_to(0.3f, 1.0f), delay_time(0.2f))));
                    break;
                case 2:
                    s->run_action(
                        repeat_forever(sequence(jump_by(0.8f, {0, 0}, 40, 2), call_func([] {}))));
                    break;
                default:
                    s->run_action(repeat_forever(
                        sequence(rotate_to(0.4f, 180), rotate_to(0.4f, 0), hide(), show())));
                    break;
            }
            layer->add_child(std::move(s), i % 3);
        }
        layer->schedule([this] { ++timer_fires; }, 0.1f);
        scene->add_child(std::move(layer));
        director.run_with_scene(std::move(scene));
    }
};

void BM_TickFiftySprites(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state) busy.director.tick(kStep);  // Time column: one tick
}
BENCHMARK(BM_TickFiftySprites)->Unit(benchmark::kMicrosecond);

void BM_SixtySecondsOfGameTime(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto busy = std::make_unique<BusyScene>();
        state.ResumeTiming();
        for (int i = 0; i < 60 * 60; ++i) busy->director.tick(kStep);
        benchmark::DoNotOptimize(busy->timer_fires);
        state.PauseTiming();
        busy.reset();
        state.ResumeTiming();
    }
}
// Time column: 3600 ticks (the scene's set-up is not counted).
BENCHMARK(BM_SixtySecondsOfGameTime)->Unit(benchmark::kMillisecond);

// What the platform asks each frame after the tick: the draw list of the same scene.
void BM_DrawListFiftySprites(benchmark::State& state) {
    BusyScene busy;
    std::vector<engine::DrawItem> items;
    for (auto _ : state) {
        busy.director.collect_draw_list(items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_DrawListFiftySprites)->Unit(benchmark::kMicrosecond);

}  // namespace
