// The painters of the backdrops: each background continued past its picture's edges to the
// window's.
#pragma once

#include <cairo.h>

#include <string_view>

namespace parlour::art {

void paint_loading_backdrop(cairo_t* cr, int w, int h, std::string_view name);
void paint_stage_backdrop(cairo_t* cr, int w, int h, std::string_view name);
void paint_selection_backdrop(cairo_t* cr, int w, int h, std::string_view name);
void paint_table_backdrop(cairo_t* cr, int w, int h, std::string_view name);

}  // namespace parlour::art
