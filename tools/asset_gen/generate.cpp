// Writes the game's assets: every file of the manifest, drawn or synthesised, into a folder.
#include "tools/asset_gen/generate.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "tools/asset_gen/lettering/touch_margins.h"
#include "tools/asset_gen/painter_table.h"
#include "tools/asset_gen/sounds/sound_synth.h"

namespace parlour::art {

namespace {

// The painter is looked up before anything is drawn because the result of paint_image is ignored
// below; without this check a name with no drawing would be saved as a blank picture and reported
// as success.
bool write_png(const AssetEntry& entry, int density, const std::string& path, std::string* error) {
    if (!find_painter(entry.name)) {
        *error = "no drawing for " + std::string(entry.name);
        return false;
    }
    // Backdrops are scenery without holes: no alpha channel to store.
    bool backdrop = false;
    for (const BackdropEntry& b : backdrops()) backdrop = backdrop || b.file == entry.name;
    cairo_surface_t* surface =
        cairo_image_surface_create(backdrop ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                   entry.width * density, entry.height * density);
    cairo_t* cr = cairo_create(surface);
    // A denser copy is the same drawing on a finer grid: the painters work in the image's
    // design pixels whatever the density.
    cairo_scale(cr, density, density);
    paint_image(cr, entry);
    // Cairo keeps the first error in the context, so one check after painting covers creating the
    // surface and every drawing call. It must be read before the context is destroyed; a failed
    // drawing is not written, and its status goes into the message instead.
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const cairo_status_t written =
        drawn == CAIRO_STATUS_SUCCESS ? cairo_surface_write_to_png(surface, path.c_str()) : drawn;
    cairo_surface_destroy(surface);
    if (written != CAIRO_STATUS_SUCCESS) {
        *error = std::string(entry.name) + ": " + cairo_status_to_string(written);
        return false;
    }
    return true;
}

bool write_mp3(const AssetEntry& entry, const std::string& path, std::string* error) {
    const Synth synth = find_synth(entry.name);
    if (!synth) {
        *error = "no synthesiser for " + std::string(entry.name);
        return false;
    }
    const Pcm pcm = synth();
    const std::vector<unsigned char> mp3 =
        encode_mp3(pcm, pcm.channels == 2 ? 160 : 128, entry.name == "mainbg.mp3");
    // An empty result counts as failure, and is checked before the file is opened, so a failed
    // encoding does not truncate a file already there.
    if (mp3.empty()) {
        *error = std::string(entry.name) + ": the MP3 encoder failed";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        *error = std::string(entry.name) + ": cannot write " + path;
        return false;
    }
    // A short write does not return at once, so that the file is closed on every path. Closing
    // flushes buffered bytes, so a full disk may show up only there.
    const bool ok = std::fwrite(mp3.data(), 1, mp3.size(), f) == mp3.size();
    if (std::fclose(f) != 0 || !ok) {
        *error = std::string(entry.name) + ": cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

bool paint_image(cairo_t* cr, const AssetEntry& entry) {
    const Painter painter = find_painter(entry.name);
    if (!painter) return false;
    cairo_save(cr);
    // A button's art in the middle of its touch box (whole pixels: the margins are even).
    const ArtSize art = art_size(entry);
    // An entry 200 wide with art 180 wide shifts by 10 design pixels, which the scale set in
    // write_png turns into 20 at density 2.
    cairo_translate(cr, (entry.width - art.width) / 2, (entry.height - art.height) / 2);
    painter(cr, art.width, art.height, entry.name);
    cairo_restore(cr);
    return true;
}

std::vector<AssetEntry> generated_files() {
    std::vector<AssetEntry> files(asset_manifest().begin(), asset_manifest().end());
    for (const BackdropEntry& b : backdrops())
        files.push_back({b.file, AssetKind::Image, kBackdropPixelsWide, kBackdropPixelsHigh});
    return files;
}

// Uses the same lookups as write_png and write_mp3, and includes the backdrops.
std::vector<std::string> uncovered_assets() {
    std::vector<std::string> missing;
    for (const AssetEntry& e : generated_files()) {
        const bool covered = e.kind == AssetKind::Image ? find_painter(e.name) != nullptr
                                                        : find_synth(e.name) != nullptr;
        if (!covered) missing.emplace_back(e.name);
    }
    return missing;
}

std::string density_path(const std::string& dir, int density, std::string_view name) {
    // The folder is empty at 1x, and its slash must go with it: "out" and "a.png" give
    // "out/a.png", not "out//a.png".
    const std::string folder = density_folder(density);
    return dir + "/" + (folder.empty() ? "" : folder + "/") + std::string(name);
}

bool generate_asset(const AssetEntry& entry, const std::string& dir, std::string* error,
                    int density) {
    // Sounds exist only at density 1, and a density below 1 is refused for either kind.
    if (density < 1 || (density > 1 && entry.kind != AssetKind::Image)) {
        *error = std::string(entry.name) + ": no copy at density " + std::to_string(density);
        return false;
    }
    const std::string path = density_path(dir, density, entry.name);
    return entry.kind == AssetKind::Image ? write_png(entry, density, path, error)
                                          : write_mp3(entry, path, error);
}

bool generate_all(const std::string& dir, int threads, std::vector<std::string>* errors) {
    const std::vector<AssetEntry> all = generated_files();
    // The folders must exist before the workers start, since generate_asset creates none. One that
    // already exists is no error.
    for (int density : kDenserDensities) {
        std::error_code ec;
        std::filesystem::create_directories(dir + "/" + density_folder(density), ec);
        if (ec) {
            errors->push_back("cannot create " + dir + "/" + density_folder(density) + ": " +
                              ec.message());
            return false;
        }
    }
    // Every file at 1x, and every image again at each denser density.
    struct Job {
        // Points into `all`, which must stay unchanged until the workers are joined.
        const AssetEntry* entry;
        int density;
    };
    // With three images, two sounds and one denser density this holds 3 + 2 + 3 = 8 jobs.
    std::vector<Job> order;
    for (const AssetEntry& e : all) order.push_back({&e, 1});
    for (int density : kDenserDensities)
        for (const AssetEntry& e : all)
            if (e.kind == AssetKind::Image) order.push_back({&e, density});
    // The music takes longest; start it first so it does not finish last.
    std::stable_partition(order.begin(), order.end(),
                          [](const Job& j) { return j.entry->kind == AssetKind::Sound; });
    std::atomic<size_t> next{0};
    std::mutex lock;
    auto worker = [&] {
        // Each index is handed out once. With two jobs and three workers, 0 and 1 are worked on,
        // and 2, 3 and 4 each end a loop.
        for (size_t i = next++; i < order.size(); i = next++) {
            std::string error;
            // A failure is recorded and the worker goes on to the next job. Painters and
            // synthesisers run here on several threads at once, outside the lock.
            if (!generate_asset(*order[i].entry, dir, &error, order[i].density)) {
                std::lock_guard<std::mutex> guard(lock);
                errors->push_back(error);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
    // Joining comes first because the workers use this function's locals by reference, and
    // `errors` is then read without the lock.
    for (std::thread& t : pool) t.join();
    // Messages already in `errors` before the call also make this false.
    return errors->empty();
}

}  // namespace parlour::art
