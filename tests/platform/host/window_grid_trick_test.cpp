// The real game in a real window at 768 x 1024 and at 1536 x 2048 (where it draws the 2x art):
// the grid trick played by finger touches given in window points, each at the edge of its
// button's box in design units, ends on the card the player thought of. So the boxes, the
// touches and the places are the same in design units whatever the art's density.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/asset_manifest.h"
#include "app/game_app.h"
#include "desktop/stderr_services.h"
#include "platform/sdl/host/game_host.h"
#include "platform/sdl/host/random_sources.h"
#include "tests/platform/fixture_assets.h"

namespace {

// The deal's lines (" k ==> card") as the game writes them to its debug log.
class DealLog : public engine::DebugLog {
  public:
    std::map<int, int> deal;
    void write(const std::string& line) override {
        int place = -1, card = -1;
        char end = 0;
        if (deal.size() < 16 &&
            std::sscanf(line.c_str(), " %d ==> %d%c", &place, &card, &end) == 2 &&
            line.rfind(" ", 0) == 0)
            deal[place] = card;
    }
};

struct Tap {
    double at;     // game seconds, at the earliest
    double after;  // seconds after the tap before it, at the least
    float x, y;    // design units
};

// Mean colours of a cols x rows grid over a rectangle of a surface (ARGB8888).
std::vector<double> cells(SDL_Surface* s, double x, double y, double w, double h) {
    const int cols = 10, rows = 12;
    std::vector<double> out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int x0 = int(std::lround(x + c * w / cols)),
                      x1 = int(std::lround(x + (c + 1) * w / cols));
            const int y0 = int(std::lround(y + r * h / rows)),
                      y1 = int(std::lround(y + (r + 1) * h / rows));
            double sum[3] = {0, 0, 0};
            int n = 0;
            for (int py = std::max(0, y0); py < std::min(s->h, y1); ++py)
                for (int px = std::max(0, x0); px < std::min(s->w, x1); ++px) {
                    const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(
                        static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch)[px];
                    sum[0] += (v >> 16) & 0xFF;
                    sum[1] += (v >> 8) & 0xFF;
                    sum[2] += v & 0xFF;
                    ++n;
                }
            for (double v : sum) out.push_back(v / std::max(1, n));
        }
    return out;
}

SDL_Surface* load_argb(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
}

// How far the screenshot's middle of the table (a 768 x 1024 picture) is from a card's image,
// inset from its rounded corners: the mean difference of a channel.
double difference_from_card(SDL_Surface* shot, int card) {
    const std::string file =
        std::string(PARLOUR_ASSET_DIR) + "/magic_03_card_0" + std::to_string(card) + ".png";
    SDL_Surface* image = load_argb(file);
    if (!image) return 1e9;
    const double inset = 0.08, w = image->w, h = image->h;
    const std::vector<double> a = cells(shot, 384 - w / 2 + w * inset, 512 - h / 2 + h * inset,
                                        w * (1 - 2 * inset), h * (1 - 2 * inset));
    const std::vector<double> b =
        cells(image, w * inset, h * inset, w * (1 - 2 * inset), h * (1 - 2 * inset));
    SDL_FreeSurface(image);
    double total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) total += std::fabs(a[i] - b[i]);
    return total / a.size();
}

// Where every test must run (CI), a missing display fails the test instead of skipping it.
bool display_here() {
    if (std::getenv("DISPLAY")) return true;
#ifdef PARLOUR_REQUIRE_DISPLAY
    ADD_FAILURE() << "no X display (DISPLAY unset): the window tests must run here";
#endif
    return false;
}

void play_grid_trick(int width, int height, std::uint64_t seed, int position) {
    const std::string folder = platform_test::make_temp_folder("window_grid");
    const std::string shot = folder + "/reveal.png";
    const double entered = 13.7, t = entered + 7.0;  // the row stage is open
    platform::HostConfig config;
    config.asset_folder = PARLOUR_ASSET_DIR;
    config.mute = true;
    config.window_size = platform::WindowSize{width, height};
    std::vector<platform::ArtDensity> denser;
    for (int d : parlour::kDenserDensities) denser.push_back({d, parlour::density_folder(d)});
    config.densities = platform::ArtDensities(std::move(denser));
    platform::ScriptParse script =
        platform::parse_script("at " + std::to_string(t + 3.0) + " screenshot " + shot + "\nat " +
                                   std::to_string(t + 3.1) + " quit\n",
                               "grid");
    ASSERT_TRUE(script.ok()) << script.error;
    config.script = std::move(script.commands);

    DealLog log;
    // Each tap just inside an edge of its button's box (design units): the loading screen's
    // Play, the main screen's Play, trick 3, the row's and the column's numbers (88 x 88 boxes)
    // and Show (150 x 88).
    const int row = (position - 1) / 4 + 1, column = 4 - (position - 1) % 4;
    const float row_x[] = {31.58f, 30.58f, 39.57f, 39.57f},
                row_y[] = {853.44f, 680.72f, 512, 331.3f};
    const float column_x[] = {134.41f, 307.13f, 474.85f, 656.55f};
    const float column_y[] = {196.52f, 195.52f, 195.52f, 198.51f};
    // (The loop may sleep through a still stretch, so a tap can come a little late: the
    // next keeps its distance from it.)
    std::vector<Tap> taps = {{9.0, 0, 122 + 98, 120},
                             {11.1, 0, 649.56f, 564.91f - 48},
                             {entered, 0, 369.02f - 208, 200},
                             {t, 0, row_x[row - 1] + 42, row_y[row - 1] - 42},
                             {t + 0.6, 0.6, column_x[column - 1] + 42, column_y[column - 1] + 42},
                             {t + 1.5, 0.9, 457.88f + 73, 64.73f - 42}};
    std::size_t next = 0;
    int touches = 0;
    double last = 0;
    SDL_Rect drawable{};
    config.run_loop = [&](platform::WindowLoop& loop) {
        // A still screen lets the loop sleep until the next change or event: an event every
        // 20 ms wakes it to look at the time.
        const SDL_TimerID waker = SDL_AddTimer(
            20,
            [](Uint32 interval, void*) {
                SDL_Event e{};
                e.type = SDL_USEREVENT;
                SDL_PushEvent(&e);
                return interval;
            },
            nullptr);
        for (Uint32 id = 1; id < 256 && drawable.w == 0; ++id)
            if (SDL_Window* window = SDL_GetWindowFromID(id))
                SDL_GetRendererOutputSize(SDL_GetRenderer(window), &drawable.w, &drawable.h);
        while (loop.run_once()) {
            const double now = loop.game_seconds();
            if (next >= taps.size() || now < taps[next].at || now < last + taps[next].after)
                continue;
            last = now;
            // The window's show-all mapping, in window points: the fingers' coordinates.
            const float s = std::min(width / 768.0f, height / 1024.0f);
            const float ox = (width - 768 * s) / 2, oy = (height - 1024 * s) / 2;
            const float px = ox + taps[next].x * s, py = oy + (1024 - taps[next].y) * s;
            for (Uint32 type : {Uint32(SDL_FINGERDOWN), Uint32(SDL_FINGERUP)}) {
                SDL_Event e{};
                e.type = type;
                e.tfinger.touchId = 1;
                e.tfinger.fingerId = 1;
                e.tfinger.x = px / width;
                e.tfinger.y = py / height;
                e.tfinger.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
                SDL_PushEvent(&e);
            }
            ++touches;
            ++next;
        }
        SDL_RemoveTimer(waker);
    };
    desktop::StderrHostMessages host;
    host.set_handler([](const std::string&) {});
    platform::SeededRandom random(seed);
    const int code = platform::run_game(
        std::move(config),
        [](engine::Services s) -> std::unique_ptr<engine::Application> {
            return std::make_unique<parlour::GameApp>(s);
        },
        host, log, random);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(touches, int(taps.size()));
    // Drawn at the window's own size: at 1536 x 2048 with the 2x art.
    EXPECT_EQ(drawable.w, width);
    EXPECT_EQ(drawable.h, height);
    ASSERT_EQ(log.deal.size(), 16u) << "the grid was not dealt";
    const int card = log.deal.at(position - 1);
    // PARLOUR_TEST_SHOTS=DIR keeps the reveal's picture there, to look at.
    if (const char* keep = std::getenv("PARLOUR_TEST_SHOTS"))
        std::filesystem::copy_file(shot,
                                   std::string(keep) + "/window-grid-reveal-" +
                                       std::to_string(width) + "x" + std::to_string(height) +
                                       ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    SDL_Surface* picture = load_argb(shot);
    ASSERT_NE(picture, nullptr) << shot;
    ASSERT_EQ(picture->w, 768);
    std::vector<double> d(17);
    std::string about;
    for (int n = 1; n <= 16; ++n) {
        d[n] = difference_from_card(picture, n);
        about += " " + std::to_string(int(d[n]));
    }
    SDL_FreeSurface(picture);
    EXPECT_LT(d[card], 12) << "the middle does not show card " << card << ":" << about;
    for (int n = 1; n <= 16; ++n)
        if (n != card) {
            EXPECT_GT(d[n], d[card] + 4) << "card " << n << " is as close:" << about;
        }
}

TEST(RealWindowGame, TheGridTrickPlayedByTouchAtTheDesignSizeRevealsTheCard) {
    if (!display_here()) {
        GTEST_SKIP() << "no X display (DISPLAY unset)";
    }
    play_grid_trick(768, 1024, 42, 7);
}

TEST(RealWindowGame, TheGridTrickPlayedByTouchAtTwiceTheDesignRevealsTheCard) {
    if (!display_here()) {
        GTEST_SKIP() << "no X display (DISPLAY unset)";
    }
    play_grid_trick(1536, 2048, 7, 12);
}

}  // namespace
