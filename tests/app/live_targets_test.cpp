// The live touch targets each screen names, through the real director: which buttons a key
// press may reach, with their words and numbers, at rest and after each answer; and that they
// agree with the touches: a touch anywhere outside every live target does nothing, a touch at a
// target's centre does what its button does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/level_screen.h"
#include "screens/lodingscreen.h"
#include "screens/main_screen.h"
#include "tests/support/game_harness.h"
#include "tricks/trick1/magic_1_play_area.h"
#include "tricks/trick2/magic_2_0_play_area.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace parlour {
namespace {

using testing::Harness;

// "words" or "words #n" for each live target, in order.
std::vector<std::string> live(Harness& h) {
    std::vector<std::string> out;
    for (const engine::TouchTarget& t : h.director().live_touch_targets())
        out.push_back(t.number ? t.words + " #" + std::to_string(t.number) : t.words);
    return out;
}

// Presses the live target with these words, at its centre, as a touch; false when none.
bool press(Harness& h, const std::string& words) {
    for (const engine::TouchTarget& t : h.director().live_touch_targets())
        if (t.words == words) {
            h.tap(t.centre());
            return true;
        }
    return false;
}

using Names = std::vector<std::string>;

// One screen's table: the scene it starts on, then steps of (seconds to wait, the target to
// press or nothing, the live targets expected afterwards).
struct Step {
    double wait;
    const char* press;
    Names expected;
};

void play_table(Harness& h, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        h.advance(s.wait);
        if (s.press) {
            ASSERT_TRUE(press(h, s.press)) << s.press << " is not live";
        }
        EXPECT_EQ(live(h), s.expected)
            << "after " << s.wait << " s" << (s.press ? std::string(" and ") + s.press : "");
    }
}

TEST(LiveTargets, FrontScreensNameTheirButtonsOnceInSight) {
    {
        Harness h;
        h.run(lodingscreen::createScene());
        play_table(h, {{0, nullptr, {}}, {10, nullptr, {"Play", "More games"}}});
    }
    {
        Harness h;
        h.run(Main_Screen::createScene());
        play_table(h, {{0, nullptr, {}}, {2, nullptr, {"Play", "More"}}});
    }
    {
        Harness h;
        h.run(Level_Screen::createScene());
        play_table(
            h,
            {{0, nullptr, {"HOME"}},
             {2.5,
              nullptr,
              {"More", "The Three-Row Trick", "The Six-Card Illusion", "The Grid Trick", "HOME"}}});
    }
}

TEST(LiveTargets, ThreeRowTrickRaisesOneTurnOfRowsAtATime) {
    Harness h;
    h.run(Magic_1_Play_Area::createScene());
    const Names rows = {"Menu", "Shuffle", "ROW 1 #1", "ROW 2 #2", "ROW 3 #3"};
    play_table(h, {{0, nullptr, {"Menu", "Shuffle"}},
                   {9, nullptr, rows},
                   {0, "ROW 2", {"Menu", "Shuffle"}},
                   {5.5, nullptr, rows},
                   {0, "ROW 1", {"Menu", "Shuffle"}},
                   {5.5, nullptr, rows},
                   {0, "ROW 3", {"Menu", "Shuffle"}},
                   {6, nullptr, {"Menu", "Shuffle"}}});
}

TEST(LiveTargets, SixCardIllusionNamesTheTopLayersStepButtonBesideMenu) {
    Harness h;
    h.run(Magic_2_0_Play_Area::createScene());
    play_table(h, {{0, nullptr, {"Menu", "Play"}},
                   {0.5, "Play", {"Menu", "Continue"}},
                   {0.5, "Continue", {"Menu"}},
                   {14.5, nullptr, {"Menu", "Continue"}},
                   {0.5, "Continue", {"Menu"}},
                   {3, nullptr, {"Menu", "Play again"}}});
}

TEST(LiveTargets, GridTrickNamesOnlyTheOpenStagesAnswers) {
    Harness h;
    h.run(Magic_Play_Area_3::createScene());
    play_table(h, {{0, nullptr, {}},
                   {5.9, nullptr, {"Menu"}},  // the rows still sliding in, their stage closed
                   {1.2, nullptr, {"1 #1", "2 #2", "3 #3", "4 #4", "Menu"}},
                   {0, "3", {"Menu"}},
                   {0.5, nullptr, {"1 #1", "2 #2", "3 #3", "4 #4", "Menu"}},
                   {0, "2", {"Menu"}},
                   {1, nullptr, {"Show", "Menu"}},
                   {0, "Show", {"Menu"}},
                   {1.2, nullptr, {"Shuffle", "Menu"}}});
}

// What a touch did: sounds, host messages, log lines, a scene replacement.
struct Effects {
    std::size_t sounds, messages, lines;
    bool replacing;
    bool operator==(const Effects&) const = default;
};
Effects effects(Harness& h) {
    return {h.rec.audio.effects().size(), h.rec.host.messages.size(), h.rec.log.lines.size(),
            h.director().has_pending_scene()};
}

// Builds a fresh game at one state.
using BuildState = std::function<void(Harness&)>;

// Every point of a 16-unit grid outside every live target: touching it (begin only, so no
// touch-end line) changes nothing. Then each live target's centre, each on a fresh game: it
// does something.
void expect_targets_agree_with_touches(const BuildState& setup, const char* state) {
    Harness h;
    setup(h);
    const engine::TouchTargets targets = h.director().live_touch_targets();
    ASSERT_FALSE(targets.empty()) << state;
    int outside = 0;
    for (float x = 4; x < 768; x += 16)
        for (float y = 4; y < 1024; y += 16) {
            bool in_target = false;
            for (const engine::TouchTarget& t : targets) in_target |= t.box.contains({x, y});
            if (in_target) continue;
            ++outside;
            const Effects before = effects(h);
            h.director().touch_began({x, y});
            ASSERT_EQ(effects(h), before) << state << ": a touch at " << x << ", " << y
                                          << " outside every live target did something";
            ASSERT_EQ(h.director().live_touch_targets(), targets) << state;
        }
    EXPECT_GT(outside, 1000) << state;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Harness fresh;
        setup(fresh);
        const Effects before = effects(fresh);
        fresh.director().touch_began(targets[i].centre());
        EXPECT_NE(effects(fresh), before) << state << ": " << targets[i].words << " did nothing";
    }
}

TEST(LiveTargets, AgreeWithTheTouchesOnEveryScreen) {
    struct Case {
        const char* state;
        BuildState setup;
    };
    const std::vector<Case> cases = {
        {"loading screen at 10 s",
         [](Harness& h) {
             h.run(lodingscreen::createScene());
             h.advance(10);
         }},
        {"main screen at 2 s",
         [](Harness& h) {
             h.run(Main_Screen::createScene());
             h.advance(2);
         }},
        {"trick selection at 2.5 s",
         [](Harness& h) {
             h.run(Level_Screen::createScene());
             h.advance(2.5);
         }},
        {"three-row trick's first rows",
         [](Harness& h) {
             h.run(Magic_1_Play_Area::createScene());
             h.advance(9);
         }},
        {"six-card illusion's intro",
         [](Harness& h) {
             h.run(Magic_2_0_Play_Area::createScene());
             h.advance(0.5);
         }},
        {"grid trick's columns",
         [](Harness& h) {
             h.run(Magic_Play_Area_3::createScene());
             h.advance(7.2);
             press(h, "1");
             h.advance(0.5);
         }},
    };
    for (const Case& c : cases) expect_targets_agree_with_touches(c.setup, c.state);
}

}  // namespace
}  // namespace parlour
