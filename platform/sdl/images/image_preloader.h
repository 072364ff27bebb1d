// Images decoded ahead of need: the asset folder's images, in the order given, decoded while
// the game runs, so that a screen's first frame finds its pixels ready. Each image is handed
// out once, either by name when a texture needs it or as the next one ready. What is wanted
// may change as the game goes on (`want`): the images of the screens ahead.
//
// Where the decoding runs is the variant's own file: on the desktop a worker thread decodes
// what is wanted from construction on, and waits for more (`step` does nothing); a browser
// page has no threads and decodes in `step`, a little between frames.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/files/art_density.h"
#include "platform/sdl/images/decoded_image.h"

namespace platform {

class PreloadQueue;
struct PreloadJob;

// When decoding ahead starts, and what comes first.
struct PreloadStart {
    // Asked once, where the decoding runs, before anything is decoded ahead (the asset folder's
    // check, still under way while the window opens): nothing is decoded ahead before it has
    // said yes, nothing at all after a no.
    std::function<bool()> allowed;
    // The images the first frame draws: until the first `step` (between frames, once the first
    // frame is shown) only these are decoded, so that the first frame has the processors.
    // Empty: every image from the start.
    std::vector<std::string> first;
};

class ImagePreloader {
  public:
    // The images are read at `density`: each from its copy at that density where the folder
    // has one (see art_density.h), else from its 1x file.
    ImagePreloader(std::string folder, std::vector<std::string> names, ArtDensities densities = {},
                   int density = 1, PreloadStart start = {});
    ~ImagePreloader();
    ImagePreloader(const ImagePreloader&) = delete;
    ImagePreloader& operator=(const ImagePreloader&) = delete;

    // The decoded image, if it is one of the names and not handed out yet: ready, or waited
    // for when its decoding is under way; one not started yet is taken off the list and
    // decoded here. Nothing for any other name (the caller decodes it itself).
    std::optional<DecodedImage> take(const std::string& name);
    // The next decoded image not handed out yet, with its name; nothing while none is ready.
    std::optional<std::pair<std::string, DecodedImage>> take_ready();
    // Decodes for about `seconds` (at least one image while any is left, none when there is no
    // time) where there is no worker thread; where there is one, lets it go on past the first
    // frame's images.
    void step(double seconds);
    // The first frame's images (PreloadStart::first), decoded now where there is no worker
    // thread to decode them while the window opens (a page: they are decoded before it opens);
    // where there is one, nothing (it is at them already).
    void decode_first();
    // Every image decoded and handed out.
    bool finished() const;
    // From now on the images wanted are these, in this order (at the density now in use):
    // those decoded or under way stay, the rest are decoded; one decoded and no longer wanted
    // is freed.
    void want(const std::vector<std::string>& names);
    // The names given at construction: every image the host may draw.
    const std::vector<std::string>& names() const { return names_; }
    // Images from now on are read at this density; what is still to come should be wanted
    // again (`want`), which drops what was decoded at the old one.
    void set_density(int density) { density_ = density; }
    // While the host's files are still arriving (a page's later package), the steps between
    // frames wait at an image whose file is not there yet rather than hand it out as missing;
    // the worker thread (the desktop, which has every file) decodes what is there.
    void files_arriving(bool arriving) { files_arriving_ = arriving; }
    int density() const { return density_; }
    // The file an image is decoded from.
    std::string file_of(const std::string& name) const;

  private:
    std::vector<PreloadJob> jobs(const std::vector<std::string>& names) const;
    std::string folder_;
    std::vector<std::string> names_;
    ArtDensities densities_;
    int density_ = 1;
    bool files_arriving_ = false;
    std::function<bool()> may_start_;
    std::vector<std::string> first_;  // without a worker thread: what decode_first decodes
    std::unique_ptr<PreloadQueue> queue_;
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
