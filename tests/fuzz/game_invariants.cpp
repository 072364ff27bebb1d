// The whole-game invariants of the fuzzers.
#include "game_invariants.h"

#include "app/screen.h"
#include "screens/level_screen.h"
#include "screens/lodingscreen.h"
#include "screens/main_screen.h"
#include "tricks/trick1/magic_1_play_area.h"
#include "tricks/trick2/magic_2_0_play_area.h"
#include "tricks/trick2/magic_2_1_play_area.h"
#include "tricks/trick2/magic_2_2_play_area.h"
#include "tricks/trick2/magic_2_3_play_area.h"
#include "tricks/trick2/magic_2_play_area.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace parlour_fuzz {

namespace {

// The fold tries the types from left to right and stops at the first match. dynamic_cast also
// matches classes derived from T, and a null n matches none.
template <class... T>
bool is_one_of(const engine::Node* n) {
    return ((dynamic_cast<const T*>(n) != nullptr) || ...);
}

// The screens a scene is made for (createScene).
bool is_scene_screen(const engine::Node* n) {
    // The four overlay classes of trick 2 are left out on purpose of this test: they belong on top
    // of Magic_2_0_Play_Area, not directly in a scene.
    return is_one_of<parlour::lodingscreen, parlour::Main_Screen, parlour::Level_Screen,
                     parlour::Magic_1_Play_Area, parlour::Magic_2_0_Play_Area,
                     parlour::Magic_Play_Area_3>(n);
}

// Trick 2's overlay at a depth of its stack (1 to 4), on top of the root.
bool is_overlay_at(const engine::Node* n, int depth) {
    switch (depth) {
        case 1:
            return is_one_of<parlour::Magic_2_1_Play_Area>(n);
        case 2:
            return is_one_of<parlour::Magic_2_Play_Area>(n);
        case 3:
            return is_one_of<parlour::Magic_2_2_Play_Area>(n);
        case 4:
            return is_one_of<parlour::Magic_2_3_Play_Area>(n);
        default:
            return false;
    }
}

// The screen layers among a node's children.
std::vector<engine::Node*> screen_children(engine::Node* n) {
    std::vector<engine::Node*> out;
    // Looks at direct children only, so a screen nested inside a plain node is not counted here.
    for (engine::Node* c : n->children())
        if (dynamic_cast<parlour::Screen*>(c)) out.push_back(c);
    return out;
}

// Climbs one layer a pass: each pass either returns or makes the only overlay the new top. With
// overlays at depths 1 and 2, the third pass finds nothing above and returns an empty string,
// which means sound.
std::string stack_problem(engine::Node* root) {
    bool trick2 = is_one_of<parlour::Magic_2_0_Play_Area>(root);
    engine::Node* top = root;
    for (int depth = 1;; ++depth) {
        std::vector<engine::Node*> above = screen_children(top);
        if (above.empty()) return {};
        if (!trick2) return "a screen layer inside a screen that stacks none";
        if (above.size() > 1) return "two overlays on one layer of trick 2";
        // The root is a layer too, so depth 4 is the fifth and last one allowed. This test comes
        // before is_overlay_at, which is false for any depth past 4 and would blame the class
        // instead of the height.
        if (depth > 4) return "trick 2's stack is more than five layers deep";
        if (!is_overlay_at(above[0], depth))
            return "trick 2's overlay " + std::to_string(depth) + " is not the screen it should be";
        // The z-orders up the stack are 500, 1000, 1500 and 2000.
        if (above[0]->local_z_order() != 500 * depth)
            return "trick 2's overlay " + std::to_string(depth) + " is at z " +
                   std::to_string(above[0]->local_z_order());
        top = above[0];
    }
}

std::string load_problem(engine::Scene& scene) {
    std::vector<engine::Node*> nodes;
    scene.collect_nodes(nodes);
    std::size_t actions = 0, timers = 0;
    for (engine::Node* n : nodes) {
        actions += n->number_of_running_actions();
        timers += n->number_of_timers();
    }
    // The limits themselves pass: 400 nodes are accepted and 401 are not. Only the first total
    // over its limit is reported.
    if (nodes.size() > kMaxNodes) return std::to_string(nodes.size()) + " live nodes";
    if (actions > kMaxActions) return std::to_string(actions) + " running actions";
    if (timers > kMaxTimers) return std::to_string(timers) + " live timers";
    return {};
}

}  // namespace

std::string scene_problem(engine::Director& d) {
    engine::Scene* scene = d.running_scene();
    if (!scene) return "no running scene";
    // Must come before front() below, which needs at least one child.
    if (scene->child_count() != 1)
        return "the scene holds " + std::to_string(scene->child_count()) + " children";
    engine::Node* root = scene->children().front();
    if (!is_scene_screen(root)) return "the scene's child is not a screen of its own";
    std::string p = stack_problem(root);
    if (!p.empty()) return p;
    return load_problem(*scene);
}

// Sets one bit for each screen class found in the running scene, overlays included, and gives 0
// when there is no scene.
unsigned screens_in(engine::Director& d) {
    std::vector<engine::Node*> nodes;
    if (engine::Scene* s = d.running_scene()) s->collect_nodes(nodes);
    unsigned bits = 0;
    for (engine::Node* n : nodes) {
        if (!dynamic_cast<parlour::Screen*>(n)) continue;
        int i = 0;
        // The position in this list is the bit number, so it must keep the order of kScreenNames.
        // Level_Screen is third, so it sets bit 2 (value 4); the overlay at depth 4 is ninth and
        // sets bit 8 (value 256).
        for (bool is :
             {is_one_of<parlour::lodingscreen>(n), is_one_of<parlour::Main_Screen>(n),
              is_one_of<parlour::Level_Screen>(n), is_one_of<parlour::Magic_1_Play_Area>(n),
              is_one_of<parlour::Magic_2_0_Play_Area>(n), is_overlay_at(n, 1), is_overlay_at(n, 2),
              is_overlay_at(n, 3), is_overlay_at(n, 4), is_one_of<parlour::Magic_Play_Area_3>(n)}) {
            if (is) bits |= 1u << i;
            ++i;
        }
    }
    return bits;
}

// Call it while the scene still exists. Only weak pointers are kept, so watching keeps no node
// alive and survivors() never touches a freed one. A new call drops the earlier list, and a null
// scene leaves it empty.
void SceneWatch::watch(engine::Scene* scene) {
    alive_.clear();
    if (!scene) return;
    std::vector<engine::Node*> nodes;
    scene->collect_nodes(nodes);
    for (engine::Node* n : nodes) alive_.push_back(n->liveness());
}

std::string SceneWatch::survivors() const {
    std::size_t n = 0;
    for (const auto& a : alive_) n += !a.expired();
    if (n == 0) return {};
    return std::to_string(n) + " nodes of a replaced scene are still alive";
}

}  // namespace parlour_fuzz
