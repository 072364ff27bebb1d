// The start-up check of the denser copies an asset folder may hold (see
// platform/sdl/files/art_density.h): each copy that is there must be a PNG of exactly its
// density times its 1x file's size (it is read whole and checked when it is decoded). A folder without them, or without some, is sound: those
// images are drawn from their 1x files.
#pragma once

#include <string>
#include <vector>

namespace desktop {

// One line for each broken copy: its path inside the folder and what is wrong with it.
std::vector<std::string> denser_copy_problems(const std::string& folder);

}  // namespace desktop
