// Textures of one renderer: one per image name for the whole run, and text textures cached by
// (text, font, size, colour). An image that fails to load draws nothing and is reported once;
// one whose file is not there yet (a page still fetching it) draws nothing until it is.
// With a preloader, images decoded ahead of need become textures between frames
// (`make_next_ready`), and an image needed before that takes its decoded pixels from it.
// Files that arrive while the game runs may replace what a texture was made from (a page's
// denser copies after their 1x files): the texture draws as it is until its new pixels,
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
    // takes (see art_density.h). When that density changes, every image's texture is freed,
    // to be made again from the files of the new density as it is next drawn.
    void follow_scale(float scale);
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
    // The text's texture; null for empty text or when no font can be had.
    SDL_Texture* text(const std::string& text, const std::string& font, float size,
                      engine::Color3 color);
    std::size_t image_count() const { return images_.size(); }
    // Counts the times textures were freed while the cache lives (a new texture may then take
    // an old one's address): a frame planned with another generation is another picture.
    unsigned generation() const { return generation_; }

  private:
    using TextKey = std::tuple<std::string, std::string, int, unsigned>;
    ImageTexture make_texture(const std::string& name, DecodedImage image);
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
    unsigned generation_ = 0;
};

}  // namespace platform
