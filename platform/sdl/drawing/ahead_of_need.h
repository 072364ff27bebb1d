// Work done ahead of need in the time between frames: the images the preloader has decoded
// become textures (and, where there is no worker thread, more images are decoded), within a
// time budget, so that a screen's first frame finds its textures made. The desktop loop gives
// it the time left before the next step; a browser page gives it a slice of each frame.
#pragma once

namespace platform {

class ImagePreloader;
class TextureCache;

class AheadOfNeed {
  public:
    AheadOfNeed(ImagePreloader& images, TextureCache& textures)
        : images_(images), textures_(textures) {}
    // Works for about `seconds` at most (nothing when there is no time); nothing once done.
    void step(double seconds);
    // Every image decoded and made into a texture.
    bool finished() const { return finished_; }
    // The host's later files have all arrived: an image not there now is missing.
    void files_arrived();
    // Denser copies of images arrived while the game runs: the textures made from their 1x
    // files are made again from the copies, decoded ahead and swapped in between frames.
    void denser_files_arrived();

  private:
    ImagePreloader& images_;
    TextureCache& textures_;
    double texture_seconds_ = 0;  // the longest one texture has taken to make so far
    bool finished_ = false;
};

}  // namespace platform
