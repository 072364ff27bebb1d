// The painters of the titles, buttons, number badges, text panels and lines of instruction,
// each lettered with its words from the game's words table.
#pragma once

#include <cairo.h>

#include <string_view>

namespace parlour::art {

void paint_title(cairo_t* cr, int w, int h, std::string_view name);
void paint_button(cairo_t* cr, int w, int h, std::string_view name);
void paint_more_badge(cairo_t* cr, int w, int h, std::string_view name);
void paint_trick_button(cairo_t* cr, int w, int h, std::string_view name);
void paint_number(cairo_t* cr, int w, int h, std::string_view name);
void paint_text_panel(cairo_t* cr, int w, int h, std::string_view name);
void paint_panel_text(cairo_t* cr, int w, int h, std::string_view name);
void paint_caption(cairo_t* cr, int w, int h, std::string_view name);
void paint_message_plaque(cairo_t* cr, int w, int h, std::string_view name);

}  // namespace parlour::art
