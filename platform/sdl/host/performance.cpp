// Script commands, live input, fixed steps and drawing of one performance.
#include "platform/sdl/host/performance.h"

#include <cstdio>

#include "platform/sdl/drawing/focus_ring.h"
#include "platform/sdl/drawing/screenshot.h"
#include "platform/sdl/scripts/input_recorder.h"

namespace platform {

Performance::Performance(engine::Application& app, SDL_Renderer* renderer, TextureCache& textures,
                         std::function<ViewMapping()> mapping, Script script,
                         InputRecorder* recorder)
    : app_(app),
      renderer_(renderer),
      textures_(textures),
      mapping_(std::move(mapping)),
      script_(std::move(script)),
      recorder_(recorder) {
    double interval = app_.director().animation_interval();
    if (interval > 0) step_ = interval;
}

void Performance::run_due_commands() {
    while (next_ < script_.size() && script_.frame_at(next_) <= frame_ && !quit_ && !failures_)
        perform(script_[next_++]);
}

std::uint64_t Performance::steps_to_next_command() const {
    if (next_ >= script_.size()) return UINT64_MAX;
    return script_[next_].frame > frame_ ? script_[next_].frame - frame_ : 0;
}

void Performance::live(Command c) {
    c.frame = frame_;
    c.seconds = static_cast<double>(frame_) / kStepsPerSecond;
    if (recorder_) recorder_->add(c);
    perform(c);
}

void Performance::perform(const Command& c) {
    engine::Director& director = app_.director();
    using K = Command::Kind;
    switch (c.kind) {
        case K::Touch:
            focus_.hide();
            tap(c.point);
            return;
        case K::Down:
            focus_.hide();
            director.touch_began(c.point);
            break;
        case K::Move:
            director.touch_moved(c.point);
            break;
        case K::Up:
            director.touch_ended(c.point);
            break;
        case K::KeyBack:
            director.key_released(engine::KeyCode::Back);
            break;
        case K::FocusNext:
        case K::FocusPrevious:
            focus_.move(live_targets(), c.kind == K::FocusNext ? 1 : -1);
            break;
        case K::PressFocused:
            if (std::optional<engine::TouchTarget> t = focus_.to_press(live_targets()))
                tap(t->centre());
            break;
        case K::PressNumber:
            if (std::optional<engine::TouchTarget> t =
                    focus_.answer(live_targets(), static_cast<int>(c.point.x)))
                tap(t->centre());
            break;
        case K::Screenshot:
            screenshot(c.file);
            return;
        case K::Quit:
            quit_ = true;
            return;
    }
    prepared_ = false;
}

void Performance::step() {
    app_.director().tick(static_cast<float>(step_));
    ++frame_;
    prepared_ = false;
}

namespace {
bool same_ring(const std::optional<engine::Rect>& a, const std::optional<engine::Rect>& b) {
    if (!a || !b) return !a == !b;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}
}  // namespace

bool Performance::prepare_frame() {
    items_.clear();
    app_.director().collect_draw_list(items_);
    const ViewMapping mapping = mapping_();
    // The art of the density the picture is shown at, whatever the window has become.
    textures_.follow_scale(mapping.scale());
    drawer_.plan_frame(textures_, mapping, items_);
    // No key shown, no walk for targets: a touch player's frames cost what they did.
    ring_ = focus_.shown() ? focus_ring() : std::nullopt;
    prepared_ = true;
    return !has_drawn_ || !same_picture(drawer_.plan(), drawn_) || !same_ring(ring_, ring_drawn_);
}

void Performance::draw() {
    if (!prepared_) prepare_frame();
    drawer_.issue_frame(renderer_);
    if (ring_) draw_focus_ring(renderer_, mapping_(), *ring_);
    ++draws_;
    drawn_ = drawer_.plan();
    ring_drawn_ = ring_;
    has_drawn_ = true;
}

engine::TouchTargets Performance::live_targets() const {
    return app_.director().live_touch_targets();
}

void Performance::tap(engine::Vec2 p) {
    app_.director().touch_began(p);
    app_.director().touch_ended(p);
    prepared_ = false;
}

void Performance::press_target(std::size_t index) {
    const engine::TouchTargets targets = live_targets();
    if (index >= targets.size()) return;
    Command c;
    c.kind = Command::Kind::Touch;
    c.frame = frame_;
    c.seconds = static_cast<double>(frame_) / kStepsPerSecond;
    c.point = targets[index].centre();
    if (recorder_) recorder_->add(c);
    tap(c.point);
}

void Performance::show_focus_ring(int index) {
    focus_.focus(live_targets(), index);
    prepared_ = false;
}

void Performance::screenshot(const std::string& file) {
    draw();
    ViewMapping m = mapping_();
    PixelRect area = m.viewport();
    engine::Size size = m.design();
    if (whole_screenshots_) {
        area = {0, 0, m.drawable_width(), m.drawable_height()};
        size = {static_cast<float>(area.w), static_cast<float>(area.h)};
    }
    std::string error;
    int folder = outputs_->folder_of(file, error);
    if (folder >= 0) error = save_screenshot(renderer_, area, size, folder, file);
    has_drawn_ = false;  // the window draws its next frame again, whatever it shows
    if (!error.empty()) {
        std::fprintf(stderr, "parlour: screenshot at frame %llu: %s\n",
                     static_cast<unsigned long long>(frame_), error.c_str());
        ++failures_;
    }
}

}  // namespace platform
