// Drives the real director frame by frame at 1/60 s with recording services and the manifest's
// image sizes: the base of every screen and end-to-end test.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "app/asset_manifest.h"
#include "engine/application.h"
#include "engine/director.h"
#include "engine/testing/recording_services.h"

namespace parlour::testing {

class TestApp : public engine::Application {
public:
    using engine::Application::Application;
    bool application_did_finish_launching() override { return true; }
    void application_did_enter_background() override { director().stop_animation(); }
    void application_will_enter_foreground() override { director().start_animation(); }
};

struct Harness {
    static constexpr float kStep = 1.0f / 60.0f;

    engine::testing::RecordingServices rec;
    ManifestImages manifest_images;
    std::unique_ptr<TestApp> app;

    explicit Harness(std::uint64_t seed = 1) {
        rec.random = engine::testing::SeededRandom(seed);
        engine::Services s = rec.services();
        s.images = &manifest_images;
        app = std::make_unique<TestApp>(s);
    }

    engine::Director& director() { return app->director(); }
    void run(std::unique_ptr<engine::Scene> scene) { director().run_with_scene(std::move(scene)); }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) director().tick(kStep);
    }
    // Ticks until `seconds` more of game time have passed (rounded to whole frames).
    void advance(double seconds) { tick(static_cast<int>(std::lround(seconds * 60.0))); }

    void tap(engine::Vec2 p) {
        director().touch_began(p);
        director().touch_ended(p);
    }
    // The centre of the node's current bounding box, in scene coordinates.
    static engine::Vec2 centre_of(const engine::Node* node) {
        engine::Rect r = node->bounding_box();
        engine::Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
        return node->parent() ? node->parent()->node_to_world_transform().apply(c) : c;
    }
    void tap_node(const engine::Node* node) { tap(centre_of(node)); }

    // The running scene's screen (its first child) as T, or null.
    template <class T>
    T* screen() {
        engine::Scene* scene = director().running_scene();
        if (!scene || scene->child_count() == 0) return nullptr;
        return dynamic_cast<T*>(scene->children().front());
    }
};

}  // namespace parlour::testing
