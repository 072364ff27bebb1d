// What reaches the screen, a frame at a time: the game's draw list planned through the shared
// draw-list renderer (culled, with the art of the density it is shown at), compared with the
// picture on the screen, drawn with the focus ring over it, presented, and taken as a
// screenshot. Whether a frame is drawn is decided here alone (`due`): after a step, when what
// would reach the screen differs from what is on it, or whenever the screen asked for the
// picture again (exposed, resized, the ring moved), so a still picture is not drawn again
// however its scene moves out of sight.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/draw_list.h"
#include "platform/sdl/drawing/draw_list_renderer.h"
#include "platform/sdl/files/output_folders.h"
#include "platform/sdl/input/view_mapping.h"

struct SDL_Renderer;

namespace platform {

class TextureCache;

class FramePresenter {
  public:
    // mapping: where the design space lies in the renderer's output, read at each plan.
    FramePresenter(engine::Director& director, SDL_Renderer* renderer, TextureCache& textures,
                   std::function<ViewMapping()> mapping);

    // The backdrops drawn over the bars.
    void set_backdrops(Backdrops backdrops) { drawer_.set_backdrops(std::move(backdrops)); }
    // Screenshots of the whole picture, bars and backdrops too, at its size (else the design
    // rectangle at the design size).
    void set_whole_screenshots(bool whole) { whole_screenshots_ = whole; }
    // The folders screenshots are written into, held since they were checked (else each is
    // opened at its first screenshot).
    void set_outputs(std::shared_ptr<OutputFolders> outputs) { outputs_ = std::move(outputs); }
    // The box the focus ring goes round now, asked at each plan (none: no ring shows).
    void set_ring(std::function<std::optional<engine::Rect>()> ring) { ring_of_ = std::move(ring); }

    // The game moved on (a step, a touch, a key): the next plan is made afresh.
    void game_moved() { prepared_ = false; }
    // The screen wants the picture again at the next frame, whatever it shows.
    void redraw() { redraw_ = true; }
    bool redraw_asked() const { return redraw_; }
    // Whether this frame is drawn: after a step (`stepped`) or a redraw asked for, when its
    // plan differs from the picture drawn last, or the redraw was asked for.
    bool due(bool stepped);
    // Draws the frame into the renderer (not presented), planning it first when the game moved
    // on since.
    void draw();
    // Draws the frame and shows it.
    void present();
    // Draws the frame and writes it to `file` as a PNG; the message of a failure, else empty.
    // The next frame is drawn again, whatever it shows.
    std::string screenshot(const std::string& file);

    // The drawing code, with the calls of the last draw, and the draws so far.
    const DrawListRenderer& drawer() const { return drawer_; }
    std::uint64_t draws() const { return draws_; }

  private:
    // Collects the draw list and plans what would reach the screen (after culling); true when
    // that differs from the picture drawn last.
    bool plan();
    engine::Director& director_;
    SDL_Renderer* renderer_ = nullptr;
    TextureCache& textures_;
    std::function<ViewMapping()> mapping_;
    std::function<std::optional<engine::Rect>()> ring_of_;
    DrawListRenderer drawer_;
    std::vector<engine::DrawItem> items_;
    bool prepared_ = false;  // the drawer's plan is of the game as it stands
    bool redraw_ = true;     // the screen asked for the picture again
    FramePlan drawn_;        // the picture drawn last
    bool has_drawn_ = false;
    std::optional<engine::Rect> ring_;        // the ring of the planned frame
    std::optional<engine::Rect> ring_drawn_;  // the ring of the picture drawn last
    std::uint64_t draws_ = 0;
    bool whole_screenshots_ = false;
    std::shared_ptr<OutputFolders> outputs_ = std::make_shared<OutputFolders>();
};

}  // namespace platform
