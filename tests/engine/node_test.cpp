// Nodes: transforms and bounding boxes, children in drawing order, the draw list, and
// changes to the tree while it is being walked.
#include "engine/node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/action.h"
#include "engine/draw_list.h"
#include "engine/sprite.h"
#include "engine_rig.h"

namespace engine {
namespace {

using testing::Rig;
using testing::Watched;

// Exercises nodes first as plain objects, then inside a running scene. The static tests build
// small trees by hand and read back boxes, transforms, child order and draw items; the walk tests
// tick a director and change the tree from inside timer callbacks. Parents own their children, so
// the raw pointers add_child returns are good only until the node is destroyed, and the tests
// learn of destruction from flags kept outside the nodes. Geometry is compared within a small
// tolerance because rotations go through floating-point trigonometry.
constexpr float kTol = 1e-3f;

void expect_rect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, kTol);
    EXPECT_NEAR(got.y, want.y, kTol);
    EXPECT_NEAR(got.width, want.width, kTol);
    EXPECT_NEAR(got.height, want.height, kTol);
}

// Scale applies before rotation, both about the anchor, and the box is the upright rectangle
// around the result. The stretched node is 200 x 50 before its quarter turn and 50 x 200 after it,
// so its corner lies at 200 - 25 = 175 and 300 - 100 = 200. Width stays positive under mirroring:
// a scale of -1 about the left edge spans x from 100 to 200.
TEST(Node, BoundingBoxUnderScaleRotationAndAnchor) {
    const float diag = 150 * std::sqrt(0.5f);  // 100 cos 45 + 50 sin 45
    struct Box {
        std::string name;
        Vec2 anchor;
        float sx, sy, rotation;
        Rect want;
    };
    // Content 100 x 50 at (200, 300).
    const Box boxes[] = {
        {"plain", {0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
        {"non-uniform scale", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {175, 250, 50, 100}},
        {"quarter turn of a stretched node", {0.5f, 0.5f}, 2, 1, 90, {175, 200, 50, 200}},
        {"eighth turn", {0.5f, 0.5f}, 1, 1, 45, {200 - diag / 2, 300 - diag / 2, diag, diag}},
        // Clockwise: the content's right edge swings down below the anchor.
        {"quarter turn about the corner", {0, 0}, 1, 1, 90, {200, 200, 50, 100}},
        {"negative scale mirrors", {0, 0}, -1, 1, 0, {100, 300, 100, 50}},
        {"zero scale", {0.5f, 0.5f}, 0, 0, 30, {200, 300, 0, 0}},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        Node n;
        n.set_content_size({100, 50});
        n.set_position(200, 300);
        n.set_anchor_point(b.anchor);
        n.set_scale_x(b.sx);
        n.set_scale_y(b.sy);
        n.set_rotation(b.rotation);
        expect_rect(n.bounding_box(), b.want);
    }
}

TEST(Node, WorldTransformMultipliesUpTheChain) {
    Node root;
    Node* parent = root.add_child(Node::create());
    parent->set_position(100, 100);
    parent->set_scale(2);
    parent->set_rotation(90);
    Node* child = parent->add_child(Node::create());
    child->set_position(10, 0);
    // The child's origin: 10 to the right in the parent, doubled, turned clockwise to below.
    Vec2 p = child->node_to_world_transform().apply({0, 0});
    // Scale, then turn, then position: (10, 0) doubles to (20, 0), a clockwise quarter turn with y
    // upwards makes it (0, -20), and adding the parent's (100, 100) gives (100, 80).
    EXPECT_NEAR(p.x, 100, kTol);
    EXPECT_NEAR(p.y, 80, kTol);
}

TEST(Node, ChildrenDrawInZOrderThenArrival) {
    Node root;
    auto add = [&](const char* name, int z) {
        auto n = Sprite::create(name, nullptr);
        return root.add_child(std::move(n), z);
    };
    Node* a = add("a", 0);
    add("b", -1);
    add("c", 0);
    add("d", 1);
    add("e", 0);
    auto names = [&] {
        std::string s;
        // The cast holds only because the add helper above makes each child of this root a sprite.
        for (Node* n : root.children()) s += static_cast<Sprite*>(n)->image_name();
        return s;
    };
    EXPECT_EQ(names(), "baced");
    // The z value does not change here, yet the call still moves a behind c and e. Returning early
    // when the new z equals the old one would break this.
    a->set_local_z_order(0);  // a re-ordered child counts as a new arrival
    EXPECT_EQ(names(), "bcead");
    a->set_local_z_order(-5);
    EXPECT_EQ(names(), "abced");
    EXPECT_EQ(root.child_count(), 5u);
}

TEST(Node, DrawListOrderAndHiddenSubtrees) {
    testing::TableImages images;
    Node root;
    auto sprite = [&](const char* name) { return Sprite::create(name, &images); };
    Node* parent = root.add_child(sprite("parent"));
    parent->add_child(sprite("above"), 1);
    // A negative z puts a child before its parent in the list, so it is painted behind it; z of
    // zero or more puts it after.
    parent->add_child(sprite("below"), -1);
    Node* hidden = root.add_child(sprite("hidden"), 2);
    hidden->add_child(sprite("inside hidden"));
    root.add_child(Node::create(), 3);  // a plain node draws nothing itself

    std::vector<DrawItem> items;
    root.collect_draw(items, Affine{});
    hidden->set_visible(false);
    std::vector<DrawItem> after;
    root.collect_draw(after, Affine{});
    auto names = [](const std::vector<DrawItem>& v) {
        std::vector<std::string> out;
        for (const DrawItem& d : v) out.push_back(*d.name);
        return out;
    };
    EXPECT_EQ(names(items),
              (std::vector<std::string>{"below", "parent", "above", "hidden", "inside hidden"}));
    EXPECT_EQ(names(after), (std::vector<std::string>{"below", "parent", "above"}));

    // Each item carries its node's content-to-scene transform, through turned and scaled
    // parents.
    parent->set_position(300, 400);
    parent->set_rotation(90);
    parent->set_scale_x(2);
    // Children are kept sorted, so back() is the one with z 1. It is also item 2 of the refilled
    // list, because the hidden branch is still invisible and adds nothing.
    Node* above = parent->children().back();
    above->set_position(10, 20);
    items.clear();
    root.collect_draw(items, Affine{});
    Vec2 want = above->node_to_world_transform().apply({0, 0});
    Vec2 got = items[2].transform.apply({0, 0});
    EXPECT_NEAR(got.x, want.x, kTol);
    EXPECT_NEAR(got.y, want.y, kTol);
}

// --- changes during a walk ------------------------------------------------------------------

TEST(NodeWalk, RemovalDuringAFrameIsDeferredAndSkipsTheRemoved) {
    Rig rig;
    bool a_gone = false, b_gone = false;
    Node* a = rig.scene->add_child(std::make_unique<Watched>(&a_gone));
    Node* b = rig.scene->add_child(std::make_unique<Watched>(&b_gone));
    int b_fired = 0;
    // With no delay this timer is due in the very frame that removes b, so a count of 0 afterwards
    // means it was skipped, not that it was still waiting.
    b->schedule_once([&] { ++b_fired; }, 0);
    b->run_action(move_to(1, {100, 0}));
    a->schedule_once(
        [&] {
            rig.scene->remove_child(b);  // b's timer comes later in this same walk
            // The running lambda belongs to a timer of a, so destroying a here would destroy the
            // closure while it executes. The node leaves the tree now and is freed by the end of
            // the tick.
            a->remove_from_parent();     // and a removes itself from inside its own timer
            EXPECT_FALSE(a_gone) << "never while its own handler runs";
            EXPECT_FALSE(b_gone);
            EXPECT_EQ(rig.scene->child_count(), 0u) << "the tree shows the change at once";
        },
        0);
    rig.tick();
    EXPECT_EQ(b_fired, 0);
    EXPECT_TRUE(a_gone);
    EXPECT_TRUE(b_gone);
}

TEST(NodeWalk, ChildrenAddedDuringAFrameStartNextFrame) {
    Rig rig;
    Node* host = rig.scene->add_child(Node::create());
    Node* added = nullptr;
    int fired = 0;
    host->schedule_once(
        [&] {
            auto n = Node::create();
            n->run_action(move_to(1, {60, 0}));
            n->schedule_once([&] { ++fired; }, 0);
            added = host->add_child(std::move(n), -1);
        },
        0);
    rig.tick();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->position().x, 0);
    EXPECT_EQ(fired, 0);
    rig.tick();
    // One frame of a one-second move to 60 is 60 / 60 = 1. A value of 2 would mean the action had
    // also run in the frame that added the node.
    EXPECT_NEAR(added->position().x, 1, kTol);
    EXPECT_EQ(fired, 1);
}

TEST(NodeWalk, RemovingOutsideAWalkDestroysAtOnceAndIgnoresStrangers) {
    Node root, other;
    bool gone = false;
    Node* n = root.add_child(std::make_unique<Watched>(&gone));
    other.remove_child(n);  // not other's child: nothing happens
    EXPECT_FALSE(gone);
    EXPECT_EQ(root.add_child(nullptr), nullptr);
    root.remove_child(n);
    EXPECT_TRUE(gone);
    // Zero also shows that the null child above was refused without being counted.
    EXPECT_EQ(root.child_count(), 0u);
}

}  // namespace
}  // namespace engine
