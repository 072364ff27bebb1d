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

// The icon for home screens that cut their own shape (a circle, a rounded square):
// "icon-maskable-512.png", 512 pixels, its ground filling the whole square and the cards
// inside the middle circle that every such shape keeps (radius 40 % of the width).
inline constexpr int kMaskableIconSize = 512;
inline constexpr double kMaskableSafeRadius = 0.4;  // of the width
std::string maskable_icon_file_name();
// The ground alone (what lies outside the safe circle), and the whole maskable icon.
void paint_maskable_ground(cairo_t* cr, int size);
void paint_maskable_icon(cairo_t* cr, int size);

// Writes every size and the maskable icon into `dir`; false with a message in `error` when it
// cannot.
bool write_icons(const std::string& dir, std::string* error);

}  // namespace parlour::art
