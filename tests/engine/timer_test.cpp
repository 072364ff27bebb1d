// Timers: one-shot and repeating at whole frames, stopping from inside, dying with the node,
// standing still while paused, and waiting for the next frame when armed during one.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/node.h"
#include "engine_rig.h"

namespace engine {
namespace {

using testing::Rig;

TEST(Timers, OneShotFiresOnTheFrameItsTimeIsReached) {
    struct Due {
        float delay;
        int frame;  // at 1/60 s a frame
    };
    for (Due due : {Due{0.1f, 6}, Due{0.2f, 12}, Due{6.0f, 360}, Due{14.0f, 840}}) {
        SCOPED_TRACE(due.delay);
        Rig rig;
        Node* n = rig.scene->add_child(Node::create());
        int fired = 0;
        TimerId id = n->schedule_once([&] { ++fired; }, due.delay);
        EXPECT_TRUE(n->is_scheduled(id));
        rig.tick(due.frame - 1);
        EXPECT_EQ(fired, 0);
        rig.tick();
        EXPECT_EQ(fired, 1);
        EXPECT_FALSE(n->is_scheduled(id));
        rig.tick(100);
        EXPECT_EQ(fired, 1);
    }
}

TEST(Timers, RepeatingFiresOncePerIntervalElapsed) {
    Rig rig;
    Node* n = rig.scene->add_child(Node::create());
    int fired = 0;
    n->schedule([&] { ++fired; }, 0.1f);
    rig.tick(5);
    EXPECT_EQ(fired, 0) << "the first fire comes after one interval";
    rig.tick();
    EXPECT_EQ(fired, 1);
    rig.tick(54);
    EXPECT_EQ(fired, 10);
    // A long frame covering three and a half intervals fires three times, not more.
    rig.director.tick(0.35f);
    EXPECT_EQ(fired, 13);
    rig.director.tick(0.05f);
    EXPECT_EQ(fired, 14) << "the half interval left over counts";
}

TEST(Timers, UnscheduleFromInsideItsOwnCallback) {
    Rig rig;
    Node* n = rig.scene->add_child(Node::create());
    int fired = 0;
    TimerId id = 0;
    id = n->schedule(
        [&] {
            ++fired;
            n->unschedule(id);
        },
        0.05f);
    rig.director.tick(1);  // many intervals due at once: the stop cuts them short
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(n->is_scheduled(id));
    n->unschedule(id);  // again, and an id never handed out: both harmless
    n->unschedule(12345);
}

TEST(Timers, DieWithTheirNode) {
    Rig rig;
    Node* layer = rig.scene->add_child(Node::create());
    Node* n = layer->add_child(Node::create());
    int fired = 0;
    n->schedule([&] { ++fired; }, 0.1f);
    layer->schedule_once([&] { ++fired; }, 0.1f);
    rig.tick(3);
    rig.scene->remove_child(layer);
    rig.tick(60);
    EXPECT_EQ(fired, 0);
}

TEST(Timers, StandStillWhilePaused) {
    Rig rig;
    Node* n = rig.scene->add_child(Node::create());
    int fired = 0;
    n->schedule_once([&] { ++fired; }, 0.1f);
    n->run_action(move_to(1, {60, 0}));
    rig.tick(3);
    rig.director.stop_animation();
    rig.tick(100);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(n->position().x, 3, 1e-3f);
    EXPECT_EQ(rig.director.frame_count(), 3u);
    rig.director.start_animation();
    rig.tick(2);
    EXPECT_EQ(fired, 0);
    rig.tick();
    EXPECT_EQ(fired, 1) << "time went on where it stopped";
    EXPECT_NEAR(rig.director.game_time(), 0.1, 1e-6);
}

TEST(Timers, ArmedDuringAFrameCountFromTheNext) {
    Rig rig;
    Node* n = rig.scene->add_child(Node::create());
    std::vector<int> order;
    // A zero-delay timer armed by a timer, and one armed by an action, both wait a frame.
    n->schedule_once([&] { n->schedule_once([&] { order.push_back(2); }, 0); }, 0);
    n->run_action(call_func([&] { n->schedule_once([&] { order.push_back(3); }, 0); }));
    rig.tick();
    EXPECT_TRUE(order.empty());
    rig.tick();
    EXPECT_EQ(order.size(), 2u);
}

TEST(Timers, ArmedOnANodeTheWalkHasAlreadyPassed) {
    Rig rig;
    // first (and its child, quiet so far) come before second in the walk.
    Node* first = rig.scene->add_child(Node::create(), 0);
    Node* quiet_child = first->add_child(Node::create());
    Node* second = rig.scene->add_child(Node::create(), 1);
    int fired = 0;
    second->schedule_once(
        [&] {
            first->schedule_once([&] { ++fired; }, 0);
            quiet_child->schedule([&] { ++fired; }, 0.05f);
        },
        0);
    rig.tick();
    EXPECT_EQ(fired, 0);
    rig.tick();
    EXPECT_EQ(fired, 1);
    rig.tick(3);
    EXPECT_EQ(fired, 2) << "the repeating one, 3 frames after it was armed";
}

TEST(Timers, FireAfterTheFramesActions) {
    Rig rig;
    Node* n = rig.scene->add_child(Node::create());
    float seen = -1;
    n->run_action(move_to(1, {60, 0}));
    n->schedule_once([&] { seen = n->position().x; }, 0);
    rig.tick();
    EXPECT_NEAR(seen, 1, 1e-3f);
}

TEST(Timers, BadArgumentsChangeNothing) {
    Node n;
    EXPECT_EQ(n.schedule_once(nullptr, 1), 0u);
    EXPECT_EQ(n.schedule(nullptr, 1), 0u);
    EXPECT_FALSE(n.is_scheduled(0));
}

}  // namespace
}  // namespace engine
