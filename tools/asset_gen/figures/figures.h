// The painters of the loading screen's decoration (the balloons, the loading panel and its gauge)
// and of the trailer badge.
#pragma once

#include <cairo.h>

#include <string_view>

namespace parlour::art {

void paint_balloon_cluster(cairo_t* cr, int w, int h, std::string_view name);
void paint_more_balloons(cairo_t* cr, int w, int h, std::string_view name);
void paint_trailer(cairo_t* cr, int w, int h, std::string_view name);
void paint_progress_ring(cairo_t* cr, int w, int h, std::string_view name);
void paint_loading_panel(cairo_t* cr, int w, int h, std::string_view name);

}  // namespace parlour::art
