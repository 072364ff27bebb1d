// Actions at start, middle, end and zero duration; sequence hand-over and repeat carry-over;
// the back-out curve; jump arcs; actions running on nodes in a ticking scene.
#include "engine/action.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine_rig.h"

namespace engine {
namespace {

using testing::kStep;
using testing::Rig;

constexpr float kTol = 1e-3f;

// Two numbers read off a node, so one table covers position, scale and rotation.
using Reader = std::function<Vec2(const Node&)>;
const Reader kPos = [](const Node& n) { return n.position(); };
const Reader kScale = [](const Node& n) { return Vec2{n.scale_x(), n.scale_y()}; };
// Reads z in place of y, so the third argument of scale_to is covered; the y of 5 in that row goes
// unread.
const Reader kScaleXZ = [](const Node& n) { return Vec2{n.scale_x(), n.scale_z()}; };
const Reader kRot = [](const Node& n) { return Vec2{n.rotation(), 0}; };

// The row holds a factory rather than an action, because each row runs twice on fresh nodes: once
// lasting 1 s and once lasting no time. The expected end is the same for both.
struct Case {
    std::string name;
    std::function<ActionPtr(float duration)> make;
    Reader read;
    Vec2 at_start, at_middle, at_end;
};

// Every node starts at (10, 20), scale 1, rotation 0; durations of 1 s.
std::vector<Case> cases() {
    // In the row for the shorter way, 270 from 0 is reached by turning back 90, so halfway reads
    // -45. The end must read 270, the number asked for, and not the equivalent -90.
    return {
        {"move_to",
         [](float d) {
             return move_to(d, {110, 220});
         },
         kPos,
         {10, 20},
         {60, 120},
         {110, 220}},
        {"jump_by",
         [](float d) {
             // Halfway the single hop is at its peak: x is 10 + 50 and y is 20 + 50. The
             // displacement has no y, so the node lands at its starting height.
             return jump_by(d, {100, 0}, 50, 1);
         },
         kPos,
         {10, 20},
         {60, 70},
         {110, 20}},
        {"jump_to",
         [](float d) {
             // With two hops the arc is back on the path halfway, so y = 70 comes from the climb
             // alone: 20 + 100 / 2.
             return jump_to(d, {110, 120}, 50, 2);
         },
         kPos,
         {10, 20},
         {60, 70},
         {110, 120}},
        {"scale_to uniform",
         [](float d) { return scale_to(d, 3); },
         kScale,
         {1, 1},
         {2, 2},
         {3, 3}},
        {"scale_to x y", [](float d) { return scale_to(d, 3, 5); }, kScale, {1, 1}, {2, 3}, {3, 5}},
        {"scale_to x y z",
         [](float d) { return scale_to(d, 3, 5, 7); },
         kScaleXZ,
         {1, 1},
         {2, 4},
         {3, 7}},
        {"rotate_to", [](float d) { return rotate_to(d, 90); }, kRot, {0, 0}, {45, 0}, {90, 0}},
        {"rotate_to the shorter way",
         [](float d) { return rotate_to(d, 270); },
         kRot,
         {0, 0},
         {-45, 0},
         {270, 0}},
        {"delay_time", [](float d) { return delay_time(d); }, kPos, {10, 20}, {10, 20}, {10, 20}},
        {"ease_back_out overshoots at the middle",
         [](float d) {
             // The middle value is taken from the curve function itself, so this row checks only
             // that the action applies the curve; the curve's shape is pinned by its own test
             // below.
             return ease_back_out(move_to(d, {110, 20}));
         },
         kPos,
         {10, 20},
         {10 + 100 * ease_back_out_curve(0.5f), 20},
         {110, 20}},
    };
}

void expect_vec(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, kTol) << what;
    EXPECT_NEAR(got.y, want.y, kTol) << what;
}

TEST(Actions, StartMiddleEndAndZeroDuration) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        ActionPtr a = c.make(1.0f);
        Node n;  // set up after the action is made: start values come from start()
        n.set_position(10, 20);
        a->start(&n);
        expect_vec(c.read(n), c.at_start, "start");
        // step() returns the part of the given time that the action did not use; sequences and
        // repeats build on that number. Half a second of one second leaves nothing over.
        EXPECT_FLOAT_EQ(a->step(0.5f), 0);
        EXPECT_FALSE(a->done());
        expect_vec(c.read(n), c.at_middle, "middle");
        // 0.5 + 0.75 = 1.25 s against a duration of 1 s.
        EXPECT_NEAR(a->step(0.75f), 0.25f, 1e-6f);  // the time past the end is handed back
        EXPECT_TRUE(a->done());
        expect_vec(c.read(n), c.at_end, "end");

        Node z;
        z.set_position(10, 20);
        // Progress cannot be worked out as elapsed time over duration here. The first step must
        // land on the end values and hand the whole step back.
        ActionPtr zero = c.make(0);
        zero->start(&z);
        EXPECT_NEAR(zero->step(kStep), kStep, 1e-7f);
        EXPECT_TRUE(zero->done());
        expect_vec(c.read(z), c.at_end, "zero duration");
    }
}

TEST(Actions, InstantActionsConsumeNoTime) {
    Node n;
    int calls = 0;
    struct Instant {
        std::string name;
        ActionPtr action;
        std::function<bool()> took_effect;
    };
    // The order matters: the node starts visible, so show can only be seen to act after hide has
    // run. Each took_effect must be false until its own action steps.
    Instant instants[] = {
        {"hide", hide(), [&] { return !n.is_visible(); }},
        {"show", show(), [&] { return n.is_visible(); }},
        {"call_func", call_func([&] { ++calls; }), [&] { return calls == 1; }},
    };
    for (Instant& i : instants) {
        SCOPED_TRACE(i.name);
        i.action->start(&n);
        EXPECT_FALSE(i.took_effect()) << "nothing happens before the first step";
        EXPECT_FLOAT_EQ(i.action->step(0.25f), 0.25f);
        EXPECT_TRUE(i.action->done());
        EXPECT_TRUE(i.took_effect());
        // A step after the end must do nothing more; for call_func the count after the loop proves
        // it.
        i.action->step(0.25f);
    }
    EXPECT_EQ(calls, 1) << "an instant fires once";
}

TEST(Actions, BackOutCurvePeaksNearOnePointOne) {
    EXPECT_FLOAT_EQ(ease_back_out_curve(0), 0);
    EXPECT_FLOAT_EQ(ease_back_out_curve(1), 1);
    float peak = 0, peak_t = 0;
    // Samples the curve at 1001 points and keeps the highest, which finds the peak's time to
    // within about 0.001.
    for (int i = 0; i <= 1000; ++i) {
        float t = static_cast<float>(i) / 1000;
        if (ease_back_out_curve(t) > peak) {
            peak = ease_back_out_curve(t);
            peak_t = t;
        }
    }
    EXPECT_NEAR(peak, 1.100f, 0.001f);
    EXPECT_NEAR(peak_t, 0.58f, 0.01f);

    // Through an action: a scale from 1 to 2 passes 2.1 and settles on 2.
    Node n;
    // The eased fraction goes past 1, so the scale must be extrapolated and not clamped: 1 + (2 -
    // 1) * 1.1 = 2.1 at the peak.
    ActionPtr a = ease_back_out(scale_to(1, 2));
    a->start(&n);
    a->step(0.58f);
    EXPECT_NEAR(n.scale_x(), 2.1f, 0.001f);
    a->step(0.42f);
    EXPECT_TRUE(a->done());
    EXPECT_FLOAT_EQ(n.scale_x(), 2);
}

TEST(Actions, JumpArcs) {
    struct Arc {
        int jumps;
        float t;
        // Measured from the straight line between start and target. The numbers fit a parabola, 4
        // * 40 * f * (1 - f), where f is the fraction of the current hop: one hop at 0.25 gives
        // 30, while two hops at 0.25 are halfway through the first and give 40.
        float height_above_path;
    };
    // Height 40: one hop peaks at the middle; two hops touch down at the middle.
    const Arc arcs[] = {{1, 0.25f, 30}, {1, 0.5f, 40}, {2, 0.25f, 40}, {2, 0.5f, 0}};
    for (const Arc& arc : arcs) {
        SCOPED_TRACE(::testing::Message() << arc.jumps << " jumps at t=" << arc.t);
        Node n;
        n.set_position(0, 100);
        ActionPtr a = jump_by(1, {200, 0}, 40, arc.jumps);
        a->start(&n);
        a->step(arc.t);
        EXPECT_NEAR(n.position().x, 200 * arc.t, kTol);
        EXPECT_NEAR(n.position().y, 100 + arc.height_above_path, kTol);
    }
    // jump_to measures its displacement from where the node is when it starts.
    Node n;
    ActionPtr a = jump_to(1, {300, 300}, 40, 1);
    // Moved only after the action was made. From (100, 200) the displacement is (200, 100), so
    // halfway the path is at (200, 250) and the hop adds 40, giving 290.
    n.set_position(100, 200);
    a->start(&n);
    a->step(0.5f);
    expect_vec(n.position(), {200, 290}, "jump_to middle");
    a->step(0.5f);
    expect_vec(n.position(), {300, 300}, "jump_to end");
}

TEST(Actions, RotateToTakesTheShorterWayAcrossZero) {
    Node n;
    n.set_rotation(350);
    // From 350 to 10 is +20 across zero, not -340. Halfway the angle reads 360, unwrapped, and the
    // end is set to the requested 10 rather than left at 370.
    ActionPtr a = rotate_to(1, 10);
    a->start(&n);
    a->step(0.5f);
    EXPECT_NEAR(n.rotation(), 360, kTol);
    a->step(0.5f);
    EXPECT_FLOAT_EQ(n.rotation(), 10);
}

TEST(Actions, SequenceHandsLeftOverTimeOn) {
    Node n;
    n.set_position(10, 0);
    int calls = 0;
    ActionPtr seq =
        sequence(move_to(0.5f, {110, 0}), call_func([&] { ++calls; }), move_to(0.5f, {210, 0}));
    seq->start(&n);
    // One step crosses three actions: the first move uses 0.5 s, the call uses none, and the
    // second move gets 0.25 of its 0.5 s, so x = 110 + 50.
    EXPECT_FLOAT_EQ(seq->step(0.75f), 0);
    EXPECT_EQ(calls, 1) << "the call between the moves runs in the frame the first ends";
    EXPECT_NEAR(n.position().x, 160, kTol) << "the second move got the 0.25 s left over";
    EXPECT_NEAR(seq->step(0.5f), 0.25f, 1e-6f);
    EXPECT_TRUE(seq->done());
    EXPECT_NEAR(n.position().x, 210, kTol);
    EXPECT_FLOAT_EQ(seq->duration(), 1.0f);

    // Each step takes its start values when it begins, not when the sequence starts.
    Node m;
    ActionPtr later = sequence(delay_time(0.5f), move_to(1, {100, 0}));
    later->start(&m);
    later->step(0.25f);
    // Moves the node while the delay still runs. The later step spends 0.25 s on the rest of the
    // delay and 0.5 s on the move, giving 50 + 50 / 2 = 75; a start value taken when the sequence
    // started would give 50.
    m.set_position(50, 0);
    later->step(0.75f);  // the move begins from 50 and runs 0.5 s
    EXPECT_NEAR(m.position().x, 75, kTol);
}

TEST(Actions, RepeatForeverCarriesTimeAcrossLoops) {
    Node n;
    ActionPtr r = repeat_forever(jump_by(1, {100, 0}, 0, 1));
    r->start(&n);
    // Two whole loops and half a third fit into one step: 100 + 100 + 50. Each loop must start
    // from where the previous one ended, and no time is handed back because a repeat never
    // finishes.
    EXPECT_FLOAT_EQ(r->step(2.5f), 0);
    EXPECT_NEAR(n.position().x, 250, kTol);
    EXPECT_FALSE(r->done());
    EXPECT_FLOAT_EQ(r->duration(), 1);

    // Frame by frame: a 0.5 s loop completes exactly twice in 60 frames.
    int loops = 0;
    Node m;
    ActionPtr beat = repeat_forever(sequence(delay_time(0.5f), call_func([&] { ++loops; })));
    beat->start(&m);
    // Half a second is 30 frames, so the loops end on frames 30 and 60. Time lost or gained at a
    // loop's end would move the second call off frame 60.
    for (int i = 0; i < 59; ++i) beat->step(kStep);
    EXPECT_EQ(loops, 1);
    beat->step(kStep);
    EXPECT_EQ(loops, 2);

    // A loop that takes no time runs once a step instead of spinning.
    int spins = 0;
    ActionPtr spin = repeat_forever(call_func([&] { ++spins; }));
    spin->start(&m);
    // The inner action hands back the full second each time, so a repeat that looped until the
    // time was used up would never return.
    spin->step(1);
    spin->step(1);
    EXPECT_EQ(spins, 2);
}

// --- actions on nodes in a ticking scene ---------------------------------------------------

TEST(NodeActions, SeveralRunAtOnceAndFinishedOnesAreRemoved) {
    Rig rig;
    auto node = Node::create();
    node->run_action(move_to(0.5f, {30, 0}));  // before the node is in the scene
    node->run_action(scale_to(1, 3));
    // The node's ownership moves to the scene here; from now on the test works through the
    // returned raw pointer.
    Node* n = rig.scene->add_child(std::move(node));
    EXPECT_EQ(n->number_of_running_actions(), 2u);
    rig.tick(15);
    // 15 frames are 0.25 s: half of the 0.5 s move to 30, and a quarter of the way from scale 1 to
    // 3.
    EXPECT_NEAR(n->position().x, 15, kTol);
    EXPECT_NEAR(n->scale_x(), 1.5f, kTol);
    rig.tick(15);
    EXPECT_NEAR(n->position().x, 30, kTol) << "30 frames of 1/60 s finish a 0.5 s move";
    EXPECT_EQ(n->number_of_running_actions(), 1u);
    rig.tick(30);
    EXPECT_FLOAT_EQ(n->scale_x(), 3);
    EXPECT_EQ(n->number_of_running_actions(), 0u);
}

TEST(NodeActions, ActionsStartedDuringAFrameWaitForTheNext) {
    Rig rig;
    Node* a = rig.scene->add_child(Node::create());
    Node* b = rig.scene->add_child(Node::create());
    // a's callback starts moves on itself and on b (walked after a); a timer starts one on b.
    a->run_action(call_func([&] {
        a->run_action(move_to(1, {60, 0}));
        b->run_action(move_to(1, {60, 0}));
    }));
    b->schedule_once([&] { b->run_action(scale_to(1, 61)); }, 0);
    // All three actions are started within this frame, and none may advance in it, even on b,
    // whose turn comes after a's. The next frame gives each its first 1/60: 60 / 60 = 1 for the
    // moves and 1 + 60 / 60 = 2 for the scale.
    rig.tick();
    EXPECT_FLOAT_EQ(a->position().x, 0);
    EXPECT_FLOAT_EQ(b->position().x, 0);
    EXPECT_FLOAT_EQ(b->scale_x(), 1);
    rig.tick();
    EXPECT_NEAR(a->position().x, 1, kTol);
    EXPECT_NEAR(b->position().x, 1, kTol);
    EXPECT_NEAR(b->scale_x(), 2, kTol);
}

TEST(NodeActions, StopAllActionsFromInsideACallback) {
    // The stop must cut short the sequence it is called from, also when that sequence is
    // itself inside a repeat.
    using Wrap = std::function<ActionPtr(ActionPtr)>;
    const Wrap wraps[] = {[](ActionPtr a) { return a; },
                          [](ActionPtr a) { return repeat_forever(std::move(a)); }};
    for (const Wrap& wrap : wraps) {
        Rig rig;
        Node* n = rig.scene->add_child(Node::create());
        // The move after the stop takes no time, so a sequence that carried on would jump to x =
        // 99 within the same frame and be caught by the check below.
        n->run_action(
            wrap(sequence(call_func([&] { n->stop_all_actions(); }), move_to(0, {99, 0}))));
        n->run_action(move_to(1, {0, 60}));
        rig.tick();
        EXPECT_FLOAT_EQ(n->position().x, 0) << "the rest of the stopped sequence never runs";
        EXPECT_EQ(n->number_of_running_actions(), 0u);
        rig.tick();
        // The separate move would have raised y by 1 for each frame it ran, so zero shows that it
        // was stopped before its first step.
        EXPECT_EQ(n->position(), (Vec2{0, 0}));
    }
}

TEST(NodeActions, HiddenNodesKeepRunning) {
    Rig rig;
    Node* n = rig.scene->add_child(Node::create());
    n->set_visible(false);
    n->run_action(move_to(1, {60, 0}));
    rig.tick(30);
    EXPECT_NEAR(n->position().x, 30, kTol);
}

TEST(NodeActions, ACallbackMayRemoveItsOwnNode) {
    Rig rig;
    bool destroyed = false;
    auto w = std::make_unique<testing::Watched>(&destroyed);
    Node* n = rig.scene->add_child(std::move(w));
    n->run_action(sequence(call_func([&] {
                               // The callback is stored in an action that belongs to this node, so
                               // destroying the node at once would free the code's captures while
                               // they are in use. The removal detaches it now, and destruction
                               // follows before the tick returns.
                               n->remove_from_parent();
                               EXPECT_FALSE(destroyed) << "not while its own action runs";
                           }),
                           move_to(1, {5, 5})));
    rig.tick();
    // From here n points to a destroyed node, so the checks use only the flag and the scene.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(rig.scene->child_count(), 0u);
}

}  // namespace
}  // namespace engine
