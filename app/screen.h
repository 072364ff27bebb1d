// Screen: what every screen class of the game shares. The common fields (window size and the
// two layout scales), the layout rule for placing images, the button hit test, the button and
// click sounds, touch and key wiring, and the way screens reach the director and the host.
#pragma once

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/reach_telling.h"
#include "app/route.h"
#include "engine/application.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "tricks/common/model_hooks.h"

namespace parlour {

class Screen : public engine::Layer {
  public:
    // The touch-began handler: every screen tests its buttons in its own order.
    virtual bool on_touch_began(const engine::Touch& touch) = 0;
    // Plain handlers: touch moved converts the point and does nothing else; touch ended
    // writes the screen's touch-end log line with the scene x and y.
    void on_touch_moved(const engine::Touch& touch);
    void on_touch_ended(const engine::Touch& touch);
    // What the screen tells a player who cannot see it now (the instruction showing, the
    // cards it is about); nothing by default.
    virtual ReachTelling reach_telling() const { return {}; }

    // A button the touch handler tests: its sprite and, for an answer button, its number.
    struct Button {
        const engine::Sprite* sprite = nullptr;
        int number = 0;
    };
    using Buttons = std::vector<Button>;
    // The live targets: of the buttons the screen names, those a touch at their centre would
    // reach (shown, not scaled to nothing, the centre inside the design rectangle), each with
    // its box in scene coordinates and the words of its image.
    void name_touch_targets(engine::TouchTargets& out) const final;

  protected:
    // The buttons on_touch_began tests, in reading order, less those its own guards refuse
    // now (a step button already used, an answer whose stage is not open).
    virtual void name_buttons(Buttons& out) const { (void)out; }

    // Reads the window size, then vertical layout scale = H / 1024, horizontal = W / 768.
    void read_layout();
    float mean_layout_scale() const;
    // (W / 768 * x, H / 1024 * y) in single-precision floats.
    engine::Vec2 design_point(float x, float y) const;
    // Creates the image, places its centre at design_point(x, y), gives it the layout scale
    // (x scale horizontal, y scale vertical) and adds it at z-order z.
    engine::Sprite* place_image(const std::string& name, float x, float y, int z = 0);
    // The full-screen background at the window centre (W / 2, H / 2) with the layout scale.
    engine::Sprite* place_background(const std::string& name);
    // Creates an image with the layout scale but does not add it (for wrapped images).
    std::unique_ptr<engine::Sprite> make_image(const std::string& name) const;

    // The button hit test: the point inside the node's current bounding box.
    static bool hit(const engine::Node* button, engine::Vec2 point);
    // The touch location converted from view to scene coordinates by the director.
    engine::Vec2 scene_point(const engine::Touch& touch) const;

    void play_button_sound();  // "008900842-water-bubble.mp3", no loop, pitch 1, pan 0, gain 1
    void play_click_sound();   // "Button_Click.mp3", same arguments
    void open_url(const std::string& text);  // through the application object
    // Replaces the running scene; a null scene (a failed createScene, already logged there)
    // is ignored and the current screen stays.
    void replace_scene(std::unique_ptr<engine::Scene> scene);
    // Replaces the running scene with the route's (see app/route.h).
    void go_to(Route route);
    void end_application();
    void debug_log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // Touch wiring: one listener, began -> on_touch_began, moved -> on_touch_moved,
    // ended -> on_touch_ended, with the screen's touch-end log format.
    void wire_touch(const char* touch_end_format);
    // Key wiring: switches key input on (every screen but the loading screen).
    void wire_keys() { set_keyboard_enabled(true); }

    // The trick models' hooks onto the engine's random source (no source draws zeros) and
    // debug log.
    static Random model_random();
    static Log model_log();

    static engine::Director& director();
    static engine::Services& services();

    engine::Size win_size{};
    float vertical_layout_scale = 0;
    float horizontal_layout_scale = 0;

  private:
    const char* touch_end_format_ = nullptr;
};

// The screen pattern's create: a new screen (fields start at zero through their default
// member initialisers), set up; nothing when the allocation or the set-up fails.
template <class T>
std::unique_ptr<T> create_screen() {
    std::unique_ptr<T> screen(new (std::nothrow) T());
    if (!screen || !screen->init()) return nullptr;
    return screen;
}

// The screen pattern's createScene: a new scene holding a new screen as its only child, or
// nothing (with one log line) when the screen could not be made.
std::unique_ptr<engine::Scene> wrap_in_scene(std::unique_ptr<Screen> screen, const char* name);

template <class T>
std::unique_ptr<engine::Scene> create_scene_of(const char* name) {
    return wrap_in_scene(T::create(), name);
}

}  // namespace parlour
