// The game's cost in a real window, each figure against plain SDL2 measured in the same run:
//   - CPU per frame at each screen's busiest moment: the game (events, director, draw list,
//     drawing, present) against the floor of a full redraw, one opaque full-screen copy a
//     frame at 60 frames a second (bench/anchor_loops.h); and, second, against a plain SDL2
//     loop that makes the same calls on the same textures, frame by frame, at the same 60
//     steps a second (its frame list is recorded from the game's frames just before);
//   - still screens' CPU and presents against a plain SDL2 program waiting for events;
//   - the frames around each scene change, with images decoded ahead of need and without;
//   - cold start to the first frame: the `parlour` program showing its first frame and ending,
//     against a minimal SDL2 program that opens a window, shows one image and ends
//     (`bench_anchor first-image`), with the machine's own sound and with SDL's dummy driver.
// Ratios are medians over repetitions, with their spread (min and max).
// Usage: bench_window_frames [REPETITIONS [busiest|still|changes|cold|all [default]]]   (needs
// a display; run it in a Release build; a part named: that part alone, no cold start; "cold":
// the cold starts alone; "all": every part, no cold start; "default": the window at the size
// the game opens it at when none is given, in place of 768 x 1024)
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "anchor_loops.h"
#include "app/asset_manifest.h"
#include "app/game_app.h"
#include "desktop/stderr_services.h"
#include "platform/sdl/drawing/ahead_of_need.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/host/game_window.h"
#include "platform/sdl/host/performance.h"
#include "platform/sdl/host/random_sources.h"
#include "platform/sdl/host/window_loop.h"
#include "platform/sdl/images/image_preloader.h"
#include "platform/sdl/scripts/input_script.h"
#include "platform/sdl/sound/mixer_audio.h"
#include "platform/sdl/text/ttf_text.h"

namespace {

constexpr int kFrames = 90;  // frames measured at each moment
constexpr double kStep = 1.0 / 60.0;

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
// The game thread's own processor time: its work, not its waiting nor the image thread's.
double thread_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Spread {
    double min = 0, median = 0, max = 0;
};
Spread spread(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

// The touches that lead to a moment (the performance scripts' own), its seed and its time.
struct Moment {
    const char* name;
    std::uint64_t seed;
    const char* script;
    double at;  // seconds from the start where the measured frames begin
};

const char* const kFront = "at 10.1 touch 122 120\nat 12.2 touch 700 565\n";
const char* const kTrick1 =
    "at 9.0 touch 122 120\nat 11.1 touch 649.56 564.91\nat 13.7 touch 369.02 600\n"
    "at 23.2 touch 386.99 45.77\nat 28.9 touch 549.73 45.77\nat 34.6 touch 386.99 45.77\n";
const char* const kTrick1Waiting =
    "at 9.0 touch 122 120\nat 11.1 touch 649.56 564.91\nat 13.7 touch 369.02 600\n";
const char* const kTrick2 =
    "at 9.0 touch 122 120\nat 11.1 touch 649.56 564.91\nat 13.7 touch 369.02 400\n"
    "at 14.5 touch 384 512\nat 15.5 touch 389.99 148.6\nat 29.6 touch 389.99 148.6\n";
const char* const kTrick3 =
    "at 9 touch 122 120\nat 11 touch 649.56 564.91\nat 13.5 touch 369.02 200\n"
    "at 20.2 touch 30.58 680.72\nat 20.6 touch 474.85 195.52\nat 21.5 touch 457.88 64.73\n";

const Moment kBusiest[] = {
    {"loading, after its progress", 1, kFront, 8.5},
    {"main menu", 1, kFront, 10.6},
    {"trick selection", 1, kFront, 12.7},
    {"trick 1 deal", 11, kTrick1, 14.0},
    {"trick 1 reveal", 11, kTrick1, 34.65},
    {"trick 2 deal", 7, kTrick2, 15.6},
    {"trick 2 reveal (whole stack)", 7, kTrick2, 29.65},
    {"trick 3 deal", 42, kTrick3, 13.6},
    {"trick 3 reveal", 42, kTrick3, 21.55},
};

struct SceneChange {
    const char* name;
    std::uint64_t seed;
    const char* script;
    double touch;  // the touch that changes the scene
};
// Into trick 1, back to the main menu by the back key (trick 2's and 3's art let go), and on
// into trick 2: its art decoded again ahead of need.
const char* const kComeBack =
    "at 9.0 touch 122 120\nat 11.1 touch 649.56 564.91\nat 13.7 touch 369.02 600\n"
    "at 20 key back\nat 22.1 touch 649.56 564.91\nat 24.7 touch 369.02 400\n"
    "at 25.5 touch 384 512\nat 26.5 touch 389.99 148.6\n";
const SceneChange kChanges[] = {
    {"loading -> main menu", 1, kFront, 10.1},
    {"main menu -> trick selection", 1, kFront, 12.2},
    {"trick selection -> trick 1", 11, kTrick1, 13.7},
    {"trick selection -> trick 2", 7, kTrick2, 13.7},
    {"trick selection -> trick 3", 42, kTrick3, 13.5},
    {"trick 1 -> main menu (back)", 11, kComeBack, 20},
    {"main menu -> selection again", 11, kComeBack, 22.1},
    {"selection -> trick 2, its art back", 11, kComeBack, 24.7},
};

// One frame as the plain program draws it: nothing (the picture did not change) or the calls.
struct RecordedFrame {
    bool drawn = false;
    std::vector<platform::DrawCall> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// The game in the shared window, from its start, with every service it has on the desktop
// (but sound: the plain program has none either).
class Game {
  public:
    Game(platform::GameWindow& window, const std::string& assets, std::uint64_t seed,
         const char* script, bool preload)
        : window_(window), images_(assets), random_(seed) {
        engine::Services s{&images_, &text_, &audio_, &host_, &log_, &random_};
        app_ = std::make_unique<parlour::GameApp>(s);
        app_->init_gl_context_attrs();
        app_->application_did_finish_launching();
        preloader_ = std::make_unique<platform::ImagePreloader>(
            assets, preload ? parlour::image_names() : std::vector<std::string>{});
        textures_ = std::make_unique<platform::TextureCache>(window.renderer(), assets, &text_,
                                                             preloader_.get());
        ahead_ = std::make_unique<platform::AheadOfNeed>(*preloader_, *textures_);
        platform::GameWindow* w = &window;
        std::map<std::string, platform::Backdrop> backdrops;
        for (const parlour::BackdropEntry& b : parlour::backdrops())
            backdrops[std::string(b.background)] = {std::string(b.file), parlour::kBackdropArea};
        // Ahead of need, the textures follow the screens as the game's do.
        if (preload)
            ahead_->follow_screens(app_->director(), platform::Backdrops(backdrops),
                                   [w] { return w->mapping(); });
        presenter_ = std::make_unique<platform::FramePresenter>(
            app_->director(), window.renderer(), *textures_, [w] { return w->mapping(); });
        performance_ = std::make_unique<platform::Performance>(
            *app_, *presenter_, platform::parse_script(script, "moment").commands);
        presenter_->set_backdrops(platform::Backdrops(std::move(backdrops)));
    }
    ~Game() {
        loop_.reset();
        performance_.reset();
        presenter_.reset();
        ahead_.reset();
        textures_.reset();
        preloader_.reset();
        app_.reset();
    }

    // Steps without drawing up to `seconds`, giving the work ahead of need the time a frame
    // leaves it in the window; then the real loop starts.
    void fast_forward(double seconds) {
        while (performance_->frame() < platform::frame_of(seconds)) {
            performance_->run_due_commands();
            performance_->step();
            ahead_->step(0.008);
        }
        loop_ = std::make_unique<platform::WindowLoop>(*app_, window_, *performance_, *presenter_,
                                                       nullptr);
        loop_->set_ahead_of_need(ahead_.get());
    }
    platform::WindowLoop& loop() { return *loop_; }
    platform::Performance& performance() { return *performance_; }
    platform::FramePresenter& presenter() { return *presenter_; }

  private:
    platform::GameWindow& window_;
    platform::FileImageSizes images_;
    platform::TtfText text_;
    platform::SilentAudio audio_;
    desktop::StderrHostMessages host_;
    desktop::StderrLog log_{false};
    platform::SeededRandom random_;
    std::unique_ptr<parlour::GameApp> app_;
    std::unique_ptr<platform::ImagePreloader> preloader_;
    std::unique_ptr<platform::TextureCache> textures_;
    std::unique_ptr<platform::AheadOfNeed> ahead_;
    std::unique_ptr<platform::FramePresenter> presenter_;
    std::unique_ptr<platform::Performance> performance_;
    std::unique_ptr<platform::WindowLoop> loop_;
};

struct Cost {
    double cpu = 0, wall = 0;
};

// One pass of the game's loop as the desktop runs it (a frame, then sleeping until the next
// frame can change the picture or an event comes), but never sleeping past `end`.
void pass(platform::WindowLoop& loop, double end) {
    loop.frame();
    double start = wall_seconds();
    double sleep = std::min(loop.seconds_to_sleep(), end - start);
    loop.work_ahead(std::min(sleep, 0.05) - 0.001);  // as the desktop's wait does
    sleep -= wall_seconds() - start;
    if (sleep > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(sleep * 1000.0)));
}
void passes_for(platform::WindowLoop& loop, double seconds) {
    double end = wall_seconds() + seconds;
    while (wall_seconds() < end) pass(loop, end);
}

// The game's frames at a moment: CPU and wall time over kFrames / 60 s of its loop, and what
// each pass drew.
Cost run_game_frames(Game& g, std::vector<RecordedFrame>& record) {
    passes_for(g.loop(), 20 * kStep);  // settle after the fast-forward
    record.clear();
    double c0 = cpu_seconds(), w0 = wall_seconds(), end = w0 + kFrames * kStep;
    while (wall_seconds() < end) {
        std::uint64_t draws = g.presenter().draws();
        pass(g.loop(), end);
        record.push_back({});
        if (g.presenter().draws() != draws) {
            const platform::DrawListRenderer& d = g.presenter().drawer();
            record.back() = {true, d.calls(), d.vertices(), d.indices()};
        }
    }
    return {cpu_seconds() - c0, wall_seconds() - w0};
}

// Plain SDL2 making the recorded calls at 60 frames a second: events, clear, clip, the
// copies, present; then waiting for the next frame's time.
Cost run_plain_frames(platform::GameWindow& window, const std::vector<RecordedFrame>& frames) {
    SDL_Renderer* r = window.renderer();
    double c0 = cpu_seconds(), w0 = wall_seconds();
    double next = w0;
    for (const RecordedFrame& f : frames) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        if (f.drawn) {
            SDL_RenderSetClipRect(r, nullptr);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            for (const platform::DrawCall& c : f.calls) {
                // The design rectangle's, or a bar's for a backdrop.
                SDL_RenderSetClipRect(r, &c.clip);
                SDL_SetTextureBlendMode(c.texture, c.blend);
                if (c.index_count > 0)
                    SDL_RenderGeometry(r, c.texture, f.vertices.data() + c.first_vertex,
                                       c.vertex_count, f.indices.data() + c.first_index,
                                       c.index_count);
                else if (c.angle == 0 && !c.flip_vertical)
                    SDL_RenderCopyF(r, c.texture, nullptr, &c.dst);
                else
                    SDL_RenderCopyExF(r, c.texture, nullptr, &c.dst, c.angle, nullptr,
                                      c.flip_vertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
            }
            SDL_RenderSetClipRect(r, nullptr);
            SDL_RenderPresent(r);
        }
        next += kStep;
        double wait = next - wall_seconds();
        if (wait > 0) SDL_WaitEventTimeout(nullptr, int(wait * 1000.0 + 0.999));
    }
    return {cpu_seconds() - c0, wall_seconds() - w0};
}

// The floor of a full redraw in the same window: CPU of one opaque full-screen copy a frame.
Cost run_floor_frames(platform::GameWindow& window, SDL_Texture* picture) {
    double c0 = cpu_seconds(), w0 = wall_seconds();
    bench::full_redraw(window.renderer(), picture, kFrames);
    return {cpu_seconds() - c0, wall_seconds() - w0};
}

void busiest_moments(platform::GameWindow& window, const std::string& assets, int reps,
                     SDL_Texture* floor_picture) {
    std::printf("\n== CPU at each screen's busiest moment (%.1f s, %d repetitions)\n",
                kFrames * kStep, reps);
    std::printf("%-30s %8s %8s %24s %9s %24s\n", "moment", "% core", "floor %",
                "to floor med [min, max]", "presents", "to replay med [min, max]");
    double trick1_reveal = 0, trick2_reveal = 0;
    for (const Moment& m : kBusiest) {
        std::vector<double> ratios, share, to_floor, floor_share, presents;
        for (int rep = 0; rep < reps; ++rep) {
            std::vector<RecordedFrame> record;
            Cost g, p, f;
            {
                Game game(window, assets, m.seed, m.script, true);
                game.fast_forward(m.at - 20 * kStep);
                g = run_game_frames(game, record);
                p = run_plain_frames(window, record);
                f = run_floor_frames(window, floor_picture);
            }
            int drawn = 0;
            for (const RecordedFrame& rf : record) drawn += rf.drawn;
            presents.push_back(drawn);
            ratios.push_back(g.cpu / p.cpu);
            share.push_back(100 * g.cpu / g.wall);
            floor_share.push_back(100 * f.cpu / f.wall);
            to_floor.push_back(share.back() / floor_share.back());
        }
        Spread r = spread(ratios), rf = spread(to_floor);
        std::printf("%-30s %8.1f %8.1f %8.3f [%.3f, %.3f] %9.0f %8.3f [%.3f, %.3f]\n", m.name,
                    spread(share).median, spread(floor_share).median, rf.median, rf.min, rf.max,
                    spread(presents).median, r.median, r.min, r.max);
        if (std::string(m.name) == "trick 1 reveal") trick1_reveal = spread(share).median;
        if (std::string(m.name).rfind("trick 2 reveal", 0) == 0)
            trick2_reveal = spread(share).median;
    }
    if (trick1_reveal > 0)
        std::printf("trick 2 reveal / trick 1 reveal (game CPU): %.3f\n",
                    trick2_reveal / trick1_reveal);
}

struct StillMoment {
    const char* name;
    std::uint64_t seed;
    const char* script;
    double at;
};
const StillMoment kStill[] = {
    {"trick selection at rest (its trailer pulsing far outside)", 1, kFront, 17.0},
    {"trick 1 waiting for a row", 11, kTrick1Waiting, 25.0},
};

void still_screens(platform::GameWindow& window, const std::string& assets, int reps,
                   SDL_Texture* picture) {
    constexpr double kSeconds = 3.0;
    std::printf("\n== Still screens, %.0f s each, %d repetitions: %% of a core, presents\n",
                kSeconds, reps);
    std::vector<double> plain;
    for (int rep = 0; rep < reps; ++rep) {
        // The floor: plain SDL2 showing one picture, then waiting for events.
        double c0 = cpu_seconds(), w0 = wall_seconds();
        bench::still(window.renderer(), picture, kSeconds);
        plain.push_back(100 * (cpu_seconds() - c0) / (wall_seconds() - w0));
    }
    Spread p = spread(plain);
    for (const StillMoment& m : kStill) {
        std::vector<double> ours, presents, woken;
        for (int rep = 0; rep < reps; ++rep) {
            Game game(window, assets, m.seed, m.script, true);
            game.fast_forward(m.at);
            passes_for(game.loop(), 20 * kStep);
            std::uint64_t draws = game.presenter().draws(), frames = game.loop().frames();
            double c0 = cpu_seconds(), w0 = wall_seconds();
            passes_for(game.loop(), kSeconds);
            woken.push_back(static_cast<double>(game.loop().frames() - frames));
            ours.push_back(100 * (cpu_seconds() - c0) / (wall_seconds() - w0));
            presents.push_back(static_cast<double>(game.presenter().draws() - draws));
        }
        Spread o = spread(ours);
        std::printf(
            "%s: game %.3f %% [%.3f, %.3f], %.0f frames run, %.0f presents; plain SDL2 "
            "waiting: %.3f %% [%.3f, %.3f]\n",
            m.name, o.median, o.min, o.max, spread(woken).median, spread(presents).median, p.median,
            p.min, p.max);
    }
}

void scene_changes(platform::GameWindow& window, const std::string& assets, int reps) {
    std::printf(
        "\n== Frames at a scene change (wall ms of the frame step, draw and present; and"
        " the game thread's processor ms from one present to the next, the work ahead"
        " between frames included)\n");
    std::printf("%-36s %-9s %16s %16s %18s\n", "change", "decoding", "worst frame med",
                "others med", "worst between med");
    for (const SceneChange& c : kChanges) {
        for (bool preload : {true, false}) {
            std::vector<double> worst, others, between;
            for (int rep = 0; rep < reps; ++rep) {
                Game game(window, assets, c.seed, c.script, preload);
                game.fast_forward(c.touch - 0.3);
                std::vector<double> after;
                std::vector<double> rest, work;
                for (int i = 0; i < 60; ++i) {
                    std::uint64_t frame = game.performance().frame();
                    double w0 = wall_seconds(), c0 = thread_cpu_seconds();
                    game.loop().frame();
                    double ms = (wall_seconds() - w0) * 1000;
                    game.loop().wait_for_next_frame();
                    // The frames from the touch's on: the first six hold the new screen's start.
                    if (frame + 1 >= platform::frame_of(c.touch) &&
                        frame < platform::frame_of(c.touch) + 6) {
                        after.push_back(ms);
                        work.push_back((thread_cpu_seconds() - c0) * 1000);
                    } else {
                        rest.push_back(ms);
                    }
                }
                worst.push_back(after.empty() ? 0 : *std::max_element(after.begin(), after.end()));
                between.push_back(work.empty() ? 0 : *std::max_element(work.begin(), work.end()));
                others.push_back(spread(rest).median);
            }
            std::printf("%-36s %-9s %16.2f %16.2f %18.2f\n", c.name,
                        preload ? "ahead" : "on demand", spread(worst).median,
                        spread(others).median, spread(between).median);
        }
    }
}

// Wall seconds of one run of a program to its end.
double run_seconds(const std::vector<std::string>& args) {
    double w0 = wall_seconds();
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return wall_seconds() - w0;
}

// The window's size for every part: 768 x 1024, or (empty) the game's own default.
std::optional<platform::WindowSize> bench_size = platform::WindowSize{768, 1024};

void cold_start(const std::string& assets, int reps, const char* sound) {
    std::string script = "/tmp/parlour_bench_first_frame.txt";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs("at 0 quit\n", f);  // the first frame is drawn and shown, then the end
        std::fclose(f);
    }
    std::vector<std::string> game = {PARLOUR_BINARY, "--script", script};
    if (bench_size)
        game.insert(game.begin() + 1, {"--size", std::to_string(bench_size->width) + "x" +
                                                     std::to_string(bench_size->height)});
    std::vector<std::string> minimal = {PARLOUR_ANCHOR, "first-image",
                                        assets + "/loading_screen_bg.png"};
    run_seconds(game);
    run_seconds(minimal);
    std::vector<double> ours, plain, ratios;
    for (int rep = 0; rep < 2 * reps + 1; ++rep) {
        double g = run_seconds(game), p = run_seconds(minimal);
        ours.push_back(g * 1000);
        plain.push_back(p * 1000);
        ratios.push_back(g / p);
    }
    Spread r = spread(ratios);
    std::printf(
        "\n== Cold start to the first frame on screen, and the end (wall ms, %d pairs), "
        "sound: %s\n",
        2 * reps + 1, sound);
    std::printf(
        "parlour: %.1f ms; minimal SDL2 window with one image: %.1f ms; ratio %.3f "
        "[%.3f, %.3f]\n",
        spread(ours).median, spread(plain).median, r.median, r.min, r.max);
}

}  // namespace

int main(int argc, char** argv) {
    int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // The machine's own sound for the first cold start (the game opens its device after the
    // first frame; the plain program has none); then SDL's dummy driver, as for the rest.
    std::string assets = PARLOUR_ASSET_DIR;
    if (argc > 3 && std::string(argv[3]) == "default") bench_size.reset();
    const char* own = std::getenv("SDL_AUDIODRIVER");
    const bool cold_only = argc > 2 && std::string(argv[2]) == "cold";
    if (argc <= 2 || cold_only) {
        cold_start(assets, reps, own ? own : "the machine's own");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        cold_start(assets, reps, "SDL's dummy driver");
        if (cold_only) return 0;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench_window_frames: no display: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    std::string error;
    auto window =
        platform::GameWindow::open({"parlour bench", {768, 1024}, bench_size, false}, error);
    if (!window) {
        std::fprintf(stderr, "bench_window_frames: %s\n", error.c_str());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->renderer(), &info);
    engine::Size points = window->window_points();
    std::printf("renderer: %s%s, window %.0f x %.0f\n", info.name,
                window->vsync() ? " with vsync" : "", points.width, points.height);
    SDL_Texture* picture =
        IMG_LoadTexture(window->renderer(), (assets + "/loading_screen_bg.png").c_str());
    if (!picture) {
        std::fprintf(stderr, "bench_window_frames: %s\n", SDL_GetError());
        return 1;
    }
    // A second argument names one part: "busiest", "still" or "changes".
    std::string only = argc > 2 && std::string(argv[2]) != "all" ? argv[2] : "";
    if (only.empty() || only == "busiest") busiest_moments(*window, assets, reps, picture);
    if (only.empty() || only == "still") still_screens(*window, assets, reps, picture);
    if (only.empty() || only == "changes") scene_changes(*window, assets, reps);
    SDL_DestroyTexture(picture);
    window.reset();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
