// The program's icon, drawn like every other picture: a fan of two cards on a midnight tile
// with a gold rim, at every size a desktop or a phone's home screen asks for.
#pragma once

#include <cairo.h>

#include <span>
#include <string>

namespace parlour::art {

// The square sizes the icon is drawn at, in pixels.
std::span<const int> icon_sizes();

// The file name of the icon at one size: "icon-<size>.png".
std::string icon_file_name(int size);

// Paints the icon on a size x size transparent surface.
void paint_icon(cairo_t* cr, int size);

// Writes every size into `dir`; false with a message in `error` when it cannot.
bool write_icons(const std::string& dir, std::string* error);

}  // namespace parlour::art
