// The start-up check of the asset folder: every file of the manifest is there and begins like
// a PNG or an MP3 (no decoding). One message lists every missing or broken name.
#pragma once

#include <string>

namespace desktop {

// Empty when the folder holds every asset; otherwise the message to print.
std::string check_assets(const std::string& folder);

// The folder to use when --assets is not given: the installed ../share/parlour/assets beside
// the program when it exists, otherwise the build's asset folder.
std::string default_asset_folder();

}  // namespace desktop
