// How long the picture surely stays as it is (Director::still_seconds), for a 768 x 1024
// design rectangle: a table of scenes, each one 100 x 100 node with its actions and timers,
// and the seconds the director may promise; then the rules that need more than one node.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine_rig.h"

namespace engine::testing {
namespace {

// Asks the director how long the picture is sure to stay unchanged and compares the answer with a
// known bound. The table gives one node a position and some actions or timers, then queries before
// any frame has run; the later tests query between frames and with a moving parent. The answer has
// to be cautious: 0 means a change may come at once, a finite number is the time to the next event
// that might matter, and infinity means nothing due can alter the seen rectangle.
constexpr double kNever = std::numeric_limits<double>::infinity();
const Rect kSeen{0, 0, 768, 1024};

struct Case {
    const char* what;
    Vec2 at;
    std::function<void(Node&)> set_up;
    double still;  // seconds the director may promise (kNever: nothing due)
};

// Two kinds of bound mix here. Motion counts only if the area it can sweep meets the seen
// rectangle, while callbacks and visibility changes count wherever the node is, from the moment
// they fall due. The figures work out with the 100 x 100 box centred on its position: at x = -60
// its right edge is at -10, just out of view.
TEST(StillSeconds, EachRunningThingBoundsTheStillTimeAsItMayChangeThePicture) {
    const Case cases[] = {
        {"nothing runs", {384, 512}, [](Node&) {}, kNever},
        {"a one-shot timer", {384, 512}, [](Node& n) { n.schedule_once([] {}, 0.5f); }, 0.5},
        {"a repeating timer, far away: its callback may change anything",
         {50000, 0},
         [](Node& n) { n.schedule([] {}, 0.1f); },
         0.1},
        {"a pulse parked far to the right (the trailer)",
         {20000000, 400},
         [](Node& n) {
             n.run_action(repeat_forever(sequence(scale_to(0.5f, 1.0f), scale_to(0.5f, 0.9f))));
         },
         kNever},
        {"a pulse in view",
         {384, 512},
         [](Node& n) {
             n.run_action(repeat_forever(sequence(scale_to(0.5f, 1.0f), scale_to(0.5f, 0.9f))));
         },
         0},
        {"a move between two places left of the picture",
         {-900, 400},
         [](Node& n) {
             n.run_action(move_to(1, {-300, 600}));
         },
         kNever},
        {"a move across the picture, from left to right of it",
         {-900, 400},
         [](Node& n) {
             // Both ends are out of view, so testing only the start and the end would miss this;
             // the whole path has to be covered.
             n.run_action(move_to(1, {1700, 400}));
         },
         0},
        {"an eased move whose overshoot reaches into the picture",
         {-2000, 400},
         [](Node& n) {
             // The resting place leaves the right edge 10 short of the picture, so an overshoot of
             // more than 10 on a move of 1940 is enough to show.
             n.run_action(ease_back_out(move_to(1, {-60, 400})));
         },
         0},
        {"the same move without easing stops short of it",
         {-2000, 400},
         [](Node& n) {
             n.run_action(move_to(1, {-60, 400}));
         },
         kNever},
        {"a jump whose hops rise into the picture from below",
         {384, -200},
         [](Node& n) {
             // The jump ends where it began, so only the hop height matters: the top edge rises
             // from -150 to 150.
             n.run_action(jump_by(1, {0, 0}, 300, 2));
         },
         0},
        {"a turn far below", {384, -500}, [](Node& n) { n.run_action(rotate_to(1, 90)); }, kNever},
        {"a turn just below: its corners sweep into the picture",
         {384, -60},
         [](Node& n) { n.run_action(rotate_to(1, 45)); },
         0},
        {"far away, a callback after a 1 s move",
         {-900, 400},
         [](Node& n) {
             n.run_action(sequence(move_to(1, {-800, 400}), call_func([] {})));
         },
         1},
        {"a hidden node moving in view, shown after 0.75 s",
         {384, 512},
         [](Node& n) {
             n.set_visible(false);
             n.run_action(sequence(move_to(0.75f, {100, 100}), show()));
         },
         0.75},
        {"a jump by again and again, far away: no bound",
         {-5000, 400},
         [](Node& n) {
             // Each round shifts the node another 100, so no fixed area holds all rounds and the
             // answer falls back to 0, however far away it is now.
             n.run_action(repeat_forever(jump_by(0.5f, {100, 0}, 10, 1)));
         },
         0},
        {"a hop in place again and again, far away (the hat's): to a place, so it settles",
         {-5000, 400},
         [](Node& n) {
             n.run_action(
                 repeat_forever(sequence(delay_time(1), jump_to(0.5f, {-5000, 400}, 10, 2))));
         },
         kNever},
        {"the same hop just below the picture: its hops rise into it",
         {384, -55},
         [](Node& n) {
             // The top edge rests at -55 + 50 = -5, and a hop of 10 lifts it to 5.
             n.run_action(
                 repeat_forever(sequence(delay_time(1), jump_to(0.5f, {384, -55}, 10, 2))));
         },
         0},
        {"an eased pulse far away: an eased loop has no bound",
         {-5000, 400},
         [](Node& n) {
             n.run_action(repeat_forever(
                 sequence(ease_back_out(scale_to(0.5f, 1.2f)), ease_back_out(scale_to(0.5f, 1)))));
         },
         0},
        {"a callback in a loop far away: due when the loop comes round to it",
         {-5000, 400},
         [](Node& n) {
             n.run_action(repeat_forever(sequence(move_to(0.5f, {-4000, 400}), call_func([] {}))));
         },
         0.5},
    };
    for (const Case& c : cases) {
        Rig rig;
        Node* n = rig.scene->add_child(Node::create());
        n->set_content_size({100, 100});
        n->set_position(c.at);
        c.set_up(*n);
        double still = rig.director.still_seconds(kSeen);
        // Infinity minus infinity is not a number, so a difference cannot be held against a
        // tolerance and this case needs its own test.
        if (std::isinf(c.still))
            EXPECT_TRUE(std::isinf(still)) << c.what << ": " << still;
        else
            EXPECT_NEAR(still, c.still, 1e-6) << c.what;
    }
}

TEST(StillSeconds, TimeRunsDownWithTheFramesAndAPendingSceneIsAChangeNow) {
    Rig rig;
    Node* n = rig.scene->add_child(Node::create());
    n->schedule_once([] {}, 0.5f);
    n->set_position({-900, 0});
    n->set_content_size({10, 10});
    n->run_action(sequence(delay_time(0.25f), hide()));
    rig.tick(6);
    // Six frames are 0.1 s, so the hide due at 0.25 s is nearest. After 21 frames, 0.35 s, it has
    // run and the timer at 0.5 s is what remains.
    EXPECT_NEAR(rig.director.still_seconds(kSeen), 0.25 - 0.1, 1e-5);
    rig.tick(15);
    EXPECT_NEAR(rig.director.still_seconds(kSeen), 0.5 - 0.35, 1e-5);
    // The swap is only requested and no frame follows, yet the answer must already be 0.
    rig.director.replace_scene(Scene::create());
    EXPECT_EQ(rig.director.still_seconds(kSeen), 0);
}

TEST(StillSeconds, ASubtreeMovesWholeAndNestedMovesCountAsAChange) {
    Rig rig;
    Node* parent = rig.scene->add_child(Node::create());
    parent->set_content_size({10, 10});
    parent->set_position({20000, 400});
    parent->run_action(repeat_forever(sequence(scale_to(0.5f, 1.0f), scale_to(0.5f, 0.9f))));
    Node* child = parent->add_child(Node::create());
    child->set_content_size({100, 100});
    child->set_position({-20000 + 384, 0});  // drawn in view, though its parent is far away
    EXPECT_EQ(rig.director.still_seconds(kSeen), 0) << "the child in view pulses with it";

    child->set_position({5, 5});
    EXPECT_TRUE(std::isinf(rig.director.still_seconds(kSeen)));
    // Both ends lie far outside the picture, but a move under a parent that is itself animated is
    // not bounded, so the cautious 0 is given.
    child->run_action(move_to(1, {6, 6}));
    EXPECT_EQ(rig.director.still_seconds(kSeen), 0) << "a move inside a moving subtree";
}

}  // namespace
}  // namespace engine::testing
