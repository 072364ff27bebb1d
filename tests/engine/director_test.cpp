// Director: scene replacement, pausing, touch dispatch (order, claims, late listeners, dead
// listeners, the design rectangle), key dispatch, and the application object.
#include "engine/director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine_rig.h"

namespace engine {
namespace {

using testing::KeyLayer;
using testing::Rig;
using testing::Watched;

// A scene that reports its destruction.
class WatchedScene : public Scene {
  public:
    explicit WatchedScene(bool* destroyed) : destroyed_(destroyed) {}
    ~WatchedScene() override { *destroyed_ = true; }

  private:
    bool* destroyed_;
};

// Adds a listener to n that writes "<name> began|moved|ended" into the journal.
void listen(Node* n, const std::string& name, std::vector<std::string>& journal,
            bool claim = true) {
    TouchListener l;
    // The name and the claim are captured by value because listen() returns before any touch
    // arrives. The journal is captured by reference and must outlive every dispatch.
    l.on_began = [&journal, name, claim](const Touch&) {
        journal.push_back(name + " began");
        // The answer decides whether this listener hears the rest of the touch: only those that
        // returned true get the moves and the end.
        return claim;
    };
    l.on_moved = [&journal, name](const Touch&) { journal.push_back(name + " moved"); };
    l.on_ended = [&journal, name](const Touch&) { journal.push_back(name + " ended"); };
    n->add_touch_listener(std::move(l));
}

using Journal = std::vector<std::string>;

// --- scenes --------------------------------------------------------------------------------

TEST(Director, ReplaceTakesEffectAtTheNextFrameAndTheLastRequestWins) {
    Rig rig;
    bool old_gone = false, second_gone = false, third_gone = false;
    Node* layer = rig.scene->add_child(std::make_unique<Watched>(&old_gone));
    auto second = std::make_unique<WatchedScene>(&second_gone);
    auto third = std::make_unique<WatchedScene>(&third_gone);
    // Taken before the handler moves the pointer away, so the running scene can be compared with
    // it later.
    Scene* third_raw = third.get();
    Scene* old_scene = rig.scene;

    int after_replace = 0;
    TouchListener l;
    l.on_began = [&](const Touch&) {
        // Three requests in one handler: the second scene is superseded by the third, and the null
        // request must not cancel the third.
        rig.director.replace_scene(std::move(second));
        rig.director.replace_scene(std::move(third));
        rig.director.replace_scene(nullptr);  // ignored
        layer->set_position(1, 1);            // the handler runs on in a live scene
        ++after_replace;
        return true;
    };
    l.on_ended = [&](const Touch&) { ++after_replace; };
    layer->add_touch_listener(std::move(l));

    rig.director.touch_began({100, 100});
    rig.director.touch_ended({100, 100});
    // One count from the began handler and one from the ended handler: the old scene keeps
    // receiving its touch after a replacement has been requested.
    EXPECT_EQ(after_replace, 2);
    EXPECT_EQ(rig.director.running_scene(), old_scene);
    EXPECT_TRUE(rig.director.has_pending_scene());
    EXPECT_FALSE(old_gone);
    EXPECT_FALSE(second_gone) << "even a superseded request lives until the next frame";

    rig.tick();
    EXPECT_EQ(rig.director.running_scene(), third_raw);
    EXPECT_TRUE(old_gone);
    EXPECT_TRUE(second_gone);
    EXPECT_FALSE(third_gone);
    EXPECT_FALSE(rig.director.has_pending_scene());
}

TEST(Director, PausedTicksDoNothingAtAll) {
    Rig rig;
    bool old_gone = false;
    // Requested before the pause, so the ten paused ticks would carry it out if they still swapped
    // scenes.
    rig.director.replace_scene(std::make_unique<WatchedScene>(&old_gone));
    rig.director.stop_animation();
    EXPECT_FALSE(rig.director.is_animating());
    rig.tick(10);
    EXPECT_EQ(rig.director.frame_count(), 0u);
    EXPECT_EQ(rig.director.game_time(), 0);
    EXPECT_EQ(rig.director.running_scene(), rig.scene);
    rig.director.start_animation();
    // The count goes to 1 and not 11: paused ticks are dropped, not caught up on.
    rig.tick();
    EXPECT_NE(rig.director.running_scene(), rig.scene);
    EXPECT_EQ(rig.director.frame_count(), 1u);
    rig.director.tick(-1);  // a bad step changes nothing
    EXPECT_EQ(rig.director.frame_count(), 1u);
}

TEST(Director, WindowSizeAndCoordinateConversion) {
    testing::RecordingServices rec;
    Director d(rec.services());
    // Without a view the director already reports the design size, so the numbers agree before and
    // after set_view.
    EXPECT_EQ(d.win_size(), (Size{768, 1024}));
    auto view = std::make_unique<View>("parlour");
    view->set_design_resolution_size(768, 1024, ResolutionPolicy::ShowAll);
    d.set_view(std::move(view));
    EXPECT_EQ(d.win_size(), (Size{768, 1024}));
    // The two systems differ only in the direction of y, so both conversions are the same flip:
    // 1024 - 24 = 1000 and 1024 - 1000 = 24.
    EXPECT_EQ(d.convert_to_gl({10, 24}), (Vec2{10, 1000}));
    EXPECT_EQ(d.convert_to_ui({10, 1000}), (Vec2{10, 24}));
    EXPECT_FALSE(d.end_requested());
    d.end();
    EXPECT_TRUE(d.end_requested());
}

// --- touches -------------------------------------------------------------------------------

TEST(DirectorTouch, TopmostFirstNoSwallowingClaimsGetTheEnd) {
    Rig rig;
    Journal j;
    Node* a = rig.scene->add_child(Node::create(), 0);
    Node* b = rig.scene->add_child(Node::create(), 2);
    // Children of a are ordered around their parent: c at 1 comes before a, under at -1 after it.
    // With b at 2 among the scene's children, the front-to-back order is b, c, a, under.
    Node* c = a->add_child(Node::create(), 1);
    Node* under = a->add_child(Node::create(), -1);
    c->set_visible(false);  // hidden listeners are asked too
    listen(a, "a", j);
    listen(b, "b", j);
    // Declining only silences c for the moves and the end. The listeners behind b are still asked
    // although b claims the touch.
    listen(c, "c", j, /*claim=*/false);
    listen(under, "under", j);

    rig.director.touch_began({10, 10});
    rig.director.touch_moved({20, 20});
    rig.director.touch_ended({30, 30});
    EXPECT_EQ(j, (Journal{"b began", "c began", "a began", "under began", "b moved", "a moved",
                          "under moved", "b ended", "a ended", "under ended"}));
}

TEST(DirectorTouch, TheTouchCarriesSceneAndViewLocations) {
    Rig rig;
    std::vector<Touch> seen;
    TouchListener l;
    l.on_began = [&](const Touch& t) {
        // Stores a copy, since the reference is only good for the length of the call.
        seen.push_back(t);
        return true;
    };
    l.on_ended = [&](const Touch& t) { seen.push_back(t); };
    rig.scene->add_touch_listener(std::move(l));
    rig.director.touch_began({100, 200});
    rig.director.touch_ended({110, 210});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].location(), (Vec2{100, 200}));
    // The view location has y running down from the top: 1024 - 200 = 824.
    EXPECT_EQ(seen[0].location_in_view(), (Vec2{100, 824}));
    EXPECT_EQ(rig.director.convert_to_gl(seen[1].location_in_view()), (Vec2{110, 210}));
}

TEST(DirectorTouch, AListenerAddedDuringDispatchWaitsForTheNextTouch) {
    Rig rig;
    Journal j;
    Node* top = rig.scene->add_child(Node::create(), 1);
    Node* bottom = rig.scene->add_child(Node::create(), 0);
    bool added = false;
    TouchListener l;
    l.on_began = [&](const Touch&) {
        j.push_back("top began");
        // Without this guard the second touch would add both listeners again.
        if (!added) {
            added = true;
            listen(bottom, "late", j);                             // below: asked later
            listen(top->add(Node::create(), 5), "late child", j);  // a new node above
        }
        return false;
    };
    top->add_touch_listener(std::move(l));

    rig.director.touch_began({1, 1});
    rig.director.touch_ended({1, 1});
    EXPECT_EQ(j, (Journal{"top began"}));
    j.clear();
    // Now both are asked in drawing order: the child at 5 before its parent, the listener on
    // bottom after it. The top listener returns false, so only the two late ones get the end.
    rig.director.touch_began({1, 1});
    rig.director.touch_ended({1, 1});
    EXPECT_EQ(j, (Journal{"late child began", "top began", "late began", "late child ended",
                          "late ended"}));
}

TEST(DirectorTouch, ListenersOfDestroyedNodesAreNotCalled) {
    Rig rig;
    Journal j;
    Node* doomed = rig.scene->add_child(Node::create(), 1);
    Node* keeper = rig.scene->add_child(Node::create(), 0);
    listen(doomed, "doomed", j);
    listen(keeper, "keeper", j);
    rig.director.touch_began({5, 5});
    // The doomed node claimed the touch at its beginning, so the director must drop that claim
    // with the node; otherwise the move would reach a destroyed listener.
    rig.scene->remove_child(doomed);  // between began and end, outside any walk
    rig.director.touch_moved({6, 6});
    rig.director.touch_ended({6, 6});
    EXPECT_EQ(j, (Journal{"doomed began", "keeper began", "keeper moved", "keeper ended"}));
}

TEST(DirectorTouch, AHandlerRemovingNodesDuringDispatch) {
    Rig rig;
    Journal j;
    bool first_gone = false, second_gone = false;
    Node* first = rig.scene->add_child(std::make_unique<Watched>(&first_gone), 1);
    Node* second = rig.scene->add_child(std::make_unique<Watched>(&second_gone), 0);
    listen(second, "second", j);
    TouchListener l;
    l.on_began = [&](const Touch&) {
        j.push_back("first began");
        rig.scene->remove_child(second);  // asked after this one: must not be called now
        first->remove_from_parent();      // and this handler's own node
        // The running handler lives in a listener of this node, so the node has to stay alive
        // until the dispatch has finished.
        EXPECT_FALSE(first_gone);
        return true;
    };
    first->add_touch_listener(std::move(l));
    rig.director.touch_began({5, 5});
    EXPECT_TRUE(first_gone) << "destroyed once the dispatch is over";
    EXPECT_TRUE(second_gone);
    // The handler returned true, but its node is gone, so the claim leads nowhere and the end adds
    // nothing to the journal.
    rig.director.touch_ended({5, 5});
    EXPECT_EQ(j, (Journal{"first began"}));
}

TEST(DirectorTouch, TouchesOutsideTheDesignRectangleAreIgnoredWhole) {
    Rig rig;
    Journal j;
    listen(rig.scene, "scene", j);
    // Each point crosses one edge only: left, right, bottom, top. Half a unit is already outside.
    const Vec2 outside[] = {{-1, 500}, {769, 500}, {300, -0.5f}, {300, 1025}};
    for (Vec2 p : outside) {
        rig.director.touch_began(p);
        // This position is inside the rectangle: what counts is where the touch began, not where
        // it goes.
        rig.director.touch_moved({300, 300});  // its moves and end stay unseen too
        rig.director.touch_ended({300, 300});
    }
    EXPECT_TRUE(j.empty());
    // Opposite corners: the rectangle includes its edges, so x = 768 and y = 1024 still count.
    const Vec2 edges[] = {{0, 0}, {768, 1024}};
    for (Vec2 p : edges) {
        rig.director.touch_began(p);
        rig.director.touch_ended(p);
    }
    EXPECT_EQ(j, (Journal{"scene began", "scene ended", "scene began", "scene ended"}));
}

TEST(DirectorTouch, OneTouchAtATime) {
    Rig rig;
    Journal j;
    std::vector<Vec2> ends;
    TouchListener l;
    l.on_began = [&](const Touch&) {
        j.push_back("began");
        return true;
    };
    l.on_ended = [&](const Touch& t) { ends.push_back(t.location()); };
    rig.scene->add_touch_listener(std::move(l));
    // A move or an end without a beginning must be dropped and not treated as a new touch.
    rig.director.touch_moved({1, 1});  // no touch yet
    rig.director.touch_ended({1, 1});
    rig.director.touch_began({1, 1});
    rig.director.touch_began({2, 2});  // a new touch while one is held abandons that one
    rig.director.touch_ended({2, 2});
    rig.director.touch_ended({3, 3});  // nothing held any more
    EXPECT_EQ(j, (Journal{"began", "began"}));
    // One end for two beginnings: the abandoned touch is never reported as ended, so a listener
    // can see on_began twice in a row.
    EXPECT_EQ(ends, (std::vector<Vec2>{{2, 2}}));
}

TEST(DirectorTouch, TheBackgroundTakesNoTouchOrKey) {
    Rig rig;
    Journal j;
    listen(rig.scene, "scene", j);
    auto* keys = rig.scene->add(std::make_unique<KeyLayer>("keys", &j));
    // Keys are switched on so that the missing key entry in the journal can only come from the
    // pause.
    keys->set_keyboard_enabled(true);
    rig.director.touch_began({1, 1});
    rig.director.stop_animation();
    rig.director.touch_moved({2, 2});
    rig.director.touch_ended({2, 2});
    // Must not replace the touch held since before the pause, which still gets its end after the
    // restart.
    rig.director.touch_began({3, 3});
    rig.director.key_released(KeyCode::Back);
    rig.director.start_animation();
    rig.director.touch_ended({4, 4});  // the touch held before the pause ends now
    EXPECT_EQ(j, (Journal{"scene began", "scene ended"}));
}

// --- keys ----------------------------------------------------------------------------------

TEST(DirectorKeys, EveryLayerWithKeysOnTopmostFirst) {
    Rig rig;
    Journal j;
    auto* root = rig.scene->add(std::make_unique<KeyLayer>("root", &j));
    auto* overlay = root->add(std::make_unique<KeyLayer>("overlay", &j), 500);
    // Keeps its keyboard off, so it is missing from the journal although its z of 1000 puts it in
    // front of overlay.
    auto* deaf = root->add(std::make_unique<KeyLayer>("deaf", &j), 1000);
    auto* hidden = overlay->add(std::make_unique<KeyLayer>("hidden", &j), 1);
    root->set_keyboard_enabled(true);
    overlay->set_keyboard_enabled(true);
    hidden->set_keyboard_enabled(true);
    // As with touches, visibility does not matter: hidden sits above overlay, its parent, and is
    // asked first.
    hidden->set_visible(false);
    (void)deaf;
    bool replaced = false;
    overlay->on_key = [&] {
        rig.director.replace_scene(Scene::create());  // the layers below still get the key
        // The layer removes itself while its own key handler runs; the line after it still has to
        // execute, which the replaced flag records.
        overlay->remove_from_parent();                // removes hidden along with it
        replaced = true;
    };
    rig.director.key_released(KeyCode::Back);
    EXPECT_EQ(j, (Journal{"hidden", "overlay", "root"}));
    EXPECT_TRUE(replaced);
}

// --- application ---------------------------------------------------------------------------

class App : public Application {
  public:
    using Application::Application;
    // The three callbacks are bare stubs, as these tests drive the director directly.
    bool application_did_finish_launching() override { return true; }
    void application_did_enter_background() override {}
    void application_will_enter_foreground() override {}
};

// Reports whether the application could still be reached while it was being destroyed.
class ReachesApp : public Scene {
  public:
    explicit ReachesApp(bool* reached) : reached_(reached) {}
    // The destructor asks for the application the way a scene's cleanup code might, and stores the
    // answer in a flag that outlives the scene.
    ~ReachesApp() override { *reached_ = Application::instance() != nullptr; }

  private:
    bool* reached_;
};

TEST(ApplicationObject, ScenesGoBeforeTheInstanceIsCleared) {
    testing::RecordingServices rec;
    bool running_reached = false, pending_reached = false;
    {
        App app(rec.services());
        app.director().run_with_scene(std::make_unique<ReachesApp>(&running_reached));
        // No tick follows, so this scene is still pending when the application goes. Both the
        // running and the waiting scene must be destroyed before the instance pointer is cleared.
        app.director().replace_scene(std::make_unique<ReachesApp>(&pending_reached));
    }
    // The flags start as false, so true proves both that the destructor ran and that the instance
    // was still set at that moment.
    EXPECT_TRUE(running_reached);
    EXPECT_TRUE(pending_reached);
}

TEST(ApplicationObject, InstanceAndOpenUrl) {
    testing::RecordingServices rec;
    EXPECT_EQ(Application::instance(), nullptr);
    {
        App app(rec.services());
        EXPECT_EQ(Application::instance(), &app);
        // Compares addresses: the director must hold the very host the application was given.
        EXPECT_EQ(app.director().services().host, &rec.host);
        // The text is not a URL; it must reach the host unchanged, since open_url only passes
        // messages on.
        app.open_url("Chartboost_othergames");
        EXPECT_EQ(rec.host.messages, (std::vector<std::string>{"Chartboost_othergames"}));
    }
    EXPECT_EQ(Application::instance(), nullptr);
    // Made only after the first application has gone, so two never compete for the single
    // instance.
    App hostless(Services{});
    hostless.open_url("nobody listens");  // no host: nothing happens
}

}  // namespace
}  // namespace engine
