/*
 * Gives the game's screens their shared ground: placing images scaled from a 768 x 1024 design to
 * the window, testing touches, playing sounds and changing scenes. A screen needs read_layout
 * before it places anything, since the layout scales are zero until then, and wire_touch for
 * touches to reach its handlers. Services are looked up through the application's director at the
 * moment of use. Scene changes go through replace_scene, which ignores a null scene.
 */
#include "app/screen.h"

#include <cstdarg>
#include <cstdio>

#include "app/image_words.h"
#include "engine/format.h"

namespace parlour {

namespace {
constexpr const char* kButtonSound = "008900842-water-bubble.mp3";
constexpr const char* kClickSound = "Button_Click.mp3";
}  // namespace

engine::Director& Screen::director() {
    return engine::Application::instance()->director();
}

engine::Services& Screen::services() {
    return director().services();
}

Random Screen::model_random() {
    // The lambda holds no screen and looks the source up at each draw, so a model may keep it
    // after the screen has gone.
    return [] { return services().random ? services().random->next() : 0u; };
}

Log Screen::model_log() {
    return [](const std::string& line) {
        if (services().log) services().log->write(line);
    };
}

void Screen::read_layout() {
    win_size = director().win_size();
    vertical_layout_scale = win_size.height / 1024;
    horizontal_layout_scale = win_size.width / 768;
}

float Screen::mean_layout_scale() const {
    return (horizontal_layout_scale + vertical_layout_scale) / 2;
}

engine::Vec2 Screen::design_point(float x, float y) const {
    // In a 1536 x 1024 window, (384, 512) becomes (768, 512): each axis stretches on its own, as
    // the image scales do.
    return {win_size.width / 768 * x, win_size.height / 1024 * y};
}

std::unique_ptr<engine::Sprite> Screen::make_image(const std::string& name) const {
    auto sprite = engine::Sprite::create(name, services().images);
    sprite->set_scale_y(vertical_layout_scale);
    sprite->set_scale_x(horizontal_layout_scale);
    return sprite;
}

engine::Sprite* Screen::place_image(const std::string& name, float x, float y, int z) {
    auto sprite = make_image(name);
    sprite->set_position(design_point(x, y));
    return add(std::move(sprite), z);
}

engine::Sprite* Screen::place_background(const std::string& name) {
    auto sprite = make_image(name);
    sprite->set_position(win_size.width / 2, win_size.height / 2);
    return add(std::move(sprite));
}

bool Screen::hit(const engine::Node* button, engine::Vec2 point) {
    return button && button->bounding_box().contains(point);
}

engine::Vec2 Screen::scene_point(const engine::Touch& touch) const {
    return director().convert_to_gl(touch.location_in_view());
}

void Screen::play_button_sound() {
    if (services().audio) services().audio->play_effect(kButtonSound, false, 1.0f, 0.0f, 1.0f);
}

void Screen::play_click_sound() {
    if (services().audio) services().audio->play_effect(kClickSound, false, 1.0f, 0.0f, 1.0f);
}

void Screen::open_url(const std::string& text) {
    engine::Application::instance()->open_url(text);
}

void Screen::replace_scene(std::unique_ptr<engine::Scene> scene) {
    // A null scene comes from a failed createScene, which has written its one log line.
    if (!scene) return;
    // A scene that names no images of its own is a step within the running screen (a trick's
    // next scene): it keeps the screen's.
    const engine::Scene* running = director().running_scene();
    // The images are read before the replacement, while running still points to the old scene.
    // Scenes from scene_of already carry a list and keep it.
    if (scene->art().empty() && running) scene->set_art(running->art());
    director().replace_scene(std::move(scene));
}

void Screen::go_to(Route route) {
    replace_scene(scene_of(route));
}

void Screen::end_application() {
    director().end();
}

void Screen::debug_log(const char* fmt, ...) {
    if (!services().log) return;
    char buf[512];
    va_list args;
    va_start(args, fmt);
    // A line over 511 characters is cut to fit and still written, as n is then the full length
    // wanted; only a negative n, a formatting error, drops it.
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    if (n < 0) return;
    services().log->write(buf);
}

void Screen::name_touch_targets(engine::TouchTargets& out) const {
    Buttons buttons;
    name_buttons(buttons);
    const engine::Size design = director().win_size();
    const engine::Rect seen{0, 0, design.width, design.height};
    for (const Button& b : buttons) {
        const engine::Sprite* sprite = b.sprite;
        if (!sprite || !sprite->is_visible() || sprite->scale_x() == 0 || sprite->scale_y() == 0)
            continue;
        engine::Rect box = sprite->bounding_box();
        if (box.width <= 0 || box.height <= 0) continue;
        if (const engine::Node* parent = sprite->parent()) {
            // The bounding box is in the parent's coordinates. Moving a rectangle of its size to
            // its corner and then applying the parent's transform gives scene coordinates: a 40 x
            // 20 box at (100, 50) under a parent shifted by (10, 0) ends at (110, 50).
            const engine::Affine at{1, 0, 0, 1, box.x, box.y};
            box = (parent->node_to_world_transform() * at).apply_to_rect({box.width, box.height});
        }
        engine::TouchTarget target{box, spoken_words(sprite->image_name()), b.number};
        // Only the centre counts: a button partly over the edge stays a target while its centre is
        // on the design rectangle.
        if (!seen.contains(target.centre())) continue;
        out.push_back(std::move(target));
    }
}

void Screen::wire_touch(const char* touch_end_format) {
    // Only the pointer is kept, so the text must outlive the screen; while it is null,
    // on_touch_ended writes nothing.
    touch_end_format_ = touch_end_format;
    engine::TouchListener listener;
    // The handlers capture this, so the listener must not be called once the screen is gone.
    listener.on_began = [this](const engine::Touch& t) { return on_touch_began(t); };
    listener.on_moved = [this](const engine::Touch& t) { on_touch_moved(t); };
    listener.on_ended = [this](const engine::Touch& t) { on_touch_ended(t); };
    add_touch_listener(std::move(listener));
}

void Screen::on_touch_moved(const engine::Touch& touch) {
    (void)scene_point(touch);
}

void Screen::on_touch_ended(const engine::Touch& touch) {
    engine::Vec2 p = scene_point(touch);
    if (touch_end_format_) {
        // The formats are the game's own fixed texts, each with exactly two %f.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        debug_log(touch_end_format_, static_cast<double>(p.x), static_cast<double>(p.y));
#pragma GCC diagnostic pop
    }
}

std::unique_ptr<engine::Scene> wrap_in_scene(std::unique_ptr<Screen> screen, const char* name) {
    if (!screen) {
        // A free function cannot use Screen's protected services(), so it asks the application,
        // allowing for none being there.
        if (auto* app = engine::Application::instance(); app && app->director().services().log)
            app->director().services().log->write(std::string(name) +
                                                  ": set-up failed; staying on the current screen");
        return nullptr;
    }
    auto scene = engine::Scene::create();
    scene->add_child(std::move(screen));
    return scene;
}

}  // namespace parlour
