// The painters of the four full-screen backgrounds (each a 768 x 1024 picture).
#pragma once

#include <cairo.h>

#include <string_view>

namespace parlour::art {

void paint_loading_background(cairo_t* cr, int w, int h, std::string_view name);
void paint_main_background(cairo_t* cr, int w, int h, std::string_view name);
void paint_selection_background(cairo_t* cr, int w, int h, std::string_view name);
void paint_table_background(cairo_t* cr, int w, int h, std::string_view name);

}  // namespace parlour::art
