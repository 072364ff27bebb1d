// Finds a font file by family name through fontconfig: the best match it gives (DejaVu Sans
// or the like when the family asked for is not installed). No hard-coded font paths. Called on
// the game thread only.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The file of the best match for `family`, or nothing when fontconfig has no fonts at all.
std::optional<std::string> find_font_file(const std::string& family);

}  // namespace platform
