// The start-up check of the asset folder: every file of the manifest is there and whole (a
// PNG's chunks to its end, an MP3's frames to its end; see platform/sdl/files/file_checks.h), and
// no image is far beyond the size the game draws it at. One message lists every missing or
// broken name with what is wrong with it.
#pragma once

#include <string>

namespace desktop {

// Empty when the folder holds every asset; otherwise the message to print.
std::string check_assets(const std::string& folder);

// The folder to use when --assets is not given: the installed ../share/parlour/assets beside
// the program when it exists, otherwise the build's asset folder.
std::string default_asset_folder();

}  // namespace desktop
