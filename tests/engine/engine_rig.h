// A director with recording services and one running scene, stepped at 1/60 s, plus small
// nodes that record what happens to them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/testing/recording_services.h"

namespace engine::testing {

inline constexpr float kStep = 1.0f / 60.0f;

struct Rig {
    RecordingServices rec;
    Director director{rec.services()};
    Scene* scene = nullptr;

    Rig() {
        auto s = Scene::create();
        scene = s.get();
        director.run_with_scene(std::move(s));
    }
    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) director.tick(kStep);
    }
};

// Sets *flag when destroyed.
class Watched : public Node {
  public:
    explicit Watched(bool* destroyed) : destroyed_(destroyed) {}
    ~Watched() override {
        if (destroyed_) *destroyed_ = true;
    }

  private:
    bool* destroyed_;
};

// A layer that records key releases into a shared journal.
class KeyLayer : public Layer {
  public:
    KeyLayer(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}
    void on_key_released(KeyCode) override {
        journal_->push_back(name_);
        if (on_key) on_key();
    }
    std::function<void()> on_key;

  private:
    std::string name_;
    std::vector<std::string>* journal_;
};

}  // namespace engine::testing
