// PNG comparison for screenshot tests.
#include "image_compare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

namespace platform_test {

// Decodes both files, brings them to one RGB layout and gathers the differences in a single pass;
// on failure only error is set, so the zero differences then do not mean a match.
ImageDiff compare_png(const std::string& a, const std::string& b) {
    ImageDiff d;
    SDL_Surface* la = IMG_Load(a.c_str());
    SDL_Surface* lb = IMG_Load(b.c_str());
    // Three bytes a pixel whatever the file held, so alpha takes no part in the comparison.
    SDL_Surface* sa = la ? SDL_ConvertSurfaceFormat(la, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
    SDL_Surface* sb = lb ? SDL_ConvertSurfaceFormat(lb, SDL_PIXELFORMAT_RGB24, 0) : nullptr;
    if (!sa || !sb) {
        d.error = "cannot read " + std::string(!sa ? a : b);
    } else if (sa->w != sb->w || sa->h != sb->h) {
        d.error = "sizes differ";
    } else {
        long long total = 0, differing = 0;
        for (int y = 0; y < sa->h; ++y) {
            // Rows may be padded, so they are stepped by pitch, not by 3 * w.
            auto* pa = static_cast<const unsigned char*>(sa->pixels) + y * sa->pitch;
            auto* pb = static_cast<const unsigned char*>(sb->pixels) + y * sb->pitch;
            for (int x = 0; x < sa->w; ++x) {
                int worst = 0;
                for (int c = 0; c < 3; ++c) {
                    int diff = std::abs(int(pa[3 * x + c]) - int(pb[3 * x + c]));
                    total += diff;
                    if (diff > worst) worst = diff;
                }
                // Channels off by 10, 60 and 0 add 70 to total but count as one pixel here;
                // exactly 48 does not count.
                if (worst > 48) ++differing;
            }
        }
        double pixels = double(sa->w) * sa->h;
        d.mean_difference = double(total) / (pixels * 3);
        d.share_differing = double(differing) / pixels;
        d.identical = total == 0;
    }
    // Reached after a failure too, when some of the four are null.
    for (SDL_Surface* s : {la, lb, sa, sb})
        if (s) SDL_FreeSurface(s);
    return d;
}

}  // namespace platform_test
