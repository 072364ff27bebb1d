// Writes the game's assets: every file of the manifest, drawn or synthesised, into a folder.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/asset_manifest.h"

namespace parlour::art {

// The files the generator makes: every file of the manifest, then the backdrops (as images
// of their pixel size).
std::vector<AssetEntry> generated_files();

// Manifest names that have no drawing or synthesiser (empty when all are covered).
std::vector<std::string> uncovered_assets();

// Paints one image of the generated files on a context of its size; false when it has no
// drawing.
bool paint_image(cairo_t* cr, const AssetEntry& entry);

// Where a file's copy at a density lies in the asset folder `dir`: dir/name at 1x, else in the
// density's folder (dir/2x/name).
std::string density_path(const std::string& dir, int density, std::string_view name);

// Makes one asset file in `dir` (an image at `density`: its copy in the density's folder, that
// many times its pixels each way); false with a message in `error` when it cannot.
bool generate_asset(const AssetEntry& entry, const std::string& dir, std::string* error,
                    int density = 1);

// Makes every generated file at 1x, and every image at each denser density, with `threads`
// workers; the messages of any failures go to `errors`.
bool generate_all(const std::string& dir, int threads, std::vector<std::string>* errors);

}  // namespace parlour::art
