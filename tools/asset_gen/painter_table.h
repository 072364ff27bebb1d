// The painters of every image the game names, and the table that finds one by file name.
#pragma once

#include <cairo.h>

#include <string_view>

#include "app/image_words.h"

namespace parlour::art {

// The words an image is lettered with, from the game's words table; "?" for an image missing
// from it (the words test catches that).
const ImageWords& words_of(std::string_view image);

// Paints one image on a w x h transparent surface.
using Painter = void (*)(cairo_t* cr, int w, int h, std::string_view name);

// The painter of a file name, or null when there is no drawing for it.
Painter find_painter(std::string_view name);

// Backgrounds (backgrounds.cpp).
void paint_loading_background(cairo_t* cr, int w, int h, std::string_view name);
void paint_main_background(cairo_t* cr, int w, int h, std::string_view name);
void paint_selection_background(cairo_t* cr, int w, int h, std::string_view name);
void paint_table_background(cairo_t* cr, int w, int h, std::string_view name);

// Backdrops: each background continued past its picture's edges (backdrops.cpp).
void paint_loading_backdrop(cairo_t* cr, int w, int h, std::string_view name);
void paint_stage_backdrop(cairo_t* cr, int w, int h, std::string_view name);
void paint_selection_backdrop(cairo_t* cr, int w, int h, std::string_view name);
void paint_table_backdrop(cairo_t* cr, int w, int h, std::string_view name);

// Figures and decoration (figures.cpp).
void paint_magician(cairo_t* cr, int w, int h, std::string_view name);
void paint_top_hat(cairo_t* cr, int w, int h, std::string_view name);
void paint_balloon_cluster(cairo_t* cr, int w, int h, std::string_view name);
void paint_more_balloons(cairo_t* cr, int w, int h, std::string_view name);
void paint_trailer(cairo_t* cr, int w, int h, std::string_view name);
void paint_progress_ring(cairo_t* cr, int w, int h, std::string_view name);
void paint_loading_panel(cairo_t* cr, int w, int h, std::string_view name);

// Titles, buttons, panels and lettering (lettering.cpp).
void paint_title(cairo_t* cr, int w, int h, std::string_view name);
void paint_button(cairo_t* cr, int w, int h, std::string_view name);
void paint_more_badge(cairo_t* cr, int w, int h, std::string_view name);
void paint_trick_button(cairo_t* cr, int w, int h, std::string_view name);
void paint_number(cairo_t* cr, int w, int h, std::string_view name);
void paint_text_panel(cairo_t* cr, int w, int h, std::string_view name);
void paint_panel_text(cairo_t* cr, int w, int h, std::string_view name);
void paint_caption(cairo_t* cr, int w, int h, std::string_view name);
void paint_message_plaque(cairo_t* cr, int w, int h, std::string_view name);

// Card faces (from the identity table).
void paint_card_image(cairo_t* cr, int w, int h, std::string_view name);

}  // namespace parlour::art
