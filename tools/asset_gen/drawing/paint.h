// Small drawing helpers shared by every painter: the parlour palette, shapes, gold trim and
// text set in real fonts (DejaVu through fontconfig), all on cairo, all deterministic.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parlour::art {

struct Rgb {
    double r, g, b;
};

// The parlour look: midnight purple, gold trim, cream lettering, green baize.
namespace palette {
inline constexpr Rgb kNight{0.10, 0.04, 0.18};
inline constexpr Rgb kPlum{0.27, 0.10, 0.40};
inline constexpr Rgb kViolet{0.45, 0.22, 0.62};
inline constexpr Rgb kGold{0.85, 0.69, 0.33};
inline constexpr Rgb kGoldLight{0.99, 0.90, 0.60};
inline constexpr Rgb kGoldDark{0.50, 0.36, 0.12};
inline constexpr Rgb kCream{1.0, 0.96, 0.86};
inline constexpr Rgb kInk{0.08, 0.05, 0.10};
inline constexpr Rgb kCardRed{0.80, 0.07, 0.12};
inline constexpr Rgb kCardBlack{0.07, 0.07, 0.10};
inline constexpr Rgb kFelt{0.05, 0.33, 0.19};
inline constexpr Rgb kFeltDark{0.01, 0.14, 0.08};
inline constexpr Rgb kCrimson{0.55, 0.05, 0.14};
inline constexpr Rgb kRoyal{0.13, 0.20, 0.55};
inline constexpr Rgb kCoat{0.06, 0.05, 0.09};  // the magician's tailcoat
}  // namespace palette

void set_rgb(cairo_t* cr, Rgb c, double alpha = 1.0);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
// An ellipse round (cx, cy) with radii rx and ry, as a new sub-path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path in `fill` and outlines it in ink, `line` wide.
void fill_stroke(cairo_t* cr, Rgb fill, double line = 2.0);
// A vertical gold gradient between y0 and y1 as the current source.
void gold_source(cairo_t* cr, double y0, double y1);
// A vertical two-colour gradient as the current source.
void vertical_source(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);

// A five-pointed star centred at (cx, cy).
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner);
// A four-pointed sparkle.
void sparkle(cairo_t* cr, double cx, double cy, double size, Rgb colour, double alpha);

enum class Face { Sans, Serif, SerifCondensed };
struct TextStyle {
    Face face = Face::Serif;
    bool bold = true;
    bool italic = false;
    double size = 32;
};

// Width of one line of text in the given style.
double text_width(cairo_t* cr, std::string_view text, const TextStyle& style);
// How far the ink of draw_text's lines reaches above and below the centre it is drawn round.
struct InkReach {
    double above = 0, below = 0;
};
InkReach ink_reach(cairo_t* cr, std::string_view text, const TextStyle& style,
                   double line_gap = 1.18);
// How far the ink of draw_text's lines reaches left or right of the centre it is drawn round.
double ink_half_width(cairo_t* cr, std::string_view text, const TextStyle& style);
// The smallest capitals that still read: 10 CSS pixels on a 360-pixel-wide phone, where a
// design unit is 360 / 768 CSS pixels (a hair over, for rounding).
inline constexpr double kReadableCaps = 768.0 / 36.0 + 0.05;
// The size at which the style's capitals stand `caps` tall.
double size_for_caps(cairo_t* cr, TextStyle style, double caps);

// Largest size not above style.size at which every line fits in max_width.
double fit_size(cairo_t* cr, std::string_view text, TextStyle style, double max_width);

// A line of words as drawn: its text and the height of its capitals in device pixels (the
// image's pixels), which is what decides whether it can be read at the size it shows.
struct DrawnLine {
    std::string text;
    double cap_height = 0;
};
// While `lines` is attached to a drawing context, draw_text adds every line it draws to it.
void record_lettering(cairo_t* cr, std::vector<DrawnLine>* lines);

enum class Fill { Gold, Cream, Ink, Red };
// Lines of text ('\n' separates them) centred on (cx, cy): a soft shadow, a dark outline
// of the given width (0 for none), then the fill.
void draw_text(cairo_t* cr, std::string_view text, const TextStyle& style, double cx, double cy,
               Fill fill, double outline = 0, double line_gap = 1.18);

// A framed plaque: dark translucent plum with a double gold rule, the inner one `inner_rule`
// inside its edge.
void plaque(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha,
            double inner_rule = 8);
// A raised button body with a gold rim filling the rectangle, in the given base colour.
void button_body(cairo_t* cr, double x, double y, double w, double h, Rgb base);

// Deterministic hash noise in [0, 1) for a pixel and a seed.
double hash_noise(std::uint32_t x, std::uint32_t y, std::uint32_t seed);
// Adds grain of the given strength to every pixel of an image surface.
void add_grain(cairo_surface_t* surface, double strength, std::uint32_t seed);

// A small deterministic random sequence for scattering decoration.
class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    double next();  // in [0, 1)
  private:
    std::uint32_t state_;
};

}  // namespace parlour::art
