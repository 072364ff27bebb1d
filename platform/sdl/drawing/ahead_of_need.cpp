// Textures made and images decoded within a time budget, for the screens running and ahead.
#include "platform/sdl/drawing/ahead_of_need.h"

#include <SDL_timer.h>

#include <algorithm>

#include "engine/director.h"
#include "platform/sdl/drawing/free_memory.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/images/image_preloader.h"

namespace platform {

namespace {
double seconds_since(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

void AheadOfNeed::follow_screens(const engine::Director& director, Backdrops backdrops,
                                 std::function<ViewMapping()> mapping) {
    director_ = &director;
    backdrops_ = std::move(backdrops);
    mapping_ = std::move(mapping);
}

void AheadOfNeed::files_arrived() {
    images_.files_arriving(false);
}

void AheadOfNeed::denser_files_arrived() {
    textures_.remake_outdated();
    finished_ = false;
}

void AheadOfNeed::follow() {
    if (!director_ || !mapping_) return;
    const engine::Scene* scene = director_->running_scene();
    if (!scene) return;
    const ViewMapping m = mapping_();
    const bool bars = !bars_around(m.viewport(), m.drawable_width(), m.drawable_height()).empty();
    if (scene == scene_ && bars == bars_) return;
    scene_ = scene;
    bars_ = bars;
    if (scene->art().empty()) return;
    // Each backdrop right after the image it continues: the running screen's come first.
    std::vector<std::string> keep;
    for (const std::string& image : scene->art()) {
        keep.push_back(image);
        const Backdrop* b = bars ? backdrops_.of_image(image) : nullptr;
        if (b && std::find(keep.begin(), keep.end(), b->file) == keep.end())
            keep.push_back(b->file);
    }
    if (keep == kept_) return;
    kept_ = std::move(keep);
    textures_.keep_only(kept_);
    finished_ = false;
}

void AheadOfNeed::step(double seconds, bool still) {
    follow();
    if (seconds <= 0) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    // A texture is made only when the time left holds the longest one made so far (the first
    // of a still picture's whatever it takes).
    for (bool first = still; first || seconds_since(start) + texture_seconds_ <= seconds;
         first = false) {
        const Uint64 before = SDL_GetPerformanceCounter();
        if (!textures_.make_next_ready()) break;
        texture_seconds_ = std::max(texture_seconds_, seconds_since(before));
    }
    images_.step(seconds - seconds_since(start));
    const bool was_finished = finished_;
    finished_ = images_.finished();
    // The work for a change of screens done: what the renderer let go since the textures were
    // freed (some drivers free a texture's memory only after the frame that drew it last) goes
    // back to the system too.
    if (finished_ && !was_finished && !kept_.empty()) give_back_free_memory();
}

}  // namespace platform
