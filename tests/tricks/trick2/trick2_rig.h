// Trick 2 screen tests' rig: a harness running a trick 2 scene, the stack of open layers as it
// stands, and the steps a player takes through a performance with real touches.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/view.h"
#include "tests/support/game_harness.h"
#include "tricks/trick2/magic_2_0_play_area.h"
#include "tricks/trick2/magic_2_1_play_area.h"
#include "tricks/trick2/magic_2_2_play_area.h"
#include "tricks/trick2/magic_2_3_play_area.h"
#include "tricks/trick2/magic_2_play_area.h"

namespace parlour::trick2_testing {

constexpr const char* kButtonSound = "008900842-water-bubble.mp3";

// The layer name of a trick 2 layer, or "" for anything else.
inline std::string layer_name(const engine::Node* n) {
    if (dynamic_cast<const Magic_2_0_Play_Area*>(n)) return "Magic_2_0_Play_Area";
    if (dynamic_cast<const Magic_2_1_Play_Area*>(n)) return "Magic_2_1_Play_Area";
    if (dynamic_cast<const Magic_2_Play_Area*>(n)) return "Magic_2_Play_Area";
    if (dynamic_cast<const Magic_2_2_Play_Area*>(n)) return "Magic_2_2_Play_Area";
    if (dynamic_cast<const Magic_2_3_Play_Area*>(n)) return "Magic_2_3_Play_Area";
    return "";
}

struct Rig {
    // window: the design size the view reports (the layout scales follow from it).
    explicit Rig(std::uint64_t seed = 7, engine::Size window = {768, 1024}) : h(seed) {
        auto view = std::make_unique<engine::View>("trick 2");
        view->set_design_resolution_size(window.width, window.height,
                                         engine::ResolutionPolicy::ShowAll);
        h.director().set_view(std::move(view));
        h.run(Magic_2_0_Play_Area::createScene());
    }

    // Replaces the harness's random source with a scripted one (values by draw index).
    engine::testing::ScriptedRandom& script(std::vector<std::uint32_t> values) {
        scripted = std::make_unique<engine::testing::ScriptedRandom>(std::move(values));
        h.director().services().random = scripted.get();
        return *scripted;
    }

    Magic_2_0_Play_Area* root() { return h.screen<Magic_2_0_Play_Area>(); }

    // The trick 2 layers from the root up, each the trick 2 child of the one before.
    std::vector<engine::Node*> stack() {
        std::vector<engine::Node*> out;
        engine::Node* n = root();
        while (n) {
            out.push_back(n);
            engine::Node* next = nullptr;
            for (engine::Node* c : n->children())
                if (!layer_name(c).empty()) {
                    EXPECT_EQ(next, nullptr) << "two trick 2 layers on one parent";
                    next = c;
                }
            n = next;
        }
        return out;
    }
    // "name@z" per layer, bottom to top; also checks that each hangs on the one before.
    std::string describe_stack() {
        std::string out;
        engine::Node* below = h.director().running_scene();
        for (engine::Node* n : stack()) {
            EXPECT_EQ(n->parent(), below) << layer_name(n);
            below = n;
            out += (out.empty() ? "" : " > ") + layer_name(n) + "@" +
                   std::to_string(n->local_z_order());
        }
        return out;
    }
    template <class T>
    T* layer() {
        for (engine::Node* n : stack())
            if (auto* t = dynamic_cast<T*>(n)) return t;
        return nullptr;
    }

    std::size_t sounds() const {
        std::size_t n = 0;
        for (const std::string& e : h.rec.audio.effects()) n += e == kButtonSound;
        return n;
    }
    std::size_t effects() const { return h.rec.audio.effects().size(); }

    // The steps of a performance, each with a real touch at the button's current box.
    void press_play() { h.tap_node(root()->play_button_image()); }
    void press_first_continue() {
        h.tap_node(layer<Magic_2_1_Play_Area>()->continue_button_image());
    }
    void press_second_continue() {
        h.tap_node(layer<Magic_2_2_Play_Area>()->continue_button_image());
    }
    void press_menu() { h.tap_node(root()->menu_button_image()); }

    // Brings the performance into the state, one frame after its last step.
    void go_to(Magic_2_State state) {
        if (state == Magic_2_State::intro) return;
        press_play();
        h.tick();
        if (state == Magic_2_State::first_text) return;
        press_first_continue();
        h.tick();
        if (state == Magic_2_State::card_display) return;
        h.advance(14.0 - 1.0 / 60.0);
        if (state == Magic_2_State::second_text) return;
        press_second_continue();
        h.tick();
    }

    testing::Harness h;
    std::unique_ptr<engine::testing::ScriptedRandom> scripted;
};

}  // namespace parlour::trick2_testing
