// Textures of one renderer: one per image name, kept until the host lets it go (`keep_only`),
// and text textures cached by (text, font, size, colour). An image that fails to load draws
// nothing and is reported once; one whose file is not there yet (a page still fetching it)
// draws nothing until it is. With a preloader, images decoded ahead of need become textures
// between frames (`make_next_ready`), and an image needed before that takes its decoded pixels
// from it. When the file an image is read from changes (another density, or a page's denser
// copies arriving after their 1x files), the texture draws as it is until its new pixels,
// decoded ahead, take its place between frames.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/geometry.h"
#include "platform/sdl/files/art_density.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class ImagePreloader;
class TtfText;
struct DecodedImage;

// An image's texture and whether it is fully opaque (it may then be drawn without blending).
struct ImageTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    int width = 0, height = 0;  // pixels
};

class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, std::string image_folder, TtfText* text,
                 ImagePreloader* ahead = nullptr);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The densities the asset folder offers (none: 1x only) and the one to read images at.
    void set_densities(ArtDensities densities) { densities_ = std::move(densities); }
    // Draws with the art of the density a picture at `scale` drawable pixels per design unit
    // takes (see art_density.h). When that density changes, the images kept are decoded again
    // at the new one ahead of need, each drawn from its old texture (in the same box) until its
    // new one is made; without a preloader every image's texture is freed, to be made again as
    // it is next drawn.
    void follow_scale(float scale);
    // Keeps the textures of these images and frees every other image's (and what the
    // preloader holds of them) and every text texture (made again as they are next drawn), and
    // the freed memory goes back to the system; the images not made yet are wanted from the
    // preloader, in this order, to be made ahead of need.
    void keep_only(const std::vector<std::string>& names);
    int density() const { return density_; }

    // The image's texture, loaded on first use with linear filtering; null when it cannot be
    // decoded (one line on stderr naming it, the first time).
    ImageTexture image(const std::string& name);
    // Makes the texture of the next image the preloader has ready (in place of one made from
    // a file the image is no longer read from); false when none is.
    bool make_next_ready();
    // The images whose textures were made from another file than the one they are read from
    // now (denser copies that arrived after their 1x files were drawn).
    std::vector<std::string> outdated_images() const;
    // Those images made again from their files now, decoded ahead of need, each drawn from its
    // old texture until its new one is made (with no preloader: nothing).
    void remake_outdated();
    // The text's texture; null for empty text or when no font can be had.
    SDL_Texture* text(const std::string& text, const std::string& font, float size,
                      engine::Color3 color);
    std::size_t image_count() const { return images_.size(); }
    std::size_t text_count() const { return texts_.size(); }
    // Whether the image has a texture now.
    bool holds(const std::string& name) const {
        auto it = images_.find(name);
        return it != images_.end() && it->second.texture;
    }
    // The pixels of every image texture, in bytes (four a pixel).
    std::size_t image_bytes() const;
    // Counts the times textures were freed while the cache lives (a new texture may then take
    // an old one's address): a frame planned with another generation is another picture.
    unsigned generation() const { return generation_; }

  private:
    using TextKey = std::tuple<std::string, std::string, int, unsigned>;
    ImageTexture make_texture(const std::string& name, DecodedImage image);
    // Asks the preloader for what is still wanted.
    void want_ahead();
    // What the preloader should decode: the images kept (all it was given, when none are
    // named) that have no texture of the density in use.
    std::vector<std::string> still_wanted() const;
    SDL_Renderer* renderer_ = nullptr;
    std::string folder_;
    TtfText* ttf_ = nullptr;
    ImagePreloader* ahead_ = nullptr;
    ArtDensities densities_;
    int density_ = 1;
    std::map<std::string, ImageTexture> images_;
    std::map<std::string, std::string> made_from_;  // each image texture's file
    std::map<TextKey, SDL_Texture*> texts_;
    std::set<std::string> waiting_;  // images whose files were not there yet, said once
    std::set<std::string> stale_;    // textures of another density, drawn until replaced
    std::vector<std::string> keep_;  // the images kept (none named: every one)
    std::set<std::string> wanted_;   // what the preloader was last asked for
    unsigned generation_ = 0;
};

}  // namespace platform
