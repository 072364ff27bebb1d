// Script commands, live input, fixed steps and drawing of one performance.
#include "platform/sdl/host/performance.h"

#include <cstdio>

#include "platform/sdl/drawing/screenshot.h"
#include "platform/sdl/scripts/input_recorder.h"

namespace platform {

Performance::Performance(engine::Application& app, SDL_Renderer* renderer, TextureCache& textures,
                         std::function<ViewMapping()> mapping, std::vector<Command> script,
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
    while (next_ < script_.size() && script_[next_].frame <= frame_ && !quit_)
        script_[next_++].execute(*this);
}

void Performance::live(Command::Kind kind, engine::Vec2 point) {
    Command c;
    c.kind = kind;
    c.frame = frame_;
    c.seconds = static_cast<double>(frame_) / kStepsPerSecond;
    c.point = point;
    if (recorder_) recorder_->add(c);
    c.execute(*this);
}

void Performance::step() {
    app_.director().tick(static_cast<float>(step_));
    ++frame_;
}

namespace {
bool same_affine(const engine::Affine& a, const engine::Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}
}  // namespace

bool Performance::picture_changed() {
    items_.clear();
    app_.director().collect_draw_list(items_);
    bool changed = items_.size() != last_drawn_.size();
    for (std::size_t i = 0; !changed && i < items_.size(); ++i) {
        const engine::DrawItem& a = items_[i];
        const Drawn& b = last_drawn_[i];
        changed = a.kind != b.item.kind || !same_affine(a.transform, b.item.transform) ||
                  a.size != b.item.size || a.font_size != b.item.font_size ||
                  a.color != b.item.color || a.fan != b.item.fan ||
                  (a.name ? *a.name : std::string()) != b.name ||
                  (a.font ? *a.font : std::string()) != b.font;
    }
    return changed;
}

void Performance::draw() {
    picture_changed();
    drawer_.draw(renderer_, textures_, mapping_(), items_);
    ++draws_;
    last_drawn_.clear();
    for (const engine::DrawItem& item : items_) {
        Drawn d{item, item.name ? *item.name : std::string(), item.font ? *item.font : ""};
        d.item.name = d.item.font = nullptr;
        last_drawn_.push_back(std::move(d));
    }
}

void Performance::touch_down(engine::Vec2 p) {
    app_.director().touch_began(p);
}
void Performance::touch_move(engine::Vec2 p) {
    app_.director().touch_moved(p);
}
void Performance::touch_up(engine::Vec2 p) {
    app_.director().touch_ended(p);
}
void Performance::key_back() {
    app_.director().key_released(engine::KeyCode::Back);
}

void Performance::screenshot(const std::string& file) {
    draw();
    ViewMapping m = mapping_();
    std::string error = save_screenshot(renderer_, m.viewport(), m.design(), file);
    last_drawn_.clear();  // the window draws its next frame again, whatever it shows
    if (!error.empty()) {
        std::fprintf(stderr, "parlour: screenshot at frame %llu: %s\n",
                     static_cast<unsigned long long>(frame_), error.c_str());
        ++failures_;
    }
}

}  // namespace platform
