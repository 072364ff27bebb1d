// Touches a little beside a button's drawn art that take it: each lies outside the art but
// inside the button's touch box, where a finger lands as often as on the art itself.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "tests/support/game_harness.h"
#include "tricks/trick1/magic_1_play_area.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace parlour {
namespace {

using testing::Harness;

constexpr const char* kMoreGames = "Chartboost_othergames";

// One row of the table. The test runs start, get_ready, a tap at point and one frame, then asks
// taken. The old screen may be gone by that time, so before serves only for comparing addresses
// and must not be dereferenced.
struct Touch {
    const char* button;
    std::unique_ptr<engine::Scene> (*start)();
    std::function<void(Harness&)> get_ready;  // brings the button to rest, live
    engine::Vec2 point;
    std::function<bool(Harness&, engine::Node* before)> taken;  // after one more frame
};

void wait(Harness& h, double seconds) {
    h.advance(seconds);
}

// Trick 3 played to its reveal, so that Shuffle has risen to its place.
void reveal_trick3(Harness& h) {
    // The three taps go in playing order: a row, a column, then the show button, with 8.1 s run in
    // all.
    auto* s = h.screen<Magic_Play_Area_3>();
    h.advance(6.1);
    h.tap_node(s->row_number_at(1));
    h.advance(0.3);
    h.tap_node(s->column_number_at(1));
    h.advance(0.7);
    h.tap_node(s->show_button());
    h.advance(1.0);
}

// The type alone would prove nothing for restart and Shuffle, which reopen the same screen, so the
// node must also differ from the one that took the tap.
template <class T>
bool fresh(Harness& h, engine::Node* before) {
    T* now = h.screen<T>();
    return now && now != before;
}

// Compares the whole list, so a second request or any other message fails too.
bool more_games_asked(Harness& h, engine::Node*) {
    return h.rec.host.messages == std::vector<std::string>{kMoreGames};
}

std::vector<Touch> touches() {
    using std::placeholders::_1;
    // Fixes the seconds and leaves the harness open: for_s(2) called with h runs wait(h, 2).
    auto for_s = [](double s) { return std::bind(wait, _1, s); };
    // Points are fixed positions, so they hold only once a button has stopped moving. The
    // selection screen's More comes to rest at x 65, for example, and is touched at 115, 50 to its
    // right.
    return {
        {"main Play", Main_Screen::createScene, for_s(2), {750, 565}, fresh<Level_Screen>},
        {"main More", Main_Screen::createScene, for_s(2), {115, 80}, more_games_asked},
        {"selection More", Level_Screen::createScene, for_s(2.5), {115, 600}, more_games_asked},
        {"selection HOME", Level_Screen::createScene, for_s(2.5), {96.5f, 16}, fresh<Main_Screen>},
        {"trick 1 restart",
         Magic_1_Play_Area::createScene,
         for_s(9),
         {757, 156.6f},
         fresh<Magic_1_Play_Area>},
        {"trick 1 row 2",
         Magic_1_Play_Area::createScene,
         for_s(9),
         {387, 8},
         [](Harness& h, engine::Node*) {
             auto* s = h.screen<Magic_1_Play_Area>();
             // A count of exactly 1 also rules out one touch being taken as two answers.
             return s && s->logic().answer_count == 1 && s->logic().turn_row_chosen[1][2] == 1;
         }},
        {"trick 3 Shuffle",
         Magic_Play_Area_3::createScene,
         reveal_trick3,
         {385, 65.7f},
         fresh<Magic_Play_Area_3>},
        {"trick 3 row 2",
         Magic_Play_Area_3::createScene,
         for_s(6.1),
         {54.6f, 680.7f},
         [](Harness& h, engine::Node*) {
             auto* s = h.screen<Magic_Play_Area_3>();
             return s && s->logic().row_chosen[2] == 1 &&
                    s->logic().row_stage == Magic_3_Logic::kDone;
         }},
    };
}

TEST(FingerTouches, ATouchBesideTheArtInsideTheBoxTakesTheButton) {
    for (const Touch& t : touches()) {
        SCOPED_TRACE(t.button);
        // Built anew for each row, so no screen, message or answer carries over to the next
        // button.
        Harness h;
        h.run(t.start());
        h.tick();
        t.get_ready(h);
        engine::Node* before = h.director().running_scene()->children().front();
        // Opening the selection screen has already sent the ad unit identifier, which would spoil
        // the exact match in more_games_asked.
        h.rec.host.messages.clear();
        h.tap(t.point);
        // A requested scene replaces the running one on the next frame, not during the tap.
        h.tick();
        EXPECT_TRUE(t.taken(h, before)) << "at (" << t.point.x << ", " << t.point.y << ")";
    }
}

}  // namespace
}  // namespace parlour
