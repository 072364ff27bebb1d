// What the player sees over time on the two timed layers of trick 2, frame by frame through the
// real director: the card display's cards and four instructions up to the 14 s step, and the
// reveal's deal step, cards, message and sliding Play again button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/tricks/trick2/trick2_rig.h"

namespace parlour {
namespace {

using St = Magic_2_State;
using trick2_testing::Rig;

// Ticks from the layer's opening frame to `seconds` after it.
struct Clock {
    Rig& r;
    std::uint64_t opened = 0;
    void at(double seconds) {
        const auto target = opened + static_cast<std::uint64_t>(std::lround(seconds * 60.0));
        ASSERT_GE(target, r.h.director().frame_count());
        r.h.tick(static_cast<int>(target - r.h.director().frame_count()));
    }
};

TEST(Magic2Timeline, TheCardDisplayShowsCardsThenFourInstructionsUntilFourteenSeconds) {
    Rig r;
    r.script({0});  // order 2, 3, 4, 5, 6, 1
    r.go_to(St::first_text);
    r.press_first_continue();
    Clock clock{r, r.h.director().frame_count()};
    Magic_2_Play_Area* d = r.layer<Magic_2_Play_Area>();
    ASSERT_NE(d, nullptr);

    auto visible_cards = [&] {
        std::string out;
        for (const Card_Placement& p : d->deal())
            if (d->first_seen_card(p.card_number)->is_visible())
                out += std::to_string(p.card_number);
        return out;
    };
    auto instruction = [&] {
        std::string out;
        for (int i = 1; i <= 4; ++i)
            if (d->instruction_image(i)->is_visible()) out += std::to_string(i);
        return out;
    };
    struct Step {
        double t;
        const char* cards;  // visible first-seen cards, in row order
        const char* instruction;
        St state;
    };
    const Step steps[] = {
        {0.0, "", "", St::card_display},          {0.05, "", "", St::card_display},
        {0.1, "2", "", St::card_display},         {0.2, "23", "", St::card_display},
        {0.3, "23", "", St::card_display},        {0.4, "234", "", St::card_display},
        {0.6, "2345", "", St::card_display},      {0.8, "23456", "", St::card_display},
        {0.95, "23456", "", St::card_display},    {1.0, "234561", "", St::card_display},
        {1.95, "234561", "", St::card_display},   {2.0, "234561", "1", St::card_display},
        {4.95, "234561", "1", St::card_display},  {5.0, "234561", "2", St::card_display},
        {8.0, "234561", "3", St::card_display},   {11.0, "234561", "4", St::card_display},
        {13.95, "234561", "4", St::card_display}, {14.0, "234561", "", St::second_text},
        {20.0, "234561", "", St::second_text},
    };
    bool seen_done = false;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.t);
        clock.at(s.t);
        EXPECT_EQ(visible_cards(), s.cards);
        EXPECT_EQ(instruction(), s.instruction);
        EXPECT_EQ(r.root()->flow().state(), s.state);
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(d->second_seen_card(n)->is_visible());
        const auto& lines = r.h.rec.log.lines;
        const bool done = std::count(lines.begin(), lines.end(), "done") == 1;
        EXPECT_EQ(done, s.state == St::second_text);
        seen_done = done;
    }
    EXPECT_TRUE(seen_done);
    EXPECT_NE(r.layer<Magic_2_2_Play_Area>(), nullptr);

    // Where they stand: card 2 top right on top of the stacking order, card 1 bottom left.
    EXPECT_EQ(d->first_seen_card(2)->position(), (engine::Vec2{626.601135f, 643.783569f}));
    EXPECT_EQ(d->first_seen_card(2)->local_z_order(), 11);
    EXPECT_EQ(d->first_seen_card(1)->position(), (engine::Vec2{188.320999f, 348.268951f}));
    EXPECT_EQ(d->first_seen_card(1)->local_z_order(), 6);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(d->second_seen_card(n)->position(), (engine::Vec2{20000, 2000}));
    EXPECT_EQ(d->instruction_image(1)->position(), (engine::Vec2{407.960205f, 115.651016f}));
    EXPECT_EQ(d->instruction_image(4)->position(), (engine::Vec2{390, 115.651016f}));
}

// The four instructions take turns on one ribbon: each is as wide as the others, so as one
// gives way to the next the ribbon's ends move only as far as the places set them apart (the
// last stands 18 units left of the others), never by a ribbon of another width.
TEST(Magic2Timeline, TheFourInstructionRibbonsAreOneWidthInTheirPlaces) {
    Rig r;
    r.script({0});
    r.go_to(St::first_text);
    r.press_first_continue();
    Clock clock{r, r.h.director().frame_count()};
    Magic_2_Play_Area* d = r.layer<Magic_2_Play_Area>();
    ASSERT_NE(d, nullptr);
    struct Ribbon {
        double t;
        int instruction;
        float left, right, bottom, top;
    };
    const Ribbon kRibbons[] = {
        {2.0, 1, 107.960205f, 707.960205f, 80.651016f, 150.651016f},
        {5.0, 2, 107.960205f, 707.960205f, 80.651016f, 150.651016f},
        {8.0, 3, 107.960205f, 707.960205f, 80.651016f, 150.651016f},
        {11.0, 4, 90, 690, 80.651016f, 150.651016f},
    };
    for (const Ribbon& k : kRibbons) {
        SCOPED_TRACE(k.t);
        clock.at(k.t);
        const engine::Sprite* s = d->instruction_image(k.instruction);
        ASSERT_TRUE(s->is_visible());
        const engine::Rect b = s->bounding_box();
        EXPECT_NEAR(b.min_x(), k.left, 0.01f);
        EXPECT_NEAR(b.max_x(), k.right, 0.01f);
        EXPECT_NEAR(b.min_y(), k.bottom, 0.01f);
        EXPECT_NEAR(b.max_y(), k.top, 0.01f);
    }
}

TEST(Magic2Timeline, TheRevealDealsAtAFifthThenShowsTheMessageAndSlidesPlayAgainUp) {
    Rig r;
    r.script({0});  // layout 1, order 2, 3, 4, 5, 1
    r.go_to(St::second_text);
    r.press_second_continue();
    Clock clock{r, r.h.director().frame_count()};
    Magic_2_3_Play_Area* v = r.layer<Magic_2_3_Play_Area>();
    ASSERT_NE(v, nullptr);
    const auto& lines = r.h.rec.log.lines;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "1111"), 1);  // layout 1, at once
    engine::Sprite* play_again = v->play_again_button_image();
    EXPECT_FLOAT_EQ(play_again->scale_x(), 0.8f);
    EXPECT_FLOAT_EQ(play_again->scale_y(), 0.8f);

    auto visible_cards = [&] {
        std::string out;
        for (const Card_Placement& p : v->deal())
            if (v->second_seen_card(p.card_number)->is_visible())
                out += std::to_string(p.card_number);
        return out;
    };
    struct Step {
        double t;
        bool dealt;
        const char* cards;
        bool message;
        float play_again_y;
    };
    const Step steps[] = {
        {0.0, false, "", false, -200},     {0.15, false, "", false, -200},
        {0.2, true, "", false, -200},      {0.3, true, "2", false, -200},
        {0.4, true, "23", false, -200},    {0.5, true, "23", false, -200},
        {0.6, true, "234", false, -200},   {0.8, true, "2345", false, -200},
        {1.0, true, "23451", false, -200}, {1.35, true, "23451", false, -200},
        {1.4, true, "23451", true, -200},  {1.5, true, "23451", true, -200},
        {2.0, true, "23451", true, -45},   {2.5, true, "23451", true, 110},
        {4.0, true, "23451", true, 110},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.t);
        clock.at(s.t);
        EXPECT_EQ(!v->deal().empty(), s.dealt);
        EXPECT_EQ(visible_cards(), s.cards);
        EXPECT_EQ(v->message_image()->is_visible(), s.message);
        EXPECT_NEAR(play_again->position().y, s.play_again_y, 0.01f);
        EXPECT_FLOAT_EQ(play_again->position().x, 389.989746f);
    }
    // Layout 1: the top right stays empty, card 2 at the top middle, card 1 at the bottom left.
    EXPECT_EQ(v->second_seen_card(2)->position(), (engine::Vec2{408, 643.783569f}));
    EXPECT_EQ(v->second_seen_card(1)->position(), (engine::Vec2{188, 348.268951f}));
    EXPECT_EQ(v->message_image()->position(), (engine::Vec2{393.983185f, 495.027924f}));
    for (int n = 1; n <= 5; ++n) {
        const engine::Vec2 p = v->second_seen_card(n)->position();
        EXPECT_FALSE(std::fabs(p.x - 632) < 2 && std::fabs(p.y - 643.783569f) < 1) << n;
    }
}

// Leaving within the first 0.2 s discards the deal step with the layer: nothing more is drawn.
TEST(Magic2Timeline, LeavingBeforeTheDealStepDealsNothing) {
    Rig r;
    auto& random = r.script({0});
    r.go_to(St::second_text);
    r.press_second_continue();
    EXPECT_EQ(random.draws, 6u);
    r.h.tick(3);
    r.press_menu();
    r.h.advance(1.0);
    EXPECT_EQ(random.draws, 6u);
}

}  // namespace
}  // namespace parlour
