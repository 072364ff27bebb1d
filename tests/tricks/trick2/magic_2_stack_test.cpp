// A trick 2 performance through the real director with real touches at the buttons' current
// boxes: the layer stack at each step, the guard flags against second presses, the menu button
// and the keys from every state, Play again, the touch-end lines of every open layer, the order
// of the random draws and the card images the layers load.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "tests/tricks/trick2/trick2_rig.h"

namespace parlour {
namespace {

using St = Magic_2_State;
using trick2_testing::Rig;

TEST(Magic2Stack, EachStepStacksTheNextLayerOnTheOneBelow) {
    Rig r;
    EXPECT_EQ(r.describe_stack(), "Magic_2_0_Play_Area@0");
    EXPECT_EQ(r.root()->menu_button_image()->local_z_order(), 10000000);
    r.go_to(St::first_text);
    EXPECT_EQ(r.describe_stack(), "Magic_2_0_Play_Area@0 > Magic_2_1_Play_Area@500");
    r.press_first_continue();
    EXPECT_EQ(r.describe_stack(),
              "Magic_2_0_Play_Area@0 > Magic_2_1_Play_Area@500 > Magic_2_Play_Area@1000");
    r.h.advance(14.0 - 1.0 / 60.0);
    EXPECT_EQ(r.describe_stack(),
              "Magic_2_0_Play_Area@0 > Magic_2_1_Play_Area@500 > Magic_2_Play_Area@1000");
    r.h.tick();
    EXPECT_EQ(r.describe_stack(),
              "Magic_2_0_Play_Area@0 > Magic_2_1_Play_Area@500 > Magic_2_Play_Area@1000 > "
              "Magic_2_2_Play_Area@1500");
    r.press_second_continue();
    EXPECT_EQ(r.describe_stack(),
              "Magic_2_0_Play_Area@0 > Magic_2_1_Play_Area@500 > Magic_2_Play_Area@1000 > "
              "Magic_2_2_Play_Area@1500 > Magic_2_3_Play_Area@2000");
    // One flow for the whole stack, and every layer's flag agrees with it.
    EXPECT_EQ(r.root()->flow().state(), St::reveal);
    for (engine::Node* n : r.stack())
        EXPECT_EQ(&static_cast<Magic_2_Stack_Layer*>(n)->flow(), &r.root()->flow());
    EXPECT_EQ(r.root()->play_used_flag(), 1);
    EXPECT_EQ(r.layer<Magic_2_1_Play_Area>()->continue_used_flag(), 1);
    EXPECT_EQ(r.layer<Magic_2_2_Play_Area>()->continue_used_flag(), 1);
    EXPECT_EQ(r.layer<Magic_2_3_Play_Area>()->play_again_used_flag(), 0);
    EXPECT_EQ(r.sounds(), 3u);  // Play and the two Continues; the 14 s step is silent
}

TEST(Magic2Stack, TwoTouchesOnPlayGiveOneOverlayAndOneSound) {
    Rig r;
    r.press_play();
    r.press_play();  // the same frame: the first text overlay now lies over Play
    r.h.tick();
    r.press_play();  // and a frame later
    r.h.tick();
    EXPECT_EQ(r.describe_stack(), "Magic_2_0_Play_Area@0 > Magic_2_1_Play_Area@500");
    EXPECT_EQ(r.sounds(), 1u);
    EXPECT_EQ(r.root()->flow().state(), St::first_text);
}

TEST(Magic2Stack, BothContinueButtonsAtOnePlaceOpenTheRevealOnce) {
    Rig r;
    r.go_to(St::second_text);
    const engine::Vec2 first =
        testing::Harness::centre_of(r.layer<Magic_2_1_Play_Area>()->continue_button_image());
    const engine::Vec2 second =
        testing::Harness::centre_of(r.layer<Magic_2_2_Play_Area>()->continue_button_image());
    EXPECT_EQ(first, second);
    const std::size_t before = r.sounds();
    r.h.tap(second);
    r.h.tap(second);
    r.h.tick();
    r.h.tap(second);  // a frame later: both overlays' flags are set
    r.h.tick();
    EXPECT_EQ(r.sounds(), before + 1);
    EXPECT_EQ(r.root()->flow().state(), St::reveal);
    EXPECT_EQ(r.stack().size(), 5u);
    // Continue of the first text overlay, a second time in the card display: nothing.
    Rig again;
    again.go_to(St::card_display);
    const std::size_t s = again.sounds();
    again.press_first_continue();
    again.h.tick();
    EXPECT_EQ(again.sounds(), s);
    EXPECT_EQ(again.stack().size(), 3u);
}

// The moments a player can leave from: every state, the middle and the end of the 14 s display,
// and the reveal before its 0.2 s deal step.
struct Moment {
    const char* name;
    St state;
    double extra;  // seconds on from the state's first frame
};
const Moment kMoments[] = {
    {"intro", St::intro, 0},
    {"first_text", St::first_text, 0},
    {"card_display opened", St::card_display, 0},
    {"card_display at 7 s", St::card_display, 7.0},
    {"card_display just before 14 s", St::card_display, 13.9},
    {"second_text", St::second_text, 0},
    {"reveal before its deal", St::reveal, 0.1},
    {"reveal after Play again is up", St::reveal, 3.0},
};

TEST(Magic2Stack, TheMenuButtonIsOnTopAndOpensTheTrickSelectionFromEveryState) {
    for (const Moment& m : kMoments) {
        SCOPED_TRACE(m.name);
        Rig r;
        auto& random = r.script({0});
        r.go_to(m.state);
        r.h.advance(m.extra);
        ASSERT_EQ(r.root()->flow().state(), m.state);
        std::vector<engine::DrawItem> items;
        r.h.director().collect_draw_list(items);
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(*items.back().name, "menu_button.png");
        const std::size_t before = r.sounds();
        r.press_menu();
        EXPECT_EQ(r.sounds(), before + 1);
        r.h.tick();
        EXPECT_NE(r.h.screen<Level_Screen>(), nullptr);
        EXPECT_EQ(r.h.director().running_scene()->child_count(), 1u);
        EXPECT_EQ(r.h.rec.host.messages.size(), 1u);  // one selection screen was built
        const std::size_t draws = random.draws;
        r.h.advance(1.0);  // nothing of the performance goes on: no deal, no layout
        EXPECT_NE(r.h.screen<Level_Screen>(), nullptr);
        EXPECT_EQ(random.draws, draws);
    }
}

TEST(Magic2Stack, AnyKeyFromEveryStateLeadsToOneMainScreenWithoutSound) {
    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::Other}) {
        for (const Moment& m : kMoments) {
            SCOPED_TRACE(m.name);
            Rig r;
            r.go_to(m.state);
            r.h.advance(m.extra);
            const std::size_t effects = r.effects();
            r.h.director().key_released(key);
            EXPECT_EQ(r.effects(), effects);
            r.h.tick();
            EXPECT_NE(r.h.screen<Main_Screen>(), nullptr);
            engine::Scene* scene = r.h.director().running_scene();
            EXPECT_EQ(scene->child_count(), 1u);
            r.h.tick();
            EXPECT_EQ(r.h.director().running_scene(), scene);
            EXPECT_FALSE(r.h.director().has_pending_scene());
        }
    }
}

TEST(Magic2Stack, PlayAgainStartsANewSceneWithFreshLayersAndNewRandomChoices) {
    Rig r;
    auto& random = r.script({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4});
    r.go_to(St::reveal);
    r.h.advance(2.5);
    Magic_2_3_Play_Area* reveal = r.layer<Magic_2_3_Play_Area>();
    const std::vector<Card_Placement> first_reveal = reveal->deal();
    ASSERT_EQ(first_reveal.size(), 5u);
    EXPECT_EQ(random.draws, 10u);
    engine::Scene* old_scene = r.h.director().running_scene();
    const std::size_t before = r.sounds();
    r.h.tap_node(reveal->play_again_button_image());
    r.h.tap_node(reveal->play_again_button_image());  // the same frame: the flag holds
    EXPECT_EQ(r.sounds(), before + 1);
    EXPECT_EQ(reveal->play_again_used_flag(), 1);
    r.h.tick();
    ASSERT_NE(r.root(), nullptr);
    EXPECT_NE(r.h.director().running_scene(), old_scene);
    EXPECT_EQ(r.describe_stack(), "Magic_2_0_Play_Area@0");
    EXPECT_EQ(r.root()->flow().state(), St::intro);
    EXPECT_EQ(r.root()->play_used_flag(), 0);
    EXPECT_EQ(random.draws, 10u);  // nothing drawn until the card display opens again

    r.go_to(St::reveal);
    r.h.advance(0.2);
    EXPECT_EQ(random.draws, 20u);
    const std::vector<std::uint32_t> next = {5, 8, 9, 7, 9};
    std::size_t i = 0;
    const auto order = Magic_2_Logic::shuffle_numbers(6, [&] { return next[i++]; });
    const std::vector<Card_Placement>& deal = r.layer<Magic_2_Play_Area>()->deal();
    ASSERT_EQ(deal.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(deal[k].card_number, order[k]);
    // Layouts: 9 picked layout 5 the first time, 3 picks layout 4 now.
    const auto& lines = r.h.rec.log.lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "5555"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "4444"), 1);
}

TEST(Magic2Stack, RandomValuesAreDrawnFiveThenOneThenFour) {
    Rig r;
    // The sixth value (4) picks layout 5; the others are 0.
    auto& random = r.script({0, 0, 0, 0, 0, 4, 0, 0, 0, 0});
    r.go_to(St::first_text);
    EXPECT_EQ(random.draws, 0u);
    r.press_first_continue();
    EXPECT_EQ(random.draws, 5u);  // the first deal, as the card display opens
    r.h.advance(14.0);
    EXPECT_EQ(random.draws, 5u);
    r.press_second_continue();
    EXPECT_EQ(random.draws, 6u);  // the layout, as the reveal opens
    Magic_2_3_Play_Area* reveal = r.layer<Magic_2_3_Play_Area>();
    const auto& lines = r.h.rec.log.lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "5555"), 1);  // layout 5, at once
    r.h.advance(0.2 - 1.0 / 60.0);
    EXPECT_EQ(random.draws, 6u);
    EXPECT_TRUE(reveal->deal().empty());
    r.h.tick();
    EXPECT_EQ(random.draws, 10u);  // the reveal deal at 0.2 s
    ASSERT_EQ(reveal->deal().size(), 5u);
    // Layout 5 leaves the bottom left empty; order 2, 3, 4, 5, 1 ends on the bottom middle.
    EXPECT_EQ(reveal->deal()[4].card_number, 1);
    EXPECT_EQ(reveal->second_seen_card(1)->position(), (engine::Vec2{408, 348.268951f}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "done"), lines.end());
}

TEST(Magic2Stack, EveryOpenLayerWritesItsOwnTouchEndLine) {
    Rig r;
    r.go_to(St::card_display);
    r.h.rec.log.lines.clear();
    r.h.tap({700, 1000});
    const std::vector<std::string> expect = {
        "cards[a]->setPosition(Vec2(WinSize.width/768*700.000000,WinSize.height/"
        "1024*1000.000000));",
        "x= 700.000000  y = 1000.000000",
        "x= 700.000000  y = 1000.000000",
    };
    EXPECT_EQ(r.h.rec.log.lines, expect);
    EXPECT_EQ(r.effects(), 2u);  // Play and Continue only: the touch did nothing else

    // All five open, topmost first: every layer claims the touch and sees it end.
    r.h.advance(14.0);
    r.press_second_continue();
    r.h.tick();
    ASSERT_EQ(r.root()->flow().state(), St::reveal);
    r.h.rec.log.lines.clear();
    r.h.tap({700, 1000});
    const std::vector<std::string> all = {expect[0], expect[1], expect[0], expect[1], expect[1]};
    EXPECT_EQ(r.h.rec.log.lines, all);
    EXPECT_EQ(r.effects(), 3u);
}

// The parked Play again button waits below the design area; touches there are not dispatched,
// and a touch at its final place counts only once it has slid up.
TEST(Magic2Stack, PlayAgainCountsOnlyWhereItIsNow) {
    Rig r;
    r.go_to(St::reveal);
    Magic_2_3_Play_Area* reveal = r.layer<Magic_2_3_Play_Area>();
    const engine::Vec2 parked = testing::Harness::centre_of(reveal->play_again_button_image());
    EXPECT_FLOAT_EQ(parked.y, -200);
    const std::size_t before = r.effects();
    r.h.tap(parked);              // below the design area: never reaches a layer
    r.h.tap({389.989746f, 110});  // its final place, still empty
    r.h.advance(1.4);             // 1.4 s in: still below the edge
    r.h.tap({389.989746f, 110});
    r.h.tick();
    EXPECT_EQ(r.effects(), before);
    EXPECT_FALSE(r.h.director().has_pending_scene());
    EXPECT_EQ(reveal->play_again_used_flag(), 0);
    EXPECT_EQ(r.root()->flow().state(), St::reveal);
    r.h.advance(1.1);  // 2.5 s: in place
    r.h.tap({389.989746f, 110});
    EXPECT_EQ(r.effects(), before + 1);
    EXPECT_TRUE(r.h.director().has_pending_scene());
}

TEST(Magic2Stack, TheLayersLoadTheFirstSeenAndSecondSeenCardImages) {
    Rig r;
    r.go_to(St::reveal);
    auto card_images = [](engine::Node* layer) {
        std::set<std::string> out;
        for (engine::Node* c : layer->children())
            if (auto* s = dynamic_cast<engine::Sprite*>(c);
                s && s->image_name().find("seen_card") != std::string::npos)
                out.insert(s->image_name());
        return out;
    };
    const std::set<std::string> second = {"second_seen_card_01.png", "second_seen_card_02.png",
                                          "second_seen_card_03.png", "second_seen_card_04.png",
                                          "second_seen_card_05.png"};
    std::set<std::string> display = {"fast_seen_card_01.png", "fast_seen_card_02.png",
                                     "fast_seen_card_03.png", "fast_seen_card_04.png",
                                     "fast_seen_card_05.png", "fast_seen_card_06.png"};
    display.insert(second.begin(), second.end());
    EXPECT_EQ(card_images(r.layer<Magic_2_Play_Area>()), display);
    EXPECT_EQ(card_images(r.layer<Magic_2_3_Play_Area>()), second);
    // Each card is its own sprite, and the named accessors hold the matching image.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(r.layer<Magic_2_Play_Area>()->first_seen_card(n)->image_name(),
                  "fast_seen_card_0" + std::to_string(n) + ".png");
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(r.layer<Magic_2_3_Play_Area>()->second_seen_card(n)->image_name(),
                  "second_seen_card_0" + std::to_string(n) + ".png");
}

// In a window other than the design size every layer places its images by the layout rule:
// x by W / 768, y by H / 1024, the same factors as x and y scale (Play again at 0.8 times them).
// The performance is played through with touches at the scaled buttons.
TEST(Magic2Stack, EveryLayerPlacesItsImagesByTheLayoutRule) {
    constexpr float kH = 1.5f, kV = 0.5f;  // a 1152 x 512 window
    Rig r(7, {768 * kH, 1024 * kV});
    r.go_to(St::reveal);
    r.h.advance(2.5);
    ASSERT_EQ(r.root()->flow().state(), St::reveal);
    auto check = [&](const engine::Sprite* s, float x, float y, float scale = 1) {
        SCOPED_TRACE(s->image_name());
        EXPECT_FLOAT_EQ(s->position().x, kH * x);
        EXPECT_FLOAT_EQ(s->position().y, kV * y);
        EXPECT_FLOAT_EQ(s->scale_x(), scale * kH);
        EXPECT_FLOAT_EQ(s->scale_y(), scale * kV);
    };
    Magic_2_0_Play_Area* root = r.root();
    check(root->background_image(), 384, 512);
    check(root->play_button_image(), 384, 512);
    check(root->menu_button_image(), 93.476768f, 830);
    for (Magic_2_Text_Play_Area* t : std::initializer_list<Magic_2_Text_Play_Area*>{
             r.layer<Magic_2_1_Play_Area>(), r.layer<Magic_2_2_Play_Area>()}) {
        check(t->background_image(), 384, 512);
        check(t->message_image(), 385.996307f, 594.863892f);
        check(t->continue_button_image(), 389.989746f, 148.596909f);
    }
    Magic_2_Play_Area* display = r.layer<Magic_2_Play_Area>();
    check(display->background_image(), 384, 512);
    for (int i = 1; i <= 4; ++i)
        check(display->instruction_image(i), i == 4 ? 390 : 407.960205f, 115.651016f);
    for (const Card_Placement& p : display->deal())
        check(display->first_seen_card(p.card_number), p.x, p.y);
    for (int n = 1; n <= 5; ++n) check(display->second_seen_card(n), 20000, 2000);
    Magic_2_3_Play_Area* reveal = r.layer<Magic_2_3_Play_Area>();
    check(reveal->background_image(), 384, 512);
    check(reveal->play_again_button_image(), 389.989746f, 110, 0.8f);
    check(reveal->message_image(), 393.983185f, 495.027924f);
    ASSERT_EQ(reveal->deal().size(), 5u);
    for (const Card_Placement& p : reveal->deal())
        check(reveal->second_seen_card(p.card_number), p.x, p.y);
}

// Random touches (on the buttons and anywhere), keys and waits: while the scene is trick 2,
// the open layers are always exactly the ones the flow's state names and each flag agrees with
// the flow. Play again starts a new performance; the menu or a key ends the run.
TEST(Magic2Stack, RandomPlayNeverLetsTheStackAndTheFlowDisagree) {
    std::set<St> reached;
    int performances = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Rig r(seed);
        engine::testing::SeededRandom dice(seed * 977);
        engine::Node* root = nullptr;
        for (int step = 0; step < 70 && r.root(); ++step) {
            if (r.root() != root) ++performances;
            root = r.root();
            const std::vector<engine::Node*> stack = r.stack();
            const auto state = r.root()->flow().state();
            ASSERT_NE(state, St::left);
            reached.insert(state);
            ASSERT_EQ(stack.size(), static_cast<std::size_t>(state) + 1);
            EXPECT_EQ(r.root()->play_used_flag(), r.root()->flow().play_used() ? 1 : 0);
            if (auto* t = r.layer<Magic_2_1_Play_Area>()) {
                EXPECT_EQ(t->continue_used_flag(), r.root()->flow().continue_used(1) ? 1 : 0);
            }
            if (auto* t = r.layer<Magic_2_2_Play_Area>()) {
                EXPECT_EQ(t->continue_used_flag(), r.root()->flow().continue_used(2) ? 1 : 0);
            }
            // Buttons of every open layer, the menu excepted (it leaves at once).
            std::vector<const engine::Node*> buttons = {r.root()->play_button_image()};
            if (auto* t = r.layer<Magic_2_1_Play_Area>())
                buttons.push_back(t->continue_button_image());
            if (auto* t = r.layer<Magic_2_2_Play_Area>())
                buttons.push_back(t->continue_button_image());
            if (auto* t = r.layer<Magic_2_3_Play_Area>())
                buttons.push_back(t->play_again_button_image());
            const std::uint32_t roll = dice.next() % 10;
            if (roll < 5) {
                r.h.tap_node(buttons[dice.next() % buttons.size()]);
            } else if (roll < 8) {
                r.h.tap({static_cast<float>(dice.next() % 900) - 60.0f,
                         static_cast<float>(dice.next() % 1200) - 80.0f});
            } else if (roll < 9 && step > 50) {
                r.h.director().key_released(engine::KeyCode::Other);
            }
            r.h.tick(1 + static_cast<int>(dice.next() % 60));
        }
    }
    // The runs got through whole performances and into new ones.
    EXPECT_EQ(reached.size(), 5u);
    EXPECT_GT(performances, 8);
}

// An overlay shown by itself (the screen pattern's createScene, which the trick never calls)
// runs on a flow of its own from its own step, and still takes that step.
TEST(Magic2Stack, AnOverlayShownByItselfStillTakesItsStep) {
    auto child_layer = [](engine::Node* n) {
        for (engine::Node* c : n->children())
            if (!trick2_testing::layer_name(c).empty()) return c;
        return static_cast<engine::Node*>(nullptr);
    };
    {
        testing::Harness h;
        h.run(Magic_2_1_Play_Area::createScene());
        auto* s = h.screen<Magic_2_1_Play_Area>();
        ASSERT_NE(s, nullptr);
        h.tap_node(s->continue_button_image());
        ASSERT_NE(child_layer(s), nullptr);
        EXPECT_EQ(trick2_testing::layer_name(child_layer(s)), "Magic_2_Play_Area");
        EXPECT_EQ(child_layer(s)->local_z_order(), 1000);
        EXPECT_EQ(s->flow().state(), St::card_display);
    }
    {
        testing::Harness h;
        h.run(Magic_2_Play_Area::createScene());
        auto* s = h.screen<Magic_2_Play_Area>();
        ASSERT_NE(s, nullptr);
        h.advance(14.0);
        ASSERT_NE(child_layer(s), nullptr);
        EXPECT_EQ(trick2_testing::layer_name(child_layer(s)), "Magic_2_2_Play_Area");
        EXPECT_EQ(child_layer(s)->local_z_order(), 1500);
    }
    {
        testing::Harness h;
        h.run(Magic_2_2_Play_Area::createScene());
        auto* s = h.screen<Magic_2_2_Play_Area>();
        ASSERT_NE(s, nullptr);
        h.tap_node(s->continue_button_image());
        ASSERT_NE(child_layer(s), nullptr);
        EXPECT_EQ(trick2_testing::layer_name(child_layer(s)), "Magic_2_3_Play_Area");
        EXPECT_EQ(child_layer(s)->local_z_order(), 2000);
    }
    {
        testing::Harness h;
        h.run(Magic_2_3_Play_Area::createScene());
        auto* s = h.screen<Magic_2_3_Play_Area>();
        ASSERT_NE(s, nullptr);
        h.advance(2.5);
        h.tap_node(s->play_again_button_image());
        h.tick();
        EXPECT_NE(h.screen<Magic_2_0_Play_Area>(), nullptr);
    }
}

}  // namespace
}  // namespace parlour
