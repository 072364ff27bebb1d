// The three-row trick's screen through the real director at 1/60 s: the sprites of the set-up,
// the first deal's timeline, the row presses with their deals and the reveal, the two glitches
// of a late press that the screen mends, touches in the bars, and the touch-end log line.
#include "tricks/trick1/magic_1_play_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/view.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "tests/support/game_harness.h"

namespace parlour {
namespace {

using testing::Harness;

constexpr const char* kButtonSound = "008900842-water-bubble.mp3";
constexpr float kRowButtonX[4] = {0, 225.260315f, 386.99469f, 549.727417f};
constexpr float kRestY = -200;
constexpr float kPlayY = 45.765823f;

// Where deal position p lies: rows 1 and 3 laid from the right, row 2 from the left.
engine::Vec2 serpentine_place(int p) {
    int row = (p - 1) / 9 + 1;
    int q = (p - 1) % 9;
    float x =
        row == 2 ? 228.0f + 57.0f * static_cast<float>(q) : 684.0f - 57.0f * static_cast<float>(q);
    const float y[] = {750, 550, 350};
    return {x, y[row - 1]};
}

class Magic1Screen : public ::testing::Test {
  protected:
    explicit Magic1Screen(std::uint64_t seed = 5) : h(seed) {}

    void SetUp() override {
        h.run(Magic_1_Play_Area::createScene());
        s = h.screen<Magic_1_Play_Area>();
        ASSERT_NE(s, nullptr);
    }

    int frame() const { return static_cast<int>(h.app->director().frame_count()); }
    // Ticks on to the frame at `seconds` of game time (plus `extra` frames).
    void at(double seconds, int extra = 0) {
        int target = static_cast<int>(std::lround(seconds * 60.0)) + extra;
        ASSERT_GE(target, frame());
        h.tick(target - frame());
    }
    void at_frame(int f) { h.tick(f - frame()); }

    std::vector<int> visible_cards() const {
        std::vector<int> out;
        for (int n = 1; n <= 27; ++n)
            if (s->card_sprite_at(n)->is_visible()) out.push_back(n);
        return out;
    }
    // The card whose sprite stands at the place, or 0.
    int card_at(engine::Vec2 place) const {
        for (int n = 1; n <= 27; ++n)
            if (s->card_sprite_at(n)->position() == place) return n;
        return 0;
    }
    bool all_parked() const {
        for (int n = 1; n <= 27; ++n)
            if (s->card_sprite_at(n)->position() != engine::Vec2{20000, 2000}) return false;
        return true;
    }
    float button_y(int t, int w) const { return s->row_button_at(t, w)->position().y; }
    void press(int t, int w) { h.tap_node(s->row_button_at(t, w)); }
    std::size_t sounds() const { return h.rec.audio.effects().size(); }

    Harness h;
    Magic_1_Play_Area* s = nullptr;
};

TEST_F(Magic1Screen, SetUpBuildsTheSpritesInOrder) {
    struct Expect {
        const engine::Sprite* sprite;
        const char* image;
        engine::Vec2 place;
        bool visible;
    };
    const Expect expected[] = {
        {s->background(), "play_screen_BG.png", {384, 512}, true},
        {s->restart_button(), "magic_03_shuffle_button.png", {685.504395f, 156.583771f}, true},
        {s->menu_button(), "menu_button.png", {86.488235f, 152.590332f}, true},
        {s->row_button_at(1, 1), "Choose_number_01.png", {kRowButtonX[1], kRestY}, true},
        {s->row_button_at(1, 2), "Choose_number_02.png", {kRowButtonX[2], kRestY}, true},
        {s->row_button_at(1, 3), "Choose_number_03.png", {kRowButtonX[3], kRestY}, true},
        {s->row_button_at(2, 1), "Choose_number_01.png", {kRowButtonX[1], kRestY}, true},
        {s->row_button_at(2, 2), "Choose_number_02.png", {kRowButtonX[2], kRestY}, true},
        {s->row_button_at(2, 3), "Choose_number_03.png", {kRowButtonX[3], kRestY}, true},
        {s->row_button_at(3, 1), "Choose_number_01.png", {kRowButtonX[1], kRestY}, true},
        {s->row_button_at(3, 2), "Choose_number_02.png", {kRowButtonX[2], kRestY}, true},
        {s->row_button_at(3, 3), "Choose_number_03.png", {kRowButtonX[3], kRestY}, true},
        {s->text_panel(), "taxt-panel.png", {387.993011f, 168.564102f}, true},
        {s->instruction_text_at(1), "text_panel_text1.png", {379.007782f, 170.560837f}, true},
        {s->instruction_text_at(2), "text_panel_text2.png", {379.007782f, 170.560837f}, false},
        {s->instruction_text_at(3), "text_panel_text3.png", {380.006134f, 168.564102f}, false},
    };
    std::vector<engine::Node*> children = s->children();
    ASSERT_EQ(children.size(), 43u);
    // The sixteen z-order 0 sprites draw first, in the order they were added.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        const Expect& e = expected[i];
        ASSERT_NE(e.sprite, nullptr);
        EXPECT_EQ(children[i], e.sprite);
        EXPECT_EQ(e.sprite->image_name(), e.image);
        EXPECT_EQ(e.sprite->position(), e.place);
        EXPECT_EQ(e.sprite->is_visible(), e.visible);
        EXPECT_EQ(e.sprite->local_z_order(), 0);
        EXPECT_EQ(e.sprite->scale_x(), 1.0f);
        EXPECT_EQ(e.sprite->scale_y(), 1.0f);
    }
    // Card n loads "0" followed by n: 01.png .. 09.png, then 010.png .. 027.png. All hidden,
    // already standing at their deal 0 places above the z-order 0 sprites.
    for (int n = 1; n <= 27; ++n) {
        const engine::Sprite* card = s->card_sprite_at(n);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->image_name(), "0" + std::to_string(n) + ".png");
        EXPECT_FALSE(card->is_visible());
        EXPECT_GE(card->local_z_order(), 1);
    }
    EXPECT_EQ(s->card_sprite_at(10)->image_name(), "010.png");
    EXPECT_EQ(s->card_sprite_at(0), nullptr);
    EXPECT_EQ(s->row_button_at(4, 1), nullptr);
}

TEST_F(Magic1Screen, FirstDealComesInSerpentineOrder) {
    // The frame at which each card comes into view.
    std::vector<int> shown_at(28, -1);
    while (frame() < 6 * 60) {
        h.tick();
        for (int n : visible_cards())
            if (shown_at[static_cast<std::size_t>(n)] < 0)
                shown_at[static_cast<std::size_t>(n)] = frame();
    }
    const Magic_1_Logic& logic = s->logic();
    std::vector<Magic_1_Placement> deal0 = logic.deal_layout(0);
    for (const Magic_1_Placement& p : deal0) {
        SCOPED_TRACE(p.position);
        const engine::Sprite* card = s->card_sprite_at(p.card);
        EXPECT_EQ(card->position(), serpentine_place(p.position));
        EXPECT_EQ(card->local_z_order(), p.stacking_order);
        EXPECT_EQ(logic.slot_card[static_cast<std::size_t>(p.position)], p.card);
        EXPECT_NEAR(shown_at[static_cast<std::size_t>(p.card)], p.appear_delay * 60.0f, 1.0);
    }
    // First card at 0.1 s, last at 5.8 s, and every card after the one laid before it.
    EXPECT_NEAR(shown_at[static_cast<std::size_t>(deal0.front().card)], 6, 1);
    EXPECT_NEAR(shown_at[static_cast<std::size_t>(deal0.back().card)], 348, 1);
    for (std::size_t i = 1; i < deal0.size(); ++i)
        EXPECT_GT(shown_at[static_cast<std::size_t>(deal0[i].card)],
                  shown_at[static_cast<std::size_t>(deal0[i - 1].card)]);
}

TEST_F(Magic1Screen, InstructionTextsTakeTurnsAndTurnOneButtonsRise) {
    struct Moment {
        int frame;
        bool text1, text2, text3;
        float button_y;  // turn 1 buttons; turns 2 and 3 stay at rest
    };
    const Moment moments[] = {
        {1, true, false, false, kRestY},
        {347, true, false, false, kRestY},
        {349, false, true, false, kRestY},
        {479, false, true, false, kRestY},
        {504, false, true, false, kRestY + (kPlayY - kRestY) * 0.5f},
        {529, false, false, true, kPlayY},
        {900, false, false, true, kPlayY},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.frame);
        at_frame(m.frame);
        EXPECT_EQ(s->instruction_text_at(1)->is_visible(), m.text1);
        EXPECT_EQ(s->instruction_text_at(2)->is_visible(), m.text2);
        EXPECT_EQ(s->instruction_text_at(3)->is_visible(), m.text3);
        for (int w = 1; w <= 3; ++w) {
            EXPECT_NEAR(button_y(1, w), m.button_y, 0.5f);
            EXPECT_FLOAT_EQ(s->row_button_at(1, w)->position().x, kRowButtonX[w]);
            EXPECT_FLOAT_EQ(button_y(2, w), kRestY);
            EXPECT_FLOAT_EQ(button_y(3, w), kRestY);
        }
    }
}

TEST_F(Magic1Screen, RowPressesDealAgainThenRevealThePickedCard) {
    at(9.0);
    // Follow the card at the first place of deal 0 (row 1): it is slot 1, rows 1, 1, 1.
    const int picked = s->logic().slot_card[1];
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        const int P = frame();
        std::size_t sounds_before = sounds();
        press(turn, 1);
        // At the press: the sound, every card gone, the turn's buttons down; text 3's hide
        // runs with the next frame.
        EXPECT_EQ(sounds(), sounds_before + 1);
        EXPECT_EQ(h.rec.audio.effects().back(), kButtonSound);
        EXPECT_EQ(s->logic().answer_count, turn);
        EXPECT_TRUE(visible_cards().empty());
        EXPECT_TRUE(all_parked());
        for (int w = 1; w <= 3; ++w) EXPECT_FLOAT_EQ(button_y(turn, w), kRestY);
        h.tick();
        EXPECT_FALSE(s->instruction_text_at(3)->is_visible());
        for (int w = 1; w <= 3; ++w) EXPECT_FLOAT_EQ(button_y(turn, w), kRestY);

        at_frame(P + 11);
        EXPECT_TRUE(all_parked());
        if (turn < 3) {
            // P + 0.2 s: the next deal is laid out, hidden; its cards show from P + 0.3 s.
            at_frame(P + 13);
            std::vector<Magic_1_Placement> deal = s->logic().deal_layout(turn);
            for (const Magic_1_Placement& p : deal) {
                EXPECT_EQ(s->card_sprite_at(p.card)->position(), serpentine_place(p.position));
                EXPECT_EQ(s->card_sprite_at(p.card)->local_z_order(), p.stacking_order);
            }
            EXPECT_TRUE(visible_cards().empty());
            at_frame(P + 19);
            EXPECT_EQ(visible_cards(), std::vector<int>{deal.front().card});
            // The next turn's buttons rise from P + 5 s to P + 5.2 s; text 3 returns then.
            at_frame(P + 299);
            for (int w = 1; w <= 3; ++w) EXPECT_FLOAT_EQ(button_y(turn + 1, w), kRestY);
            at_frame(P + 306);
            for (int w = 1; w <= 3; ++w) {
                EXPECT_GT(button_y(turn + 1, w), kRestY + 1);
                EXPECT_LT(button_y(turn + 1, w), kPlayY - 1);
            }
            EXPECT_FALSE(s->instruction_text_at(3)->is_visible());
            at_frame(P + 313);
            for (int w = 1; w <= 3; ++w) EXPECT_FLOAT_EQ(button_y(turn + 1, w), kPlayY);
            EXPECT_TRUE(s->instruction_text_at(3)->is_visible());
            // The deal's last card shows at P + 5.4 s.
            at_frame(P + 322);
            EXPECT_EQ(visible_cards().size(), 26u);
            at_frame(P + 326);
            EXPECT_EQ(visible_cards().size(), 27u);
            // The picked card lies in row 1 of this deal too.
            bool in_row_1 = false;
            for (const Magic_1_Placement& p : deal)
                if (p.card == picked) in_row_1 = p.position <= 9;
            EXPECT_TRUE(in_row_1);
            at_frame(P + 330);
            continue;
        }
        // Third press: at P + 0.2 s the picked card stands in the middle at size 0 and grows
        // to full size from P + 0.7 s to P + 0.9 s.
        const engine::Sprite* card = s->card_sprite_at(picked);
        at_frame(P + 13);
        EXPECT_EQ(visible_cards(), std::vector<int>{picked});
        EXPECT_EQ(card->position(), (engine::Vec2{384, 512}));
        EXPECT_EQ(card->scale_x(), 0.0f);
        EXPECT_EQ(card->scale_y(), 0.0f);
        at_frame(P + 41);
        EXPECT_EQ(card->scale_x(), 0.0f);
        at_frame(P + 48);
        EXPECT_GT(card->scale_x(), 0.3f);
        EXPECT_LT(card->scale_x(), 0.7f);
        EXPECT_EQ(card->scale_x(), card->scale_y());
        at_frame(P + 55);
        EXPECT_FLOAT_EQ(card->scale_x(), 1.0f);
        EXPECT_FLOAT_EQ(card->scale_y(), 1.0f);
        EXPECT_EQ(card->local_z_order(), s->logic().deal_layout(2)[0].stacking_order);
        at_frame(P + 60 * 20);
        EXPECT_EQ(visible_cards(), std::vector<int>{picked});
        EXPECT_FALSE(s->instruction_text_at(3)->is_visible());
        for (int t = 1; t <= 3; ++t)
            for (int w = 1; w <= 3; ++w) EXPECT_FLOAT_EQ(button_y(t, w), kRestY);
    }
    EXPECT_EQ(h.rec.log.lines.back(), "1111");
}

// Presses made in the last moments of a deal: the previous deal's pending shows and text 3's
// pending return are dropped, and the pressed turn's buttons stay down even while rising.
TEST_F(Magic1Screen, LatePressesLeaveNothingOfTheDealBefore) {
    at(9.0);
    press(1, 2);
    const int P1 = frame();
    // Turn 2's buttons rise from P1 + 5 s to P1 + 5.2 s, deal 1's last two cards show at
    // P1 + 5.2 s and P1 + 5.4 s: press while the buttons are still rising.
    at_frame(P1 + 311);
    ASSERT_GT(button_y(2, 3), 0);
    ASSERT_LT(button_y(2, 3), kPlayY - 1);
    ASSERT_EQ(visible_cards().size(), 25u);
    press(2, 3);
    const int P2 = frame();
    ASSERT_EQ(s->logic().answer_count, 2);
    // Nothing of deal 1 shows, on the parking place or ahead of deal 2's own delays.
    std::vector<Magic_1_Placement> deal2 = s->logic().deal_layout(2);
    std::vector<std::string> early;  // cards shown before their time or away from their place
    while (frame() < P2 + 60 * 5) {
        h.tick();
        double since_deal = (frame() - P2) / 60.0 - 0.2;
        for (const Magic_1_Placement& p : deal2) {
            const engine::Sprite* card = s->card_sprite_at(p.card);
            if (!card->is_visible()) continue;
            if (since_deal < p.appear_delay - 0.02 ||
                card->position() != serpentine_place(p.position))
                early.push_back("card " + std::to_string(p.card) + " at P2 + " +
                                std::to_string(frame() - P2) + " frames");
        }
    }
    EXPECT_TRUE(early.empty()) << early.size() << " times, first "
                               << (early.empty() ? "" : early.front());
    // The other two turn 2 buttons did not go on rising after the press.
    for (int w = 1; w <= 3; ++w) EXPECT_FLOAT_EQ(button_y(2, w), kRestY);
    // Turn 3's buttons are rising (P2 + 5 s to P2 + 5.2 s); text 3 would come back at
    // P2 + 5.2 s. Press one of the buttons just before.
    at_frame(P2 + 311);
    float rising = button_y(3, 1);
    ASSERT_GT(rising, 0);
    ASSERT_LT(rising, kPlayY - 1);
    press(3, 1);
    const int P3 = frame();
    EXPECT_EQ(s->logic().answer_count, 3);
    // Text 3 stays away for good, the other two turn 3 buttons do not go on rising, and only
    // the revealed card shows.
    at_frame(P3 + 60 * 6);
    EXPECT_FALSE(s->instruction_text_at(3)->is_visible());
    for (int w = 1; w <= 3; ++w) EXPECT_FLOAT_EQ(button_y(3, w), kRestY);
    std::vector<int> shown = visible_cards();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(s->card_sprite_at(shown[0])->position(), (engine::Vec2{384, 512}));
    EXPECT_FLOAT_EQ(s->card_sprite_at(shown[0])->scale_x(), 1.0f);
    EXPECT_EQ(s->logic().answer_count, 3);
}

// A window other than the design size: every place goes through the layout rule (x by W / 768,
// y by H / 1024), every image takes the two layout scales, and the revealed card grows to the
// mean of the two.
TEST(Magic1ScreenLayout, PlacesAndScalesFollowTheWindow) {
    Harness h(5);
    auto view = std::make_unique<engine::View>("trick 1");
    view->set_design_resolution_size(1536, 512, engine::ResolutionPolicy::ShowAll);
    h.director().set_view(std::move(view));
    h.run(Magic_1_Play_Area::createScene());
    auto* s = h.screen<Magic_1_Play_Area>();
    ASSERT_NE(s, nullptr);
    auto placed = [](float x, float y) { return engine::Vec2{2 * x, 0.5f * y}; };
    auto expect_at = [](const engine::Sprite* sprite, engine::Vec2 at) {
        EXPECT_FLOAT_EQ(sprite->position().x, at.x);
        EXPECT_FLOAT_EQ(sprite->position().y, at.y);
    };

    expect_at(s->background(), {768, 256});
    expect_at(s->menu_button(), placed(86.488235f, 152.590332f));
    expect_at(s->instruction_text_at(3), placed(380.006134f, 168.564102f));
    expect_at(s->row_button_at(2, 3), placed(kRowButtonX[3], kRestY));
    for (const engine::Sprite* sprite :
         {s->background(), s->row_button_at(1, 1), s->card_sprite_at(27)}) {
        EXPECT_EQ(sprite->scale_x(), 2.0f);
        EXPECT_EQ(sprite->scale_y(), 0.5f);
    }
    std::vector<Magic_1_Placement> deal0 = s->logic().deal_layout(0);
    for (std::size_t i : {0u, 13u, 26u}) {
        engine::Vec2 at = serpentine_place(deal0[i].position);
        expect_at(s->card_sprite_at(deal0[i].card), placed(at.x, at.y));
    }

    // Slot 1 lies in row 1 of every deal.
    const int picked = s->logic().slot_card[1];
    h.advance(9.0);
    for (int w = 1; w <= 3; ++w) expect_at(s->row_button_at(1, w), placed(kRowButtonX[w], kPlayY));
    for (int turn = 1; turn <= 3; ++turn) {
        if (turn > 1) h.advance(5.3);
        h.tap_node(s->row_button_at(turn, 1));
        ASSERT_EQ(s->logic().answer_count, turn);
        for (int n = 1; n <= 27; ++n) expect_at(s->card_sprite_at(n), placed(20000, 2000));
    }
    h.advance(1.0);
    const engine::Sprite* card = s->card_sprite_at(picked);
    EXPECT_TRUE(card->is_visible());
    expect_at(card, {768, 256});
    EXPECT_FLOAT_EQ(card->scale_x(), 1.25f);
    EXPECT_FLOAT_EQ(card->scale_y(), 1.25f);
}

TEST_F(Magic1Screen, TouchesInTheBarsDoNothing) {
    // The resting row buttons' centres lie below the design rectangle: a touch there is never
    // dispatched, before or after the first buttons rose.
    for (double t : {1.0, 9.0}) {
        at(t);
        for (int w = 1; w <= 3; ++w) h.tap({kRowButtonX[w], kRestY});
        h.tap({-10, 152.590332f});  // left of the menu button
        h.tap({770, 156.583771f});  // right of the restart button
        h.tick();
        EXPECT_EQ(sounds(), 0u);
        EXPECT_EQ(s->logic().answer_count, 0);
        EXPECT_EQ(h.screen<Magic_1_Play_Area>(), s);
        EXPECT_FALSE(h.director().has_pending_scene());
    }
    for (int w = 1; w <= 3; ++w) EXPECT_FLOAT_EQ(button_y(2, w), kRestY);
}

TEST_F(Magic1Screen, ARisingButtonIsTestedWhereItIs) {
    at(8.7);
    float y = button_y(1, 3);
    ASSERT_GT(y, 1 + 40 - 80);  // its box (80 high) reaches y = 1
    ASSERT_LT(y, kPlayY - 1);   // and it is still rising
    h.tap({kRowButtonX[3], 1});
    EXPECT_EQ(s->logic().answer_count, 1);
    EXPECT_EQ(s->logic().turn_row_chosen[1][3], 1);
    EXPECT_EQ(sounds(), 1u);
}

TEST_F(Magic1Screen, ATouchInTwoBoxesPressesBoth) {
    at(9.0);
    // Lay the menu button over turn 1's row 1 button: one touch hits both, and neither test
    // stops the other.
    s->menu_button()->set_position(s->row_button_at(1, 1)->position());
    h.tap({kRowButtonX[1], kPlayY});
    EXPECT_EQ(sounds(), 2u);
    EXPECT_EQ(s->logic().answer_count, 1);
    EXPECT_EQ(s->logic().turn_row_chosen[1][1], 1);
    h.tick();
    EXPECT_NE(h.screen<Level_Screen>(), nullptr);

    // Menu and restart in one place: the menu is tested first, so the restart's replacement is
    // the later one and wins.
    h.run(Magic_1_Play_Area::createScene());
    h.tick();
    s = h.screen<Magic_1_Play_Area>();
    ASSERT_NE(s, nullptr);
    s->menu_button()->set_position(s->restart_button()->position());
    h.tap_node(s->restart_button());
    EXPECT_EQ(sounds(), 4u);
    h.tick();
    auto* again = h.screen<Magic_1_Play_Area>();
    EXPECT_NE(again, nullptr);
    EXPECT_NE(again, s);
}

TEST_F(Magic1Screen, TouchEndWritesTheLogLine) {
    h.tap({100.5f, 200.25f});
    EXPECT_EQ(h.rec.log.lines.back(),
              "side_numbers[a]->setPosition(Vec2(WinSize.width/768*100.500000,WinSize.height/"
              "1024*200.250000));");
    // The set-up's 28 deal lines came first.
    EXPECT_EQ(h.rec.log.lines.size(), 29u);
    EXPECT_EQ(h.rec.log.lines[1], "0");
}

TEST_F(Magic1Screen, RestartDealsANewOrderDuringADealAndAfterTheReveal) {
    auto order_of = [](const Magic_1_Play_Area* screen) {
        return std::vector<int>(screen->logic().slot_card.begin(), screen->logic().slot_card.end());
    };
    auto restart = [&] {
        std::vector<int> before = order_of(s);
        std::size_t sounds_before = sounds();
        h.tap_node(s->restart_button());
        EXPECT_EQ(sounds(), sounds_before + 1);
        EXPECT_EQ(h.rec.audio.effects().back(), kButtonSound);
        EXPECT_EQ(s->restart_button()->number_of_running_actions(), 1u);  // the press pulse
        h.tick();
        auto* again = h.screen<Magic_1_Play_Area>();
        ASSERT_NE(again, nullptr);
        ASSERT_NE(again, s);
        s = again;
        EXPECT_NE(order_of(s), before);
        EXPECT_EQ(s->logic().answer_count, 0);
        EXPECT_TRUE(s->instruction_text_at(1)->is_visible());
    };
    at(3.0);  // in the middle of the first deal
    restart();
    // Play the new screen through to the reveal, then restart again.
    h.advance(9.0);
    for (int turn = 1; turn <= 3; ++turn) {
        press(turn, 2);
        h.advance(5.3);
    }
    ASSERT_EQ(visible_cards().size(), 1u);
    restart();
    h.advance(1.0);
    EXPECT_EQ(visible_cards().size(), 6u);  // the new first deal: 0.1, 0.2, 0.4, ... 1.0 s
}

TEST_F(Magic1Screen, MenuLeadsToTheTrickSelectionAndAnyKeyToTheMainScreen) {
    at(2.0);
    h.tap_node(s->menu_button());
    EXPECT_EQ(h.rec.audio.effects(), std::vector<std::string>{kButtonSound});
    EXPECT_EQ(s->menu_button()->number_of_running_actions(), 1u);  // the press pulse
    h.tick();
    EXPECT_NE(h.screen<Level_Screen>(), nullptr);

    for (engine::KeyCode key : {engine::KeyCode::Back, engine::KeyCode::Other}) {
        h.run(Magic_1_Play_Area::createScene());
        h.tick();
        ASSERT_NE(h.screen<Magic_1_Play_Area>(), nullptr);
        std::size_t sounds_before = sounds();
        h.director().key_released(key);
        h.tick();
        EXPECT_NE(h.screen<Main_Screen>(), nullptr);
        EXPECT_EQ(sounds(), sounds_before);  // no sound on a key
    }
}

}  // namespace
}  // namespace parlour
