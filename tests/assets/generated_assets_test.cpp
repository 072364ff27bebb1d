// The build's asset folder holds every file the manifest names, each one decodes at the
// size the manifest gives, no sound clips, the music loops without a seam and stays even, and
// the generator makes the same bytes every time.
#include <cairo.h>
#include <gtest/gtest.h>
#include <mpg123.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/asset_manifest.h"
#include "tools/asset_gen/cards/icon.h"
#include "tools/asset_gen/generate.h"
#include "tools/asset_gen/sounds/sound_synth.h"

namespace {

namespace fs = std::filesystem;
using parlour::AssetEntry;
using parlour::AssetKind;

const fs::path kAssetDir = PARLOUR_ASSET_DIR;

std::vector<unsigned char> read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Decoded {
    bool ok = false;
    long rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// Decodes a whole MP3 with mpg123, gapless (as the game's player does).
Decoded decode_mp3(const fs::path& path) {
    Decoded d;
    int err = MPG123_OK;
    mpg123_handle* mh = mpg123_new(nullptr, &err);
    if (!mh) return d;
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_format_none(mh);
    mpg123_format(mh, 44100, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(mh, path.c_str()) == MPG123_OK) {
        int encoding = 0;
        mpg123_getformat(mh, &d.rate, &d.channels, &encoding);
        std::vector<unsigned char> buf(1 << 16);
        for (;;) {
            size_t done = 0;
            const int r = mpg123_read(mh, buf.data(), buf.size(), &done);
            const float* f = reinterpret_cast<const float*>(buf.data());
            d.samples.insert(d.samples.end(), f, f + done / sizeof(float));
            if (r == MPG123_DONE) {
                d.ok = true;
                break;
            }
            if (r != MPG123_OK && r != MPG123_NEW_FORMAT) break;
        }
        mpg123_close(mh);
    }
    mpg123_delete(mh);
    return d;
}

bool has_visible_pixels(cairo_surface_t* s) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x)
            if ((row[x] >> 24) > 0) return true;
    }
    return false;
}

TEST(GeneratedAssets, EveryImageIsThereDecodesAndHasItsManifestSize) {
    for (const AssetEntry& e : parlour::asset_manifest()) {
        if (e.kind != AssetKind::Image) continue;
        const fs::path path = kAssetDir / e.name;
        ASSERT_TRUE(fs::exists(path)) << path;
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << path;
        EXPECT_EQ(cairo_image_surface_get_width(s), e.width) << e.name;
        EXPECT_EQ(cairo_image_surface_get_height(s), e.height) << e.name;
        EXPECT_TRUE(has_visible_pixels(s)) << e.name << " is empty";
        cairo_surface_destroy(s);
    }
}

// The icon at each size: a square tile that fills its picture but for the rounded corners.
TEST(GeneratedAssets, TheIconIsThereAtEverySizeAsARoundedTile) {
    for (int size : parlour::art::icon_sizes()) {
        const fs::path path = fs::path(PARLOUR_ICON_DIR) / parlour::art::icon_file_name(size);
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << path;
        ASSERT_EQ(cairo_image_surface_get_width(s), size) << path;
        ASSERT_EQ(cairo_image_surface_get_height(s), size) << path;
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        auto alpha = [&](int x, int y) {
            return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24;
        };
        EXPECT_EQ(alpha(0, 0), 0u) << path << ": the corner is not see-through";
        EXPECT_EQ(alpha(size - 1, size - 1), 0u) << path << ": the corner is not see-through";
        for (int p : {size / 2, size / 6, size - 1 - size / 6}) {
            EXPECT_EQ(alpha(p, size / 2), 255u) << path << ": a hole at x " << p;
            EXPECT_EQ(alpha(size / 2, p), 255u) << path << ": a hole at y " << p;
        }
        cairo_surface_destroy(s);
    }
}

TEST(GeneratedAssets, EverySoundIsA44kMp3OfTheRightLength) {
    struct Case {
        std::string_view name;
        double min_s, max_s;
    };
    const Case cases[] = {{"008900842-water-bubble.mp3", 0.05, 1.0},
                          {"Button_Click.mp3", 0.02, 0.5},
                          {"mainbg.mp3", 20.0, 60.0}};
    int sounds = 0;
    for (const AssetEntry& e : parlour::asset_manifest()) {
        if (e.kind != AssetKind::Sound) continue;
        ++sounds;
        const Case* c = nullptr;
        for (const Case& k : cases)
            if (k.name == e.name) c = &k;
        ASSERT_NE(c, nullptr) << "no expectation for " << e.name;
        const std::vector<unsigned char> bytes = read_bytes(kAssetDir / e.name);
        ASSERT_GE(bytes.size(), 4u) << e.name;
        // No ID3 tag: the file opens on an MPEG-1 layer III frame at 44.1 kHz.
        EXPECT_EQ(bytes[0], 0xFF) << e.name;
        EXPECT_EQ(bytes[1] & 0xFE, 0xFA) << e.name;     // sync, MPEG-1, layer III
        EXPECT_EQ((bytes[2] >> 2) & 0x3, 0) << e.name;  // sample rate index 0: 44100
        const Decoded d = decode_mp3(kAssetDir / e.name);
        ASSERT_TRUE(d.ok) << e.name;
        EXPECT_EQ(d.rate, 44100) << e.name;
        const double seconds = double(d.frames()) / d.rate;
        EXPECT_GE(seconds, c->min_s) << e.name;
        EXPECT_LE(seconds, c->max_s) << e.name;
        // Headroom after decoding: nothing reaches full scale.
        float peak = 0;
        for (float s : d.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_LT(peak, 0.9f) << e.name << " peaks at " << peak;
    }
    EXPECT_EQ(sounds, 3);
}

// The music decodes to exactly one loop, and its last sample runs into its first as smoothly
// as any two neighbouring samples inside it: no click, no gap, no fade at the loop point; and
// it stays even, with no burst louder than the rest.
TEST(GeneratedAssets, TheMusicLoopsWithoutASeam) {
    const Decoded d = decode_mp3(kAssetDir / "mainbg.mp3");
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.channels, 2);
    ASSERT_EQ(d.frames(), size_t(parlour::art::kMusicLoopFrames));
    const size_t n = d.frames();
    auto at = [&](size_t i, int ch) { return d.samples[i * 2 + ch]; };
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<float> steps;
        for (size_t i = 0; i + 1 < n; ++i) steps.push_back(std::fabs(at(i + 1, ch) - at(i, ch)));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const float typical_large = steps[steps.size() * 999 / 1000];
        const float join = std::fabs(at(0, ch) - at(n - 1, ch));
        EXPECT_LE(join, typical_large) << "channel " << ch;
        // Loudness just before and just after the loop point match (50 ms each side).
        double before = 0, after = 0;
        const size_t w = 2205;
        for (size_t i = 0; i < w; ++i) {
            before += at(n - 1 - i, ch) * at(n - 1 - i, ch);
            after += at(i, ch) * at(i, ch);
        }
        ASSERT_GT(before, 0);
        EXPECT_NEAR(std::sqrt(after / before), 1.0, 0.25) << "channel " << ch;
        EXPECT_GT(std::sqrt(after / w), 0.02) << "the loop fades out at its seam";
        // Gentle all through: no 50 ms stretch stands out more than 6 dB above the whole loop.
        double total = 0, window = 0, loudest = 0;
        for (size_t i = 0; i < n; ++i) total += at(i, ch) * at(i, ch);
        for (size_t i = 0; i < n; ++i) {
            window += at(i, ch) * at(i, ch);
            if (i >= w) window -= at(i - w, ch) * at(i - w, ch);
            if (i + 1 >= w) loudest = std::max(loudest, window);
        }
        EXPECT_LT(10 * std::log10((loudest / w) / (total / n)), 6.0) << "channel " << ch;
    }
}

std::string make_temp_dir() {
    std::string pattern = (fs::temp_directory_path() / "parlour_assets_XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

TEST(AssetGenerator, TwoRunsGiveIdenticalBytes) {
    const std::string a = make_temp_dir(), b = make_temp_dir();
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    // The two runs go side by side, as two builds on one machine might.
    const std::string gen = PARLOUR_ASSET_GEN;
    int status_a = -1, status_b = -1;
    std::thread run_a(
        [&] { status_a = std::system((gen + " --out '" + a + "' > /dev/null").c_str()); });
    status_b = std::system((gen + " --out '" + b + "' > /dev/null").c_str());
    run_a.join();
    ASSERT_EQ(status_a, 0);
    ASSERT_EQ(status_b, 0);
    size_t files = 0;
    std::vector<int> densities{1};
    densities.insert(densities.end(), std::begin(parlour::kDenserDensities),
                     std::end(parlour::kDenserDensities));
    for (int d : densities)
        for (const AssetEntry& e : parlour::art::generated_files()) {
            if (d > 1 && e.kind != AssetKind::Image) continue;
            const std::string in_a = parlour::art::density_path(a, d, e.name);
            const std::vector<unsigned char> first = read_bytes(in_a);
            EXPECT_FALSE(first.empty()) << in_a;
            EXPECT_TRUE(first == read_bytes(parlour::art::density_path(b, d, e.name)))
                << in_a << " differs";
            ++files;
        }
    size_t written = 0;
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(a))
        written += f.is_regular_file();
    EXPECT_EQ(written, files)
        << "the generator wrote files the manifest and its backdrops do not name";
    fs::remove_all(a);
    fs::remove_all(b);
}

// A name the generator has no drawing for is refused with its name in the message.
TEST(AssetGenerator, ANameWithoutADrawingIsRefused) {
    const std::string dir = make_temp_dir();
    ASSERT_FALSE(dir.empty());
    for (const AssetEntry& e : {AssetEntry{"no_such_picture.png", AssetKind::Image, 10, 10},
                                AssetEntry{"no_such_tune.mp3", AssetKind::Sound, 0, 0}}) {
        std::string error;
        EXPECT_FALSE(parlour::art::generate_asset(e, dir, &error));
        EXPECT_NE(error.find(e.name), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(fs::path(dir) / e.name));
    }
    EXPECT_TRUE(parlour::art::uncovered_assets().empty());
    fs::remove_all(dir);
}

}  // namespace
