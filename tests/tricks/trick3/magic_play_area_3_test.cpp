// The grid trick's screen through the real director at 1/60 s: the sprites of the set-up, the
// deal into the grid, the timeline up to the row stage, the answer steps with their guards,
// Show and the growing card, Shuffle, the menu and back key from every stage, the sounds, and
// touches below the design area.
#include "tricks/trick3/magic_play_area_3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/view.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "tests/support/game_harness.h"

namespace parlour {
namespace {

using testing::Harness;

constexpr const char* kButtonSound = "008900842-water-bubble.mp3";
constexpr float kMenuX = 664.538757f;
constexpr float kMenuY = 68.728104f;
constexpr float kShowX = 457.878265f;
constexpr float kShowY = 64.734634f;
constexpr float kShuffleX = 455.8815f;
constexpr float kShuffleY = 65.733009f;

class Magic3Screen : public ::testing::Test {
  protected:
    void SetUp() override {
        h.run(Magic_Play_Area_3::createScene());
        s = h.screen<Magic_Play_Area_3>();
        ASSERT_NE(s, nullptr);
    }

    int frame() const { return static_cast<int>(h.app->director().frame_count()); }
    // Ticks on to the frame at `seconds` of game time.
    void at(double seconds) {
        int target = static_cast<int>(std::lround(seconds * 60.0));
        ASSERT_GE(target, frame());
        h.tick(target - frame());
    }
    std::size_t sounds() const { return h.rec.audio.effects().size(); }
    int visible_card_count() const {
        int count = 0;
        for (int n = 1; n <= 16; ++n) count += s->card_sprite_at(n)->is_visible() ? 1 : 0;
        return count;
    }
    // The card dealt to (row, column).
    int card_in(int r, int c) const { return s->logic().card_at(Magic_3_Logic::position_of(r, c)); }
    // Plays up to the Show stage: rows at 6.1 s, then the column 0.3 s later; returns the
    // frame of the column press.
    int answer(int r, int c) {
        at(6.1);
        h.tap_node(s->row_number_at(r));
        h.advance(0.3);
        int f = frame();
        h.tap_node(s->column_number_at(c));
        return f;
    }
    void reveal(int r, int c) {
        answer(r, c);
        h.advance(0.7);  // the Show button has risen
        h.tap_node(s->show_button());
    }

    Harness h{7};
    Magic_Play_Area_3* s = nullptr;
};

TEST_F(Magic3Screen, SetUpBuildsTheSpritesInOrder) {
    struct Expect {
        const engine::Sprite* sprite;
        const char* image;
        engine::Vec2 place;
        float scale;
        bool visible;
    };
    std::vector<Expect> expected = {
        {s->background(), "play_screen_BG.png", {384, 512}, 1, true},
        {s->menu_button(), "menu_button.png", {kMenuX, -200}, 1, true},
        {s->text_panel(), "taxt_panel.png", {206.291473f, 108.662483f}, 1, true},
        {s->show_button(), "magic_03_show_button.png", {kShowX, -200}, 1, true},
        {s->shuffle_button(), "magic_03_shuffle_button.png", {kShuffleX, -200}, 1, true},
        {s->think_prompt(), "Think-of-any-card-.png", {200.3013f, 96.682175f}, 1, false},
        {s->row_prompt(),
         "Press-Number-which---your-card-in-rowpng.png",
         {200.3013f, 106.665771f},
         1,
         false},
        {s->column_prompt(),
         "Press-Number-which---your-card-in-column-.png",
         {200.3013f, 106.665771f},
         1,
         false},
        {s->show_prompt(), "Press-Show-.png", {200.3013f, 106.665771f}, 1, false},
    };
    // The numbers' places beside the grid are checked against the cards themselves below.
    for (int r = 1; r <= 4; ++r)
        expected.push_back(
            {s->row_number_at(r), nullptr, {-200, s->row_number_at(r)->position().y}, 1, true});
    for (int c = 1; c <= 4; ++c)
        expected.push_back(
            {s->column_number_at(c), nullptr, s->column_number_at(c)->position(), 0, true});
    for (int n = 1; n <= 16; ++n)
        expected.push_back({s->card_sprite_at(n), nullptr, {20000, 2000}, 1, false});

    std::vector<engine::Node*> children = s->children();
    ASSERT_EQ(children.size(), 33u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Expect& e = expected[i];
        ASSERT_NE(e.sprite, nullptr);
        EXPECT_EQ(children[i], e.sprite);
        if (e.image) {
            EXPECT_EQ(e.sprite->image_name(), e.image);
        }
        EXPECT_EQ(e.sprite->position(), e.place);
        EXPECT_EQ(e.sprite->scale_x(), e.scale);
        EXPECT_EQ(e.sprite->scale_y(), e.scale);
        EXPECT_EQ(e.sprite->is_visible(), e.visible);
        EXPECT_EQ(e.sprite->local_z_order(), 0);
    }
    // The number images serve rows and columns alike; cards 10..16 load ...010 .. ...016.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(s->row_number_at(r)->image_name(),
                  "magic_03_number_0" + std::to_string(r) + ".png");
        EXPECT_EQ(s->column_number_at(r)->image_name(), s->row_number_at(r)->image_name());
    }
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(s->card_sprite_at(n)->image_name(),
                  "magic_03_card_0" + std::to_string(n) + ".png");
    EXPECT_EQ(s->card_sprite_at(16)->image_name(), "magic_03_card_016.png");
    EXPECT_EQ(s->card_sprite_at(0), nullptr);
    EXPECT_EQ(s->card_sprite_at(17), nullptr);
    EXPECT_EQ(s->row_number_at(5), nullptr);
    EXPECT_EQ(s->column_number_at(0), nullptr);
}

TEST_F(Magic3Screen, CardsComeIntoTheGridOneByOne) {
    std::vector<int> shown_at(17, -1);
    at(0.09);
    EXPECT_EQ(s->logic().deal_count, 0);
    while (frame() < 4 * 60) {
        h.tick();
        for (int n = 1; n <= 16; ++n)
            if (shown_at[static_cast<std::size_t>(n)] < 0 && s->card_sprite_at(n)->is_visible())
                shown_at[static_cast<std::size_t>(n)] = frame();
    }
    const Magic_3_Logic& logic = s->logic();
    EXPECT_EQ(logic.deal_count, 16);
    for (int p = 1; p <= 16; ++p) {
        SCOPED_TRACE(p);
        const engine::Sprite* card = s->card_sprite_at(logic.card_at(p));
        int c = Magic_3_Logic::column_of(p);
        EXPECT_EQ(card->local_z_order(), 7 + c);
        // 0.2 s for the first, then 0.2 s apart: 0.1 s after the deal plus 0.2 (p - 1), but
        // 0.1 s for p = 1.
        double expected_s = 0.1 + (p == 1 ? 0.1 : 0.2 * (p - 1));
        EXPECT_NEAR(shown_at[static_cast<std::size_t>(logic.card_at(p))], expected_s * 60, 1.0);
    }
    // The deal's lines went to the debug log: 16 placements and the "0" and "4" lines.
    std::vector<std::string> deal_lines;
    for (const std::string& line : h.rec.log.lines)
        if (line.find("==>") != std::string::npos || line == "0" || line == "4")
            deal_lines.push_back(line);
    ASSERT_EQ(deal_lines.size(), 18u);
    EXPECT_EQ(deal_lines[0], " 0 ==> " + std::to_string(logic.card_at(1)));
    EXPECT_EQ(deal_lines[1], "0");
    EXPECT_EQ(deal_lines[6], "4");
    EXPECT_EQ(deal_lines[17], " 15 ==> " + std::to_string(logic.card_at(16)));
}

// The grid as the player sees it once the numbers are in: columns of one x and rows of one y,
// left to right and top to bottom, no two cards overlapping, every card inside the picture
// and above the column numbers; each row number left of the grid at its row's height, each
// column number below the grid under its column.
TEST_F(Magic3Screen, TheGridLiesInRowsAndColumnsWithItsNumbersBesideIt) {
    at(6.1);
    h.tap_node(s->row_number_at(1));
    h.advance(1.0);  // the column numbers have grown
    const Magic_3_Logic& logic = s->logic();
    auto box = [&](int r, int c) {
        return s->card_sprite_at(logic.card_at(Magic_3_Logic::position_of(r, c)))->bounding_box();
    };
    auto centre = [](const engine::Rect& b) {
        return engine::Vec2{b.x + b.width / 2, b.y + b.height / 2};
    };
    const engine::Rect picture{0, 0, 768, 1024};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
            const engine::Rect b = box(r, c);
            EXPECT_GT(b.width, 0);
            EXPECT_FLOAT_EQ(centre(b).x, centre(box(1, c)).x);
            EXPECT_FLOAT_EQ(centre(b).y, centre(box(r, 1)).y);
            if (c > 1) {
                EXPECT_GT(centre(b).x, centre(box(r, c - 1)).x);
            }
            if (r > 1) {
                EXPECT_LT(centre(b).y, centre(box(r - 1, c)).y);
            }
            EXPECT_TRUE(picture.contains({b.min_x(), b.min_y()}) &&
                        picture.contains({b.max_x(), b.max_y()}));
            for (int r2 = 1; r2 <= 4; ++r2)
                for (int c2 = 1; c2 <= 4; ++c2)
                    if (r2 != r || c2 != c) {
                        EXPECT_FALSE(b.intersects(box(r2, c2))) << r2 << c2;
                    }
            EXPECT_GT(b.min_y(), centre(s->column_number_at(c)->bounding_box()).y);
        }
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const engine::Rect row = s->row_number_at(i)->bounding_box();
        EXPECT_LT(centre(row).x, box(i, 1).min_x());
        EXPECT_GT(row.min_x(), 0);
        EXPECT_GT(centre(row).y, box(i, 1).min_y());
        EXPECT_LT(centre(row).y, box(i, 1).max_y());
        const engine::Rect column = s->column_number_at(i)->bounding_box();
        EXPECT_GT(column.width, 0);
        EXPECT_GT(centre(column).x, box(4, i).min_x());
        EXPECT_LT(centre(column).x, box(4, i).max_x());
        EXPECT_GT(column.min_y(), 0);
    }
}

TEST_F(Magic3Screen, TimelineUpToTheRowStage) {
    struct Moment {
        double t;
        float menu_y;
        bool think, row_prompt;
        float row_number_x;  // share of the way in, 0..1
        int row_stage;
    };
    const Moment moments[] = {
        {0.0, -200, false, false, 0, 0},
        {0.5, -200, false, false, 0, 0},
        {0.75, -200 + (kMenuY + 200) * 0.5f, false, false, 0, 0},
        {1.0, kMenuY, false, false, 0, 0},
        {2.95, kMenuY, false, false, 0, 0},
        {3.05, kMenuY, true, false, 0, 0},
        {5.0, kMenuY, true, false, 0, 0},
        {5.5, kMenuY, true, false, 0.5f, 0},
        {5.95, kMenuY, true, false, 0.95f, 0},
        {6.05, kMenuY, false, true, 1, 1},
    };
    // The height each row number slides in at; where it comes to rest (beside its row: see
    // the grid's test) is where it is at the last moment.
    std::vector<engine::Vec2> start(5);
    for (int r = 1; r <= 4; ++r) start[r] = s->row_number_at(r)->position();
    std::vector<std::vector<float>> row_number_x;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.t);
        at(m.t);
        EXPECT_NEAR(s->menu_button()->position().y, m.menu_y, 0.5f);
        EXPECT_FLOAT_EQ(s->menu_button()->position().x, kMenuX);
        EXPECT_EQ(s->think_prompt()->is_visible(), m.think);
        EXPECT_EQ(s->row_prompt()->is_visible(), m.row_prompt);
        EXPECT_FALSE(s->column_prompt()->is_visible());
        EXPECT_FALSE(s->show_prompt()->is_visible());
        row_number_x.emplace_back(5);
        for (int r = 1; r <= 4; ++r) {
            row_number_x.back()[r] = s->row_number_at(r)->position().x;
            EXPECT_EQ(start[r].x, -200);
            EXPECT_FLOAT_EQ(s->row_number_at(r)->position().y, start[r].y);
            EXPECT_EQ(s->column_number_at(r)->scale_x(), 0);
        }
        EXPECT_EQ(s->logic().row_stage, m.row_stage);
        EXPECT_EQ(s->show_button()->position().y, -200);
        EXPECT_EQ(s->shuffle_button()->position().y, -200);
    }
    // Each row number's share of its way in at each moment.
    for (std::size_t i = 0; i < row_number_x.size(); ++i)
        for (int r = 1; r <= 4; ++r) {
            const float rest = row_number_x.back()[r];
            EXPECT_GT(rest, 0) << r;
            EXPECT_NEAR(row_number_x[i][r], -200 + (rest + 200) * moments[i].row_number_x, 0.5f)
                << moments[i].t << " s, row " << r;
        }
    EXPECT_TRUE(h.rec.audio.effects().empty());
}

TEST_F(Magic3Screen, RowPressBefore6sAndColumnPressBeforeTheRowDoNothing) {
    at(5.9);  // the row numbers are nearly in
    for (int r = 1; r <= 4; ++r) h.tap_node(s->row_number_at(r));
    // The column numbers are points at their places; their stage is closed.
    for (int c = 1; c <= 4; ++c) h.tap_node(s->column_number_at(c));
    h.tick();
    EXPECT_EQ(s->logic().row_stage, 0);
    EXPECT_EQ(s->logic().column_stage, 0);
    EXPECT_EQ(s->row_number_at(1)->number_of_running_actions(), 1u);  // still sliding only
    EXPECT_EQ(sounds(), 0u);
    at(6.1);
    h.tap_node(s->row_number_at(2));
    EXPECT_EQ(s->logic().row_chosen[2], 1);
    EXPECT_EQ(sounds(), 1u);
}

TEST_F(Magic3Screen, RowAnswerSwapsTheNumbersAndOpensColumnsAfterAFifthOfASecond) {
    at(6.1);
    h.tap_node(s->row_number_at(3));
    ASSERT_EQ(h.rec.audio.effects(), std::vector<std::string>{kButtonSound});
    EXPECT_FALSE(s->row_prompt()->is_visible());
    EXPECT_TRUE(s->column_prompt()->is_visible());
    // A second row press, and a column press in the 0.2 s, are not taken.
    h.tick(5);
    h.tap_node(s->row_number_at(1));
    h.tap_node(s->column_number_at(2));
    EXPECT_EQ(s->logic().row_chosen[1], 0);
    EXPECT_EQ(s->logic().column_chosen[2], 0);
    EXPECT_EQ(s->logic().column_stage, 0);
    EXPECT_EQ(sounds(), 1u);
    h.tick(7);  // 0.2 s after the press
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(s->row_number_at(i)->scale_x(), 0);
        EXPECT_FLOAT_EQ(s->row_number_at(i)->scale_y(), 0);
        EXPECT_FLOAT_EQ(s->column_number_at(i)->scale_x(), 1);
        EXPECT_FLOAT_EQ(s->column_number_at(i)->scale_y(), 1);
    }
    EXPECT_EQ(s->logic().column_stage, 1);
    // The shrunk row numbers are tested as points; their stage is done.
    h.tap_node(s->row_number_at(3));
    EXPECT_EQ(s->logic().row_chosen, (std::array<int, 5>{0, 0, 0, 1, 0}));
    EXPECT_EQ(sounds(), 1u);
}

TEST_F(Magic3Screen, ColumnAnswerRaisesShowWhichIsTakenWhileStillRising) {
    const int f = answer(2, 4);
    EXPECT_EQ(sounds(), 2u);
    EXPECT_FALSE(s->column_prompt()->is_visible());
    EXPECT_TRUE(s->show_prompt()->is_visible());
    struct Moment {
        double after;
        float show_y;
        int show_stage;
    };
    const Moment moments[] = {
        {0.1, -200, 0},
        {0.2, -200, 1},
        {0.45, -200 + (kShowY + 200) * 0.5f, 1},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.after);
        h.tick(f + static_cast<int>(std::lround(m.after * 60)) - frame());
        EXPECT_NEAR(s->show_button()->position().y, m.show_y, 0.5f);
        EXPECT_EQ(s->logic().show_stage, m.show_stage);
        if (m.after >= 0.2) {
            for (int c = 1; c <= 4; ++c) EXPECT_FLOAT_EQ(s->column_number_at(c)->scale_x(), 0);
        }
    }
    // 0.6 s after the column press the button is still on its way up; its centre is in view.
    h.tick(f + 36 - frame());
    ASSERT_LT(s->show_button()->position().y, kShowY);
    ASSERT_GT(Harness::centre_of(s->show_button()).y, 0);
    h.tap_node(s->show_button());
    EXPECT_EQ(s->logic().show_stage, 2);
    EXPECT_EQ(sounds(), 3u);
    // It goes down at once and stays down.
    EXPECT_EQ(s->show_button()->position(), (engine::Vec2{kShowX, -200}));
    h.advance(1.0);
    EXPECT_EQ(s->show_button()->position(), (engine::Vec2{kShowX, -200}));
}

TEST_F(Magic3Screen, ShowHidesTheGridAndGrowsThePickedCard) {
    reveal(3, 2);
    const int picked = card_in(3, 2);
    const engine::Sprite* card = s->card_sprite_at(picked);
    const int f = frame();
    EXPECT_EQ(visible_card_count(), 1);
    EXPECT_FALSE(s->show_prompt()->is_visible());
    for (int n = 1; n <= 16; ++n)
        if (n != picked) {
            EXPECT_EQ(s->card_sprite_at(n)->position(), (engine::Vec2{2000, 2000}));
        }
    struct Moment {
        double after;
        engine::Vec2 card_place;
        float card_scale;
        float shuffle_y;
    };
    const Moment moments[] = {
        {0.0, {2000, 2000}, 0, -200},
        {0.5, {2000, 2000}, 0, -200},
        {0.6, {384, 512}, 0, -200 + (kShuffleY + 200) * 0.2f},
        {0.75, {384, 512}, 0.5f, -200 + (kShuffleY + 200) * 0.5f},
        {0.9, {384, 512}, 1, -200 + (kShuffleY + 200) * 0.8f},
        {1.0, {384, 512}, 1, kShuffleY},
        {2.0, {384, 512}, 1, kShuffleY},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.after);
        h.tick(f + static_cast<int>(std::lround(m.after * 60)) - frame());
        EXPECT_TRUE(card->is_visible());
        EXPECT_NEAR(card->position().x, m.card_place.x, 0.01f);
        EXPECT_NEAR(card->position().y, m.card_place.y, 0.01f);
        EXPECT_NEAR(card->scale_x(), m.card_scale, 0.01f);
        EXPECT_NEAR(card->scale_y(), m.card_scale, 0.01f);
        EXPECT_NEAR(s->shuffle_button()->position().y, m.shuffle_y, 0.5f);
        EXPECT_EQ(visible_card_count(), 1);
    }
    // It keeps the z-order of its column.
    EXPECT_EQ(card->local_z_order(), 9);
}

TEST_F(Magic3Screen, ShuffleGivesAFreshScreenWithANewDeal) {
    reveal(1, 1);
    h.advance(0.3);
    // The Show button's old place is not yet covered by the rising Shuffle button.
    h.tap({kShowX, kShowY});
    h.tick();
    ASSERT_EQ(h.screen<Magic_Play_Area_3>(), s);
    h.advance(1.0);
    const std::size_t before = sounds();
    std::vector<int> old_grid(s->logic().position_card.begin(), s->logic().position_card.end());
    h.tap({kShowX, kShowY});
    EXPECT_EQ(sounds(), before + 1);
    h.tick();
    Magic_Play_Area_3* fresh = h.screen<Magic_Play_Area_3>();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, s);
    s = fresh;
    EXPECT_EQ(s->logic().deal_count, 0);
    EXPECT_EQ(visible_card_count(), 0);
    h.advance(0.1);
    EXPECT_EQ(s->logic().deal_count, 16);
    std::vector<int> new_grid(s->logic().position_card.begin(), s->logic().position_card.end());
    EXPECT_NE(new_grid, old_grid);
    h.advance(5.8);
    EXPECT_EQ(s->logic().row_stage, 0);
    h.advance(0.15);
    EXPECT_EQ(s->logic().row_stage, 1);
}

TEST_F(Magic3Screen, ShufflePressBeforeTheRevealDoesNothing) {
    answer(1, 1);
    h.advance(0.7);
    // Shuffle still waits below; a touch on the Show button's place is Show, not Shuffle.
    h.tap_node(s->show_button());
    h.tick();
    EXPECT_EQ(h.screen<Magic_Play_Area_3>(), s);
    EXPECT_EQ(sounds(), 3u);
}

TEST(Magic3Leaving, MenuLeadsToTheSelectionScreenFromEveryStage) {
    struct Stage {
        const char* name;
        double wait;  // before the menu tap, after the answers below
        int answers;  // 0 none, 1 row, 2 row and column, 3 revealed
    };
    const Stage stages[] = {
        {"rising", 0.9, 0},          {"intro", 2.0, 0},         {"awaiting row", 6.2, 0},
        {"awaiting column", 0.3, 1}, {"awaiting show", 0.7, 2}, {"revealed", 1.0, 3},
    };
    for (const Stage& st : stages) {
        SCOPED_TRACE(st.name);
        Harness h(3);
        h.run(Magic_Play_Area_3::createScene());
        auto* s = h.screen<Magic_Play_Area_3>();
        if (st.answers > 0) {
            h.advance(6.1);
            h.tap_node(s->row_number_at(1));
            h.advance(0.3);
        }
        if (st.answers > 1) {
            h.tap_node(s->column_number_at(1));
            h.advance(0.7);
        }
        if (st.answers > 2) h.tap_node(s->show_button());
        h.advance(st.wait);
        const std::size_t before = h.rec.audio.effects().size();
        h.tap_node(s->menu_button());
        EXPECT_EQ(h.rec.audio.effects().size(), before + 1);
        h.tick();
        EXPECT_NE(h.screen<Level_Screen>(), nullptr);
    }
}

TEST(Magic3Leaving, BackKeyLeadsToTheMainScreenSilently) {
    // The key code is not looked at: the back key and any other key do the same.
    const std::pair<double, engine::KeyCode> presses[] = {{0.0, engine::KeyCode::Back},
                                                          {3.0, engine::KeyCode::Back},
                                                          {6.5, engine::KeyCode::Back},
                                                          {6.5, engine::KeyCode::Other}};
    for (auto [wait, key] : presses) {
        SCOPED_TRACE(wait);
        SCOPED_TRACE(key == engine::KeyCode::Back ? "back" : "other");
        Harness h(4);
        h.run(Magic_Play_Area_3::createScene());
        h.advance(wait);
        h.director().key_released(key);
        h.tick();
        EXPECT_NE(h.screen<Main_Screen>(), nullptr);
        EXPECT_TRUE(h.rec.audio.effects().empty());
    }
}

// What one child of the screen shows at a moment: its image, place and scales, and whether it
// is a sprite that grows to the mean scale (a column number, or the revealed card).
struct Child_At {
    std::string image;
    engine::Vec2 place;
    float scale_x, scale_y;
    bool mean_scaled;
};

// One whole performance (row 2, column 3, Show) in a window of the given size, with every child
// recorded as set up, dealt, with the row numbers in, the column numbers grown, Show risen and
// the card revealed.
std::vector<std::vector<Child_At>> perform_in(engine::Size window) {
    Harness h(11);
    auto view = std::make_unique<engine::View>("trick 3");
    view->set_design_resolution_size(window.width, window.height,
                                     engine::ResolutionPolicy::ShowAll);
    h.director().set_view(std::move(view));
    h.run(Magic_Play_Area_3::createScene());
    Magic_Play_Area_3* s = h.screen<Magic_Play_Area_3>();
    std::vector<std::vector<Child_At>> moments;
    auto record = [&] {
        const engine::Sprite* picked =
            s->card_sprite_at(s->logic().card_at(Magic_3_Logic::position_of(2, 3)));
        std::vector<Child_At> children;
        for (engine::Node* n : s->children()) {
            auto* sprite = dynamic_cast<const engine::Sprite*>(n);
            bool column = false;
            for (int c = 1; c <= 4; ++c) column = column || sprite == s->column_number_at(c);
            children.push_back({sprite ? sprite->image_name() : "", n->position(), n->scale_x(),
                                n->scale_y(),
                                column || (sprite == picked && s->logic().show_stage == 2)});
        }
        moments.push_back(std::move(children));
    };
    record();
    h.advance(3.2);
    record();
    h.advance(2.9);
    record();
    h.tap_node(s->row_number_at(2));
    h.advance(0.3);
    record();
    h.tap_node(s->column_number_at(3));
    h.advance(0.7);
    record();
    h.tap_node(s->show_button());
    h.advance(1.0);
    record();
    return moments;
}

// At a window twice as wide and half as high, every place and move target follows the two
// layout scales, images take the two scales, the growing sprites take their mean (1.25), and
// only the hidden cards' place after Show is in window units.
TEST(Magic3Layout, AWindowOfAnotherSizeScalesPlacesAndSizes) {
    const auto unit = perform_in({768, 1024});
    const auto scaled = perform_in({1536, 512});
    ASSERT_EQ(unit.size(), 6u);
    ASSERT_EQ(scaled.size(), unit.size());
    int gone = 0, grown = 0;
    for (std::size_t m = 0; m < unit.size(); ++m) {
        ASSERT_EQ(scaled[m].size(), unit[m].size());
        for (std::size_t i = 0; i < unit[m].size(); ++i) {
            SCOPED_TRACE("moment " + std::to_string(m) + ", " + unit[m][i].image);
            const Child_At& u = unit[m][i];
            const Child_At& w = scaled[m][i];
            ASSERT_EQ(w.image, u.image);
            ASSERT_EQ(w.mean_scaled, u.mean_scaled);
            if (u.place == engine::Vec2{2000, 2000}) {
                EXPECT_EQ(w.place, u.place);
                ++gone;
            } else {
                EXPECT_NEAR(w.place.x, 2.0f * u.place.x, 1e-3f);
                EXPECT_NEAR(w.place.y, 0.5f * u.place.y, 1e-3f);
            }
            EXPECT_NEAR(w.scale_x, (u.mean_scaled ? 1.25f : 2.0f) * u.scale_x, 1e-5f);
            EXPECT_NEAR(w.scale_y, (u.mean_scaled ? 1.25f : 0.5f) * u.scale_y, 1e-5f);
            grown += u.mean_scaled && u.scale_x == 1.0f ? 1 : 0;
        }
    }
    EXPECT_EQ(gone, 15);  // every card but the revealed one, after Show
    EXPECT_EQ(grown, 5);  // the four column numbers once grown, and the revealed card
}

TEST_F(Magic3Screen, TouchesBelowTheDesignAreaAreNotDispatched) {
    // The menu button is parked at y -200 in the first 0.5 s; a touch at its centre lies in
    // the bar below the game and reaches nobody.
    at(0.2);
    h.tap(Harness::centre_of(s->menu_button()));
    h.tick();
    EXPECT_EQ(h.screen<Magic_Play_Area_3>(), s);
    EXPECT_TRUE(h.rec.audio.effects().empty());
    EXPECT_TRUE(h.rec.log.lines.empty() ||
                h.rec.log.lines.back().find("setPosition") == std::string::npos);
    // Once risen it answers.
    at(1.0);
    h.tap_node(s->menu_button());
    h.tick();
    EXPECT_NE(h.screen<Level_Screen>(), nullptr);
}

TEST_F(Magic3Screen, TouchEndWritesItsLogLine) {
    h.tap({100, 200.5f});
    ASSERT_FALSE(h.rec.log.lines.empty());
    EXPECT_EQ(h.rec.log.lines.back(),
              "row_number[i]->setPosition(Vec2(WinSize.width/768*100.000000,WinSize.height/1024*"
              "200.500000));");
}

TEST_F(Magic3Screen, SoundsOnlyOnAcceptedPresses) {
    // Presses in every stage on every button; only the four answers and Shuffle sound.
    auto tap_everything = [this] {
        for (int i = 1; i <= 4; ++i) {
            h.tap_node(s->row_number_at(i));
            h.tap_node(s->column_number_at(i));
        }
        h.tap_node(s->show_button());
        h.tap_node(s->shuffle_button());
        h.tap({384, 512});
    };
    at(3.0);
    tap_everything();
    EXPECT_EQ(sounds(), 0u);
    at(6.1);
    h.tap_node(s->row_number_at(4));
    tap_everything();
    EXPECT_EQ(sounds(), 1u);
    h.advance(0.3);
    h.tap_node(s->column_number_at(1));
    tap_everything();
    EXPECT_EQ(sounds(), 2u);
    h.advance(0.7);
    h.tap_node(s->show_button());
    EXPECT_EQ(sounds(), 3u);
    h.advance(0.3);  // Shuffle is not up yet
    for (int i = 1; i <= 4; ++i) {
        h.tap_node(s->row_number_at(i));
        h.tap_node(s->column_number_at(i));
    }
    h.tap_node(s->show_button());
    EXPECT_EQ(sounds(), 3u);
    for (const std::string& e : h.rec.audio.effects()) EXPECT_EQ(e, kButtonSound);
    for (const auto& call : h.rec.audio.calls) {
        EXPECT_FALSE(call.loop);
        EXPECT_EQ(call.pitch, 1.0f);
        EXPECT_EQ(call.pan, 0.0f);
        EXPECT_EQ(call.gain, 1.0f);
    }
}

}  // namespace
}  // namespace parlour
