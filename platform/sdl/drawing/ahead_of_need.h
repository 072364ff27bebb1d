// Work done ahead of need in the time between frames: the images the preloader has decoded
// become textures (and, where there is no worker thread, more images are decoded), within a
// time budget, so that a screen's first frame finds its textures made. The desktop loop gives
// it the time left before the next step; a browser page gives it a slice of each frame.
//
// Following the screens, the images kept are those the running scene names (its own and those
// of the screens it leads to, engine::Scene::art), with the backdrop of each while the picture
// has bars round the design; when they change, the rest are freed and the missing ones are
// decoded ahead. A scene that names none keeps everything.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/drawing/backdrop.h"
#include "platform/sdl/input/view_mapping.h"

namespace engine {
class Director;
class Scene;
}  // namespace engine

namespace platform {

class ImagePreloader;
class TextureCache;

class AheadOfNeed {
  public:
    AheadOfNeed(ImagePreloader& images, TextureCache& textures)
        : images_(images), textures_(textures) {}
    // The images follow the director's running scene; `mapping` tells where the picture has
    // bars. Without it, every image is kept.
    void follow_screens(const engine::Director& director, Backdrops backdrops,
                        std::function<ViewMapping()> mapping);
    // Follows the screen (at once, whatever the time), then works for about `seconds` at most
    // (nothing more when there is no time). A texture is made only when the time left holds
    // the longest one made so far, but on a `still` picture (nothing moves before the next
    // step due) the next is made whatever it may take: it shows no hitch there, and a machine
    // once slow for a moment does not stop the work ahead for good.
    void step(double seconds, bool still = false);
    // Every image wanted now decoded and made into a texture.
    bool finished() const { return finished_; }
    // The host's later files have all arrived: an image not there now is missing.
    void files_arrived();
    // Denser copies of images arrived while the game runs: the textures made from their 1x
    // files are made again from the copies, decoded ahead and swapped in between frames.
    void denser_files_arrived();

  private:
    void follow();
    ImagePreloader& images_;
    TextureCache& textures_;
    const engine::Director* director_ = nullptr;
    Backdrops backdrops_;
    std::function<ViewMapping()> mapping_;
    const engine::Scene* scene_ = nullptr;  // the scene followed last
    bool bars_ = false;
    std::vector<std::string> kept_;
    double texture_seconds_ = 0;  // the longest one texture has taken to make so far
    bool finished_ = false;
};

}  // namespace platform
