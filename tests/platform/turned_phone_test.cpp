// The main screen on a phone turned on its side (844 x 390), through the real program with the
// generated art: the picture is 292.5 pixels wide, so its right edge falls inside a pixel, and
// there the backdrop shows. Down the tied-back curtains, the columns either side of both of the
// picture's edges are curtain red, never a column of the night sky between the reds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "run_program.h"
#include "tests/platform/fixture_assets.h"

namespace {

TEST(TurnedPhone, TheCurtainsRunUnbrokenAcrossThePicturesEdges) {
    const std::string folder = platform_test::make_temp_folder("turned_phone");
    const std::string shot = folder + "/main.png";
    platform_test::write_file(folder + "/main.txt", "at 10.1 touch 122 120\nat 12 screenshot " +
                                                        shot + "\nat 12.1 quit\n");
    const platform_test::ProgramRun run =
        platform_test::run_parlour({"--headless", "--seed", "1", "--size", "844x390", "--assets",
                                    PARLOUR_ASSET_DIR, "--script", folder + "/main.txt"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> raw(IMG_Load(shot.c_str()),
                                                                 SDL_FreeSurface);
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    ASSERT_EQ(picture->w, 844);
    // The picture: 390 / 1024 pixels a unit, lround(292.5) = 293 columns from x 275.
    const double scale = 390.0 / 1024;
    auto red_over_blue = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch;
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return int((p >> 16) & 0xFF) - int(p & 0xFF);
    };
    int sky = 0, seen = 0;
    for (int y = int(110 * scale); y < int(820 * scale); ++y) {
        if (y > int(440 * scale) && y < int(480 * scale)) continue;  // the tie-back
        for (int x : {273, 274, 275, 276, 566, 567, 568, 569}) {
            ++seen;
            if (red_over_blue(x, y) < 8) {
                ++sky;
                ADD_FAILURE() << "pixel " << x << ", " << y << " is not curtain red";
                if (sky > 5) return;
            }
        }
    }
    EXPECT_GT(seen, 1000);
}

}  // namespace
