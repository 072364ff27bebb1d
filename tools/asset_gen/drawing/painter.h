// What every painter is: it paints one image, named by its file name, on a w x h transparent
// surface. A painter's header declares it by this shape (`PaintImage paint_title;`).
#pragma once

#include <cairo.h>

#include <string_view>

namespace parlour::art {

using PaintImage = void(cairo_t* cr, int w, int h, std::string_view name);

}  // namespace parlour::art
