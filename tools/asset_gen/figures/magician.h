// The painters of the main menu's magician and of his hat with a rabbit in it.
#pragma once

#include <cairo.h>

#include <string_view>

namespace parlour::art {

void paint_magician(cairo_t* cr, int w, int h, std::string_view name);
void paint_top_hat(cairo_t* cr, int w, int h, std::string_view name);

}  // namespace parlour::art
