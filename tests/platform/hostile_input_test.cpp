// The `parlour` program against what a hostile user, a broken disk or a shared script can
// throw at it: damaged and oversized images and sounds (pixel data that is not what the
// header declares, a decompression bomb), writes to a full disk, over files that must not be
// destroyed or onto the game's own files, signals while recording, scripts that are not files,
// too large or full of control bytes, and odd numbers and options. Each case is one row: its
// set-up, the command line, the exit code and the words of the one message, and what must still
// hold afterwards (a file left as it was). Rows that need a window run when a display is given; a
// row may signal the program while it records.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fixture_assets.h"
#include "platform/sdl/files/file_checks.h"
#include "platform/sdl/files/png_decode.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using platform_test::read_file;
using platform_test::write_file;

// No display and no sound card: headless runs never try either.
const std::vector<std::string> kNoDisplay = {"-DISPLAY", "-WAYLAND_DISPLAY",
                                             "SDL_AUDIODRIVER=dummy"};

struct Row {
    const char* name;
    // Prepares the case in the row's folder and returns the arguments after the asset folder.
    std::function<std::vector<std::string>(const std::string& dir, const std::string& assets)>
        setup;
    int exit_code;
    std::vector<std::string> says;
    // What must hold afterwards; empty when it holds.
    std::function<std::string(const std::string& dir, const std::string& assets)> after = {};
    int file_size_limit_kb = -1;  // a full disk
    bool window = false;          // needs a display
    bool sound_card = false;      // opens the real audio device (none in CI)
    std::vector<std::string> never_says = {};
    int signal = 0;  // sent once the recording's temporary file is there
    // Done to the row's folders once the recording's temporary file is there (the run under way)
    std::function<void(const std::string& dir, const std::string& assets)> meanwhile = {};
    // stdout and stderr into a pipe read for this many lines and then closed (`2>&1 | head -N`)
    int head_lines = -1;
};

std::string unchanged(const std::string& path, const std::string& bytes) {
    return read_file(path) == bytes ? "" : path + " was changed";
}
// Nothing but the listed names in the folder (no temporary file left behind).
std::string only(const std::string& dir, std::vector<std::string> names) {
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        if (std::find(names.begin(), names.end(), n) == names.end()) return "a stray file " + n;
    }
    return {};
}

std::string script(const std::string& dir, const std::string& text) {
    write_file(dir + "/s.txt", text);
    return dir + "/s.txt";
}
std::vector<std::string> headless_path(const std::string& path) {
    return {"--headless", "--script", path};
}
std::vector<std::string> headless(const std::string& dir, const std::string& text) {
    return headless_path(script(dir, text));
}
// Replaces one asset file.
std::vector<std::string> asset(const std::string& assets, const std::string& name,
                               const std::string& bytes) {
    write_file(assets + "/" + name, bytes);
    return {"--headless", "--script", script(fs::path(assets).parent_path(), "at 0 quit\n")};
}

// A card's rows of black RGB pixels, each with its filter byte (0).
std::string card_rows(int rows) {
    return std::string(static_cast<std::size_t>(rows) * (1 + 120 * 3), '\0');
}
// A card as the game draws it, whole but for what `change` does to its parts.
std::string card(const std::function<void(platform_test::PngParts&)>& change) {
    platform_test::PngParts parts;
    parts.width = 120;
    parts.height = 180;
    parts.data = platform_test::zlib_of(card_rows(180));
    change(parts);
    return platform_test::png_of_parts(parts);
}

// An 8-bit greyscale picture of one grey level with a tRNS chunk naming another, as an image
// converter writes a flattened backdrop.
std::string grey_with_transparency(std::uint32_t w, std::uint32_t h, int level) {
    platform_test::PngParts parts;
    parts.width = w;
    parts.height = h;
    parts.colour_type = 0;
    parts.before_data = platform_test::png_chunk("tRNS", std::string(2, '\0'));
    std::string row = '\0' + std::string(w, static_cast<char>(level));
    std::string rows;
    for (std::uint32_t y = 0; y < h; ++y) rows += row;
    parts.data = platform_test::zlib_of(rows);
    return platform_test::png_of_parts(parts);
}

// The colour 0xRRGGBB of pixel (x, y) of a screenshot, or what is wrong with it.
std::string shot_pixel(const std::string& path, int x, int y, std::uint32_t& rgb) {
    std::string bytes = read_file(path);
    platform::PngLayout layout;
    std::vector<unsigned char> pixels;
    std::string problem = platform::decode_png(
        platform::as_bytes(bytes), platform::kMaxImageSide, [&](const platform::PngLayout& l) {
            layout = l;
            pixels.resize(std::size_t{l.width} * l.height * static_cast<std::size_t>(l.channels));
            return platform::PngTarget{pixels.data(),
                                       std::size_t{l.width} * static_cast<std::size_t>(l.channels)};
        });
    if (!problem.empty()) return path + ": " + problem;
    const unsigned char* p = &pixels[(std::size_t{layout.width} * static_cast<std::size_t>(y) +
                                      static_cast<std::size_t>(x)) *
                                     static_cast<std::size_t>(layout.channels)];
    rgb = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    return {};
}

// Whether the folder holds a temporary file of `name` being written.
bool writing(const std::string& dir, const std::string& name) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("." + name + ".part-", 0) == 0) return true;
    return false;
}

// A recording a window run kept: whole, in place, nothing beside it.
std::string kept_recording(const std::string& dir) {
    if (read_file(dir + "/rec.txt").rfind("# parlour input recording", 0) != 0)
        return "no recording in rec.txt";
    return only(dir, {"rec.txt"});
}

// A window run recording the player, ended by `signal`: it keeps its recording, whole.
Row ended_while_recording(const char* name, int signal) {
    Row r{name,
          [](auto& d, auto&) {
              return std::vector<std::string>{"--mute", "--record", d + "/rec.txt"};
          },
          0,
          {},
          [](auto& d, auto&) { return kept_recording(d); }};
    r.window = true;
    r.signal = signal;
    return r;
}

// A window run recording the player, its output read for one line and the pipe then closed: it
// ends, and keeps its recording, where a SIGPIPE would end it with neither. The script's touches
// on the loading screen write the log's lines.
Row recording_into_closed_pipe() {
    Row r{"a recording window run whose output pipe closes after a line",
          [](auto& d, auto& a) {
              std::string s = script(fs::path(a).parent_path(),
                                     "at 0.2 touch 384 300\nat 0.4 touch 384 300\n"
                                     "at 0.6 touch 384 300\nat 20 quit\n");
              return std::vector<std::string>{"--mute",       "--log",    "--record",
                                              d + "/rec.txt", "--script", s};
          },
          1,
          {"x= 384"},
          [](auto& d, auto&) { return kept_recording(d); }};
    r.window = true;
    r.head_lines = 1;
    return r;
}
Row version_into_closed_pipe() {
    Row r{"--version into a pipe nobody reads",
          [](auto&, auto&) { return std::vector<std::string>{"--version"}; },
          1,
          {}};
    r.head_lines = 0;
    return r;
}

// A window run's screenshot folder, once the run is under way, moved away and replaced by a link
// to the asset folder: the screenshot (named as a card) still goes into the folder checked.
Row screenshot_folder_swapped() {
    Row r{"a screenshot folder swapped for a link to the asset folder during the run",
          [](auto& d, auto& a) {
              fs::create_directory(d + "/shots");
              fs::copy_file(a + "/01.png", fs::path(a).parent_path() / "card-before.png");
              std::string s = script(fs::path(a).parent_path(),
                                     "at 1.5 screenshot " + d + "/shots/01.png\nat 1.6 quit\n");
              return std::vector<std::string>{"--mute", "--record", d + "/rec.txt", "--script", s};
          },
          0,
          {},
          [](auto& d, auto& a) {
              std::string card = read_file(fs::path(a).parent_path() / "card-before.png");
              if (read_file(a + "/01.png") != card) return std::string("the card was replaced");
              std::string shot = read_file(d + "/moved/01.png");
              if (shot.empty() || shot == card) return std::string("no screenshot in the folder");
              return std::string();
          }};
    r.window = true;
    r.meanwhile = [](auto& d, auto& a) {
        fs::rename(d + "/shots", d + "/moved");
        fs::create_directory_symlink(a, d + "/shots");
    };
    return r;
}

// A process id that is no process: a child that has ended and been reaped.
pid_t ended_process() {
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Asks for a screenshot at `path` of a card of the asset folder, keeping the card's bytes
// beside the script to compare with afterwards.
std::vector<std::string> shot_onto_card(const std::string& dir, const std::string& assets,
                                        const std::string& path) {
    fs::copy_file(assets + "/01.png", dir + "/card-before.png");
    return headless(dir, "at 0 screenshot " + path + "\n");
}
std::string card_unchanged(const std::string& dir, const std::string& assets) {
    return unchanged(assets + "/01.png", read_file(dir + "/card-before.png"));
}

const std::string kNotPng = "a note the player keeps\n";
const std::string kRecording = "# parlour input recording (replay: --headless --seed 1)\n";

const Row kRows[] = {
    // --- images and sounds -------------------------------------------------------------------
    {"an image decoding past 2 GiB",
     [](auto&, auto& a) { return asset(a, "MS_BG.png", platform_test::png_of_size(30000, 30000)); },
     2,
     {"\"MS_BG.png\": 30000 x 30000 pixels, more than 8192 a side"}},
    {"an image far beyond the size the game draws it at",
     [](auto&, auto& a) { return asset(a, "loding.png", platform_test::png_of_size(4000, 100)); },
     2,
     {"\"loding.png\": 4000 x 100 pixels, far beyond the game's 460 x 170"}},
    {"a PNG cut short",
     [](auto&, auto& a) {
         std::string png = read_file(a + "/01.png");
         return asset(a, "01.png", png.substr(0, png.size() / 2));
     },
     2,
     {"broken \"01.png\": cut short in its IDAT chunk"}},
    // In a window the check runs while the window opens: the same message before any frame,
    // and the recording it would have written never started.
    {"a PNG cut short, in a window",
     [](auto& d, auto& a) {
         std::string png = read_file(a + "/01.png");
         write_file(a + "/01.png", png.substr(0, png.size() / 2));
         return std::vector<std::string>{"--mute", "--record", d + "/rec.txt"};
     },
     2,
     {"broken \"01.png\": cut short in its IDAT chunk"},
     [](auto& d, auto&) { return only(d, {}); },
     -1,
     true},
    {"a PNG signature alone",
     [](auto&, auto& a) { return asset(a, "01.png", std::string("\x89PNG\r\n\x1a\n", 8)); },
     2,
     {"broken \"01.png\": cut short (it ends before its IEND chunk)"}},
    {"a 0 x 0 PNG",
     [](auto&, auto& a) { return asset(a, "02.png", platform_test::png_of_size(0, 0)); },
     2,
     {"broken \"02.png\": an empty picture (0 x 0 pixels)"}},
    {"a PNG with a damaged chunk",
     [](auto&, auto& a) {
         std::string png = read_file(a + "/03.png");
         png[png.size() / 2] ^= 0x55;
         return asset(a, "03.png", png);
     },
     2,
     {"broken \"03.png\": a damaged IDAT chunk (its CRC does not match)"}},
    // Chunks and CRCs whole, what they hold not: a card (120 x 180, RGB) built by hand.
    {"random bytes as pixel data",
     [](auto&, auto& a) {
         std::string noise;
         for (std::uint32_t x = 12345; noise.size() < 4000; x = x * 1103515245u + 12345u)
             noise += static_cast<char>(x >> 24);
         return asset(a, "01.png", card([&](auto& p) { p.data = noise; }));
     },
     2,
     {"broken \"01.png\": damaged compressed pixel data ("}},
    {"pixel data whose zlib stream is cut short",
     [](auto&, auto& a) {
         std::string z = platform_test::zlib_of(card_rows(180));
         return asset(a, "01.png", card([&](auto& p) { p.data = z.substr(0, z.size() / 2); }));
     },
     2,
     {"broken \"01.png\": its compressed pixel data is cut short, after "}},
    {"half the rows",
     [](auto&, auto& a) {
         return asset(a, "01.png",
                      card([&](auto& p) { p.data = platform_test::zlib_of(card_rows(90)); }));
     },
     2,
     {"broken \"01.png\": its pixel data ends after 90 of its 180 rows"}},
    {"a bad filter byte",
     [](auto&, auto& a) {
         std::string rows = card_rows(180);
         rows[2 * 361] = 5;
         return asset(a, "01.png", card([&](auto& p) { p.data = platform_test::zlib_of(rows); }));
     },
     2,
     {"broken \"01.png\": a bad filter byte (5) at the start of row 3"}},
    {"bit depth 7",
     [](auto&, auto& a) { return asset(a, "01.png", card([&](auto& p) { p.bit_depth = 7; })); },
     2,
     {"broken \"01.png\": bit depth 7, which an RGB image cannot have (only 8 or 16)"}},
    {"colour type 5",
     [](auto&, auto& a) { return asset(a, "01.png", card([&](auto& p) { p.colour_type = 5; })); },
     2,
     {"broken \"01.png\": colour type 5, which PNG does not have"}},
    {"interlace method 9",
     [](auto&, auto& a) { return asset(a, "01.png", card([&](auto& p) { p.interlace = 9; })); },
     2,
     {"broken \"01.png\": interlace method 9 (PNG has only 0 and 1)"}},
    {"a palette image without its palette",
     [](auto&, auto& a) { return asset(a, "01.png", card([&](auto& p) { p.colour_type = 3; })); },
     2,
     {"broken \"01.png\": a palette image without a PLTE chunk before its pixel data"}},
    {"a decompression bomb: 4 GiB of pixel data in a 768 x 1024 picture",
     [](auto&, auto& a) {
         platform_test::PngParts bomb;
         bomb.width = 768;
         bomb.height = 1024;
         bomb.data = platform_test::zlib_of_zeros(std::uint64_t{4} << 30);
         return asset(a, "MS_BG.png", platform_test::png_of_parts(bomb));
     },
     2,
     {"broken \"MS_BG.png\": more pixel data than its 768 x 1024 pixels hold"}},
    // Drawn as they are, not in false colours (these once passed the check and were drawn as
    // RGB565), and refused at start-up when the game cannot draw them (these once passed the
    // check and then drew nothing).
    {"a greyscale backdrop with a tRNS chunk",
     [](auto& d, auto& a) {
         write_file(a + "/loading_screen_bg.png", grey_with_transparency(768, 1024, 17));
         return headless(d, "at 0 screenshot " + d + "/shot.png\n");
     },
     0,
     {},
     [](auto& d, auto&) -> std::string {
         std::uint32_t rgb = 0;
         std::string problem = shot_pixel(d + "/shot.png", 8, 8, rgb);
         if (!problem.empty()) return problem;
         if (rgb != 0x111111u) return "the backdrop is drawn as " + std::to_string(rgb);
         return {};
     }},
    {"a PNG with a chunk the picture cannot be drawn without",
     [](auto&, auto& a) {
         return asset(a, "01.png",
                      card([](auto& p) { p.before_data = platform_test::png_chunk("CrIt", "x"); }));
     },
     2,
     {"broken \"01.png\": an unknown critical chunk \"CrIt\""}},
    {"an MP3 with garbage after its first frame",
     [](auto&, auto& a) {
         return asset(a, "mainbg.mp3", platform_test::silent_mp3(1) + std::string(500, '\x5A'));
     },
     2,
     {"broken \"mainbg.mp3\": damaged after frame 1"}},
    {"an MP3 cut short in its only frame",
     [](auto&, auto& a) {
         return asset(a, "Button_Click.mp3", platform_test::silent_mp3(1).substr(0, 300));
     },
     2,
     {"broken \"Button_Click.mp3\": cut short in frame 1"}},
    // Played by the mixer, so passed (these were once refused).
    {"an MP3 with its last frame cut short and an APEv2 tag",
     [](auto&, auto& a) {
         std::string mp3 = platform_test::silent_mp3(3);
         std::string footer = "APETAGEX" + std::string("\xD0\x07\0\0\x20\0\0\0", 8) +
                              std::string(4, '\0') + std::string(12, '\0');
         return asset(a, "Button_Click.mp3", mp3.substr(0, mp3.size() - 100) + footer);
     },
     0,
     {},
     {},
     -1,
     false,
     false,
     {"broken"}},
    {"a file given as the asset folder",
     [](auto& d, auto&) {
         write_file(d + "/file", "x");
         return std::vector<std::string>{"--headless", "--assets", d + "/file"};
     },
     2,
     {"the asset folder", "/file is not a folder"}},

    // --- screenshots ---------------------------------------------------------------------------
    {"a screenshot to /dev/full",
     [](auto& d, auto&) { return headless(d, "at 0 screenshot /dev/full\n"); },
     2,
     {"s.txt line 1: /dev/full is not a regular file"}},
    {"a screenshot on a full disk",
     [](auto& d, auto&) { return headless(d, "at 0 screenshot " + d + "/shot.png\n"); },
     1,
     {"screenshot at frame 0: cannot write", "shot.png: File too large"},
     [](auto& d, auto&) { return only(d, {"s.txt"}); },
     0},
    {"a screenshot over a file that is not a PNG",
     [](auto& d, auto&) {
         write_file(d + "/notes.txt", kNotPng);
         return headless(d, "at 0 screenshot " + d + "/notes.txt\n");
     },
     2,
     {"notes.txt exists and is not a PNG file"},
     [](auto& d, auto&) { return unchanged(d + "/notes.txt", kNotPng); }},
    {"a screenshot through a symbolic link",
     [](auto& d, auto&) {
         write_file(d + "/target.txt", kNotPng);
         fs::create_symlink(d + "/target.txt", d + "/shot.png");
         return headless(d, "at 0 screenshot " + d + "/shot.png\n");
     },
     2,
     {"shot.png is a symbolic link"},
     [](auto& d, auto&) { return unchanged(d + "/target.txt", kNotPng); }},
    {"a screenshot over an earlier one",
     [](auto& d, auto& a) {
         fs::copy_file(a + "/01.png", d + "/shot.png");
         return headless(d, "at 0 screenshot " + d + "/shot.png\n");
     },
     0,
     {},
     [](auto& d, auto& a) {
         std::string bytes;
         if (!platform::read_whole_file(d + "/shot.png", bytes).empty()) return "no shot";
         if (bytes == read_file(a + "/01.png")) return "the shot was not replaced";
         return platform::png_problem(platform::as_bytes(bytes)).empty() ? "" : "a broken shot";
     }},
    {"a screenshot into a missing folder",
     [](auto& d, auto&) { return headless(d, "at 0 screenshot " + d + "/none/shot.png\n"); },
     2,
     {"s.txt line 1: cannot write ", "/none/shot.png: the folder ", "/none does not exist"}},
    {"screenshots after one that failed on a full disk",
     [](auto& d, auto&) {
         return headless(d, "at 0 screenshot " + d + "/first.png\nat 0 screenshot " + d +
                                "/second.png\nat 1 screenshot " + d + "/third.png\n");
     },
     1,
     {"screenshot at frame 0: cannot write", "first.png: File too large"},
     [](auto& d, auto&) { return only(d, {"s.txt"}); },
     0,
     false,
     false,
     {"second.png", "third.png"}},

    {"a screenshot over a temporary file a killed run left",
     [](auto& d, auto&) {
         write_file(d + "/.shot.png.part-" + std::to_string(ended_process()) + "-0", "half");
         write_file(d + "/.shot.png.part-" + std::to_string(getpid()) + "-0", "still written");
         return headless(d, "at 0 screenshot " + d + "/shot.png\n");
     },
     0,
     {},
     [](auto& d, auto&) {
         return only(d, {"s.txt", "shot.png", ".shot.png.part-" + std::to_string(getpid()) + "-0"});
     }},

    // --- the game's own files --------------------------------------------------------------------
    {"a screenshot onto a card of the asset folder",
     [](auto& d, auto& a) { return shot_onto_card(d, a, a + "/01.png"); },
     2,
     {"s.txt line 1: ", "/01.png is in the asset folder ", "never goes among the game's art"},
     card_unchanged},
    {"a screenshot onto a card through \"..\"",
     [](auto& d, auto& a) {
         fs::create_directory(d + "/elsewhere");
         std::string rel = fs::relative(a, d + "/elsewhere").string();
         return shot_onto_card(d, a, d + "/elsewhere/" + rel + "/./01.png");
     },
     2,
     {"/01.png is in the asset folder "},
     card_unchanged},
    {"a screenshot onto a card through a link to the asset folder",
     [](auto& d, auto& a) {
         fs::create_directory_symlink(a, d + "/art");
         return shot_onto_card(d, a, d + "/art/01.png");
     },
     2,
     {"/art/01.png is in the asset folder "},
     card_unchanged},
    {"a screenshot onto a hard link of a card",
     [](auto& d, auto& a) {
         fs::create_hard_link(a + "/01.png", d + "/card.png");
         return shot_onto_card(d, a, d + "/card.png");
     },
     2,
     {"card.png is the asset file \"01.png\" under another name"},
     card_unchanged},
    {"a screenshot onto the program",
     [](auto& d, auto&) {
         return headless(d, std::string("at 0 screenshot ") + PARLOUR_BINARY + "\n");
     },
     2,
     {"is the parlour program itself; a screenshot never replaces it"}},
    {"a recording into the asset folder",
     [](auto&, auto& a) {
         return std::vector<std::string>{"--record", a + "/rec.txt"};
     },
     2,
     {"/rec.txt is in the asset folder ", "a recording never goes among the game's art"},
     [](auto&, auto& a) { return fs::exists(a + "/rec.txt") ? "a recording in the art" : ""; }},

    // --- recordings ----------------------------------------------------------------------------
    {"a recording over a file that is not one",
     [](auto& d, auto&) {
         write_file(d + "/notes.txt", kNotPng);
         return std::vector<std::string>{"--record", d + "/notes.txt"};
     },
     2,
     {"notes.txt exists and is not a parlour recording"},
     [](auto& d, auto&) { return unchanged(d + "/notes.txt", kNotPng); }},
    {"a recording through a symbolic link",
     [](auto& d, auto&) {
         write_file(d + "/target.txt", kRecording);
         fs::create_symlink(d + "/target.txt", d + "/rec.txt");
         return std::vector<std::string>{"--record", d + "/rec.txt"};
     },
     2,
     {"rec.txt is a symbolic link"},
     [](auto& d, auto&) { return unchanged(d + "/target.txt", kRecording); }},
    {"a recording over the script being played",
     [](auto& d, auto&) {
         write_file(d + "/rec.txt", kRecording + "at 1 quit\n");
         return std::vector<std::string>{"--script", d + "/rec.txt", "--record", d + "/rec.txt"};
     },
     2,
     {"is the script being played"},
     [](auto& d, auto&) { return unchanged(d + "/rec.txt", kRecording + "at 1 quit\n"); }},
    {"a recording to /dev/full",
     [](auto&, auto&) {
         return std::vector<std::string>{"--record", "/dev/full"};
     },
     2,
     {"/dev/full is not a regular file"}},
    {"a recording on a full disk",
     [](auto& d, auto&) {
         return std::vector<std::string>{"--mute", "--record", d + "/rec.txt", "--script",
                                         script(d, "at 0.2 quit\n")};
     },
     1,
     {"cannot write", "rec.txt: File too large"},
     [](auto& d, auto&) { return only(d, {"s.txt"}); },
     0,
     true},

    ended_while_recording("SIGHUP while recording", SIGHUP),
    ended_while_recording("SIGQUIT while recording", SIGQUIT),
    ended_while_recording("SIGTERM while recording", SIGTERM),
    ended_while_recording("SIGINT while recording", SIGINT),
    recording_into_closed_pipe(),
    screenshot_folder_swapped(),
    version_into_closed_pipe(),
    {"no sound card",
     [](auto& d, auto&) {
         return std::vector<std::string>{"--script", script(d, "at 0.2 quit\n")};
     },
     0,
     {},
     {},
     -1,
     true,
     true,
     {"ALSA lib"}},

    // --- scripts -------------------------------------------------------------------------------
    {"an endless script",
     [](auto&, auto&) { return headless_path("/dev/zero"); },
     2,
     {"cannot read the script /dev/zero: not a regular file"}},
    {"a folder as the script",
     [](auto& d, auto&) { return headless_path(d); },
     2,
     {"cannot read the script", "a folder, not a file"}},
    {"a FIFO as the script",
     [](auto& d, auto&) {
         mkfifo((d + "/fifo").c_str(), 0600);
         return headless_path(d + "/fifo");
     },
     2,
     {"fifo: not a regular file"}},
    {"a script past 64 MB",
     [](auto& d, auto&) {
         write_file(d + "/big.txt", "at 0 quit\n");
         fs::resize_file(d + "/big.txt", (64u << 20) + 1);
         return headless_path(d + "/big.txt");
     },
     2,
     {"big.txt: larger than 64 MB"}},
    {"a line of 10 MB",
     [](auto& d, auto&) {
         return headless(d, "at 0 quit\nat 1 touch " + std::string(10 << 20, '7'));
     },
     2,
     {"s.txt line 2: longer than 4096 bytes: 'at 1 touch 7777", "777...'"}},
    {"control bytes in a bad line",
     [](auto& d, auto&) { return headless(d, std::string("at 1 touch \x1b[31m\x07\0 2\n", 21)); },
     2,
     {"'touch' takes two numbers X Y in 'at 1 touch \\x1B[31m\\x07\\x00 2'"}},
    {"a byte order mark",
     [](auto& d, auto&) {
         return headless(d,
                         "\xEF\xBB\xBF"
                         "at 0 quit\n");
     },
     0,
     {}},
    {"a hexadecimal time",
     [](auto& d, auto&) { return headless(d, "at 0x10 quit\n"); },
     2,
     {"the time must be a number of seconds", "'at 0x10 quit'"}},
    {"a time too small for a double",
     [](auto& d, auto&) { return headless(d, "at 1e-400 quit\n"); },
     0,
     {}},
    {"a second --seed",
     [](auto&, auto&) {
         return std::vector<std::string>{"--seed", "1", "--seed=2"};
     },
     2,
     {"--seed is given twice"}},
};

class HostileInput : public ::testing::Test {};

TEST_F(HostileInput, EachCaseGivesItsExitCodeAndMessageAndDestroysNothing) {
    bool display = std::getenv("DISPLAY") != nullptr;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        if (row.window && !display) {
#ifdef PARLOUR_REQUIRE_DISPLAY
            ADD_FAILURE() << "no X display (DISPLAY unset): the window rows must run here";
#else
            std::fprintf(stderr, "no display: skipping \"%s\"\n", row.name);
#endif
            continue;
        }
        std::string dir = platform_test::make_temp_folder("hostile");
        std::string assets = platform_test::write_manifest_assets(
            platform_test::make_temp_folder("hostile_assets") + "/assets");
        std::vector<std::string> args = row.setup(dir, assets);
        if (std::find(args.begin(), args.end(), "--assets") == args.end())
            args.insert(args.begin(), {"--assets", assets});
        std::vector<std::string> env = !row.window ? kNoDisplay
                                       : row.sound_card
                                           ? std::vector<std::string>{"-SDL_AUDIODRIVER"}
                                           : std::vector<std::string>{"SDL_AUDIODRIVER=dummy"};
        auto under_way = [&] { return writing(dir, "rec.txt"); };
        auto act = [&](pid_t pid) {
            if (row.meanwhile) row.meanwhile(dir, assets);
            if (row.signal) kill(pid, row.signal);
        };
        platform_test::ProgramRun r =
            row.signal || row.meanwhile
                ? platform_test::run_parlour_meanwhile(args, env, under_way, act)
            : row.head_lines >= 0 ? platform_test::run_parlour_into_head(args, env, row.head_lines)
                                  : platform_test::run_parlour(args, env, row.file_size_limit_kb);
        EXPECT_EQ(r.exit_code, row.exit_code) << r.err;
        if (row.exit_code != 0 && row.head_lines < 0) {
            EXPECT_EQ(r.err.rfind("parlour: ", 0), 0u) << r.err;
        }
        EXPECT_LT(r.err.size(), 2000u) << "a short message";
        for (const std::string& s : row.says) EXPECT_NE(r.err.find(s), std::string::npos) << r.err;
        for (const std::string& s : row.never_says)
            EXPECT_EQ(r.err.find(s), std::string::npos) << r.err;
        if (row.after) {
            std::string problem = row.after(dir, assets);
            EXPECT_TRUE(problem.empty()) << problem;
        }
    }
}

}  // namespace
