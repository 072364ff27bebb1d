// Writes the game's assets: every file of the manifest, drawn or synthesised, into a folder.
#pragma once

#include <cairo.h>

#include <string>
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

// Makes one asset file in `dir`; false with a message in `error` when it cannot.
bool generate_asset(const AssetEntry& entry, const std::string& dir, std::string* error);

// Makes every generated file with `threads` workers; the messages of any failures go to `errors`.
bool generate_all(const std::string& dir, int threads, std::vector<std::string>* errors);

}  // namespace parlour::art
