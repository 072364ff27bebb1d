// What must hold of the whole game after every event a fuzzer sends it: one running scene
// holding one screen; trick 2's overlays a chain at most five layers deep, each at its
// z-order; live nodes, actions and timers bounded; nothing of a replaced scene alive.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"

namespace parlour_fuzz {

// Far above what any screen holds (the busiest, trick 1, has about 60 nodes).
inline constexpr std::size_t kMaxNodes = 400;
inline constexpr std::size_t kMaxActions = 400;
inline constexpr std::size_t kMaxTimers = 32;

// Empty when the running scene is sound; otherwise what is wrong.
std::string scene_problem(engine::Director& director);

// The ten screen classes, one bit each, in this order (what a stream reached).
inline constexpr const char* kScreenNames[] = {
    "lodingscreen",        "Main_Screen",         "Level_Screen",      "Magic_1_Play_Area",
    "Magic_2_0_Play_Area", "Magic_2_1_Play_Area", "Magic_2_Play_Area", "Magic_2_2_Play_Area",
    "Magic_2_3_Play_Area", "Magic_Play_Area_3"};
unsigned screens_in(engine::Director& director);

// The nodes of a scene about to be replaced: every one must be gone once it is.
class SceneWatch {
  public:
    void watch(engine::Scene* scene);
    // Empty when nothing watched is alive any more.
    std::string survivors() const;
    void clear() { alive_.clear(); }

  private:
    std::vector<std::weak_ptr<const void>> alive_;
};

}  // namespace parlour_fuzz
