// The contact sheet: every generated image with its name, and each screen put together from
// its images at their resting places, to look the art over in one picture.
#pragma once

#include <string>

namespace parlour::art {

// Reads the images from `asset_dir` and writes the sheet to `out`.
bool make_contact_sheet(const std::string& asset_dir, const std::string& out, std::string* error);

// Writes one screen, put together at full size, to `out` (screen names as on the sheet).
bool make_screen_preview(const std::string& asset_dir, const std::string& screen,
                         const std::string& out, std::string* error);

}  // namespace parlour::art
