// Finds a font file by family name through fontconfig: the best match it gives (DejaVu Sans
// or the like when the family asked for is not installed). No hard-coded font paths. Lookups are
// made on the game thread; what they read may be loaded beforehand on another.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The file of the best match for `family`, or nothing when fontconfig has no fonts at all.
std::optional<std::string> find_font_file(const std::string& family);
// Loads what lookups read (the list of installed fonts), once: the first lookup then finds it
// loaded, or waits for the load under way. From any thread.
void load_font_list();

}  // namespace platform
