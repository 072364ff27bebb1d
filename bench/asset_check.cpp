// What checking the asset folder costs before the game starts, and what the check adds to
// decoding an image, each against a plain reference timed in turn with it in the same run:
//   - the start-up check of every file of the folder, backdrops included (chunks, CRCs, header
//   fields, every PNG's
//     pixel data inflated; every MP3 walked frame by frame; spread over the processors), against
//     reading the same files whole and doing nothing with them;
//   - decoding every image as the game does (read, checked, decoded), against SDL2_image
//     decoding the same files alone.
// Prints the median and spread of each over the repetitions.
// Usage: bench_asset_check [REPETITIONS] [ASSET_FOLDER]   (default 9, the build's art)
#include "desktop/asset_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/asset_manifest.h"
#include "platform/sdl/files/file_checks.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/images/decoded_image.h"

namespace {

double now_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

template <typename F>
double timed(F&& f) {
    double t = now_ms();
    f();
    return now_ms() - t;
}

struct Spread {
    double median, min, max;
};
Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

void print(const char* what, const std::vector<double>& a, const std::vector<double>& b,
           const char* a_name, const char* b_name) {
    std::vector<double> ratio;
    for (std::size_t i = 0; i < a.size(); ++i) ratio.push_back(a[i] / b[i]);
    Spread sa = spread(a), sb = spread(b), sr = spread(ratio);
    std::printf(
        "%s\n  %-26s %8.2f ms  [%.2f, %.2f]\n  %-26s %8.2f ms  [%.2f, %.2f]\n"
        "  ratio                      %8.3f     [%.3f, %.3f]\n",
        what, a_name, sa.median, sa.min, sa.max, b_name, sb.median, sb.min, sb.max, sr.median,
        sr.min, sr.max);
}

}  // namespace

int main(int argc, char** argv) {
    int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::string folder = argc > 2 ? argv[2] : PARLOUR_ASSET_DIR;
    std::string problem = desktop::check_assets(folder);
    if (!problem.empty()) {
        std::fprintf(stderr, "bench_asset_check: %s\n", problem.c_str());
        return 1;
    }
    std::vector<std::string> files, images;
    for (const parlour::AssetEntry& a : parlour::asset_manifest()) {
        files.push_back(platform::join_path(folder, std::string(a.name)));
        if (a.kind == parlour::AssetKind::Image) images.push_back(files.back());
    }
    // The backdrops the folder has (they are optional).
    for (const parlour::BackdropEntry& b : parlour::backdrops()) {
        std::string path = platform::join_path(folder, std::string(b.file));
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            std::fclose(f);
            files.push_back(path);
            images.push_back(path);
        }
    }
    IMG_Init(IMG_INIT_PNG);

    std::vector<double> check, read, decode, plain;
    std::size_t bytes = 0;
    for (int r = 0; r < reps; ++r) {
        check.push_back(timed([&] {
            if (!desktop::check_assets(folder).empty()) std::abort();
        }));
        read.push_back(timed([&] {
            bytes = 0;
            std::string b;
            for (const std::string& f : files) {
                platform::read_whole_file(f, b);
                bytes += b.size();
            }
        }));
        decode.push_back(timed([&] {
            for (const std::string& f : images)
                if (!platform::decode_image(f).surface) std::abort();
        }));
        plain.push_back(timed([&] {
            for (const std::string& f : images) {
                SDL_Surface* s = IMG_Load(f.c_str());
                if (!s) std::abort();
                SDL_FreeSurface(s);
            }
        }));
    }
    std::printf("%zu files, %.1f MB, %d repetitions\n", files.size(), bytes / 1048576.0, reps);
    print("the start-up check of the whole folder", check, read, "check (every file)",
          "read whole, unchecked");
    print("decoding every image, one after another", decode, plain, "read, checked, decoded",
          "SDL2_image alone");
    IMG_Quit();
    SDL_Quit();
    return 0;
}
