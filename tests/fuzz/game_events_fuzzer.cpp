// Whole-game event streams for libFuzzer. The bytes decode into a window size and a stream of
// the events a desktop or browser host gives the game: mouse and finger presses, moves and
// releases (anywhere in the window, in the bars, on a button's current box, at extreme
// values), key releases, time steps from 0 to 0.5 s and runs of frames, the window hidden,
// shown and losing focus, and screenshots. They go through the real input translator and view
// mapping, the real GameApp and director, and the real offscreen drawing and texture cache,
// as the window loop sends them. After every event the game's invariants must hold
// (game_invariants.h), and in the background no input may reach the game.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/sprite.h"
#include "engine/testing/recording_services.h"
#include "fuzz_bytes.h"
#include "game_invariants.h"
#include "platform/sdl/drawing/offscreen_target.h"
#include "platform/sdl/drawing/screenshot.h"
#include "platform/sdl/drawing/texture_cache.h"
#include "platform/sdl/files/file_image_sizes.h"
#include "platform/sdl/host/performance.h"
#include "platform/sdl/input/input_translator.h"
#include "platform/sdl/input/view_mapping.h"
#include "platform/sdl/text/ttf_text.h"
#include "tests/platform/fixture_assets.h"

namespace {

using parlour_fuzz::FuzzBytes;

// A stream longer than this stops: long enough for every trick, short enough to stay fast.
constexpr int kMaxEventsPerInput = 20000;

[[noreturn]] void broken(const std::string& what, long event) {
    std::fprintf(stderr, "game events fuzzer: %s (event %ld)\n", what.c_str(), event);
    std::abort();
}

// What lives for the whole fuzzing run: the asset folder, fonts, the drawing target and its
// textures (decoded once).
struct Platform {
    std::string assets;
    platform::TtfText text;
    std::unique_ptr<platform::OffscreenTarget> target;
    std::unique_ptr<platform::TextureCache> textures;
    std::unique_ptr<platform::FileImageSizes> images;

    Platform() {
        assets = platform_test::write_manifest_assets(platform_test::make_temp_folder("fuzz") +
                                                      "/assets");
        std::string error;
        target = platform::OffscreenTarget::open({768, 1024}, error);
        if (!target) broken(error, 0);
        textures = std::make_unique<platform::TextureCache>(target->renderer(), assets, &text);
        images = std::make_unique<platform::FileImageSizes>(assets);
    }
};

Platform& shared_platform() {
    static Platform p;
    return p;
}

// Totals over the whole run, printed when it ends.
std::atomic<std::uint64_t> g_events{0}, g_frames{0}, g_inputs{0};
std::atomic<unsigned> g_screens{0};

std::string screen_list(unsigned bits) {
    std::string s;
    for (std::size_t i = 0; i < std::size(parlour_fuzz::kScreenNames); ++i)
        if (bits & (1u << i))
            s += std::string(s.empty() ? "" : " ") + parlour_fuzz::kScreenNames[i];
    return s;
}

void print_totals() {
    std::fprintf(
        stderr, "game events fuzzer: %llu inputs, %llu events, %llu frames; screens reached: %s\n",
        static_cast<unsigned long long>(g_inputs.load()),
        static_cast<unsigned long long>(g_events.load()),
        static_cast<unsigned long long>(g_frames.load()), screen_list(g_screens.load()).c_str());
}

// One performance from start-up: the application, its performance on the shared target, and
// the window the input arrives through.
class Run {
  public:
    Run(Platform& p, FuzzBytes& in) : p_(p), in_(in) {
        rec_.random = engine::SeededRandom(in.u32());
        float w = 1 + in.u16() % 4096, h = 1 + in.u16() % 4096;
        density_ = static_cast<float>(1 + in.pick(3));  // high-DPI: 2 or 3 pixels a point
        window_ = {w, h};
        mapping_ = platform::ViewMapping(window_, {w * density_, h * density_}, {768, 1024});
        launch();
    }

    // Runs the stream; returns the screens it reached.
    unsigned play() {
        for (long event = 0; event < kMaxEventsPerInput && !in_.empty(); ++event) {
            event_ = event;
            ++g_events;
            one_event();
            check();
            screens_ |= parlour_fuzz::screens_in(director());
        }
        return screens_;
    }

  private:
    void launch() {
        performance_.reset();
        presenter_.reset();
        if (app_) {
            watch_.watch(app_->director().running_scene());
            app_.reset();
            std::string left = watch_.survivors();
            if (!left.empty()) broken(left + " after the game ended", event_);
        }
        engine::Services s = rec_.services();
        s.images = p_.images.get();
        s.text = &p_.text;
        app_ = std::make_unique<parlour::GameApp>(s);
        app_->init_gl_context_attrs();
        if (!app_->application_did_finish_launching()) broken("the game did not start", event_);
        platform::ViewMapping drawn = p_.target->mapping();
        presenter_ = std::make_unique<platform::FramePresenter>(
            app_->director(), p_.target->renderer(), *p_.textures, [drawn] { return drawn; });
        performance_ = std::make_unique<platform::Performance>(*app_, *presenter_);
        input_ = platform::InputTranslator();
        background_ = false;
    }

    engine::Director& director() { return app_->director(); }

    // A point in window points for the next touch event.
    engine::Vec2 point() {
        switch (in_.pick(4)) {
            case 0:  // anywhere in the window
                return {in_.fraction() * window_.width, in_.fraction() * window_.height};
            case 1:  // on a sprite's current box, the buttons among them
                if (auto p = on_sprite()) return *p;
                [[fallthrough]];
            case 2: {  // in the bars, or just past the window's edges
                float bar = in_.fraction() * 0.2f - 0.1f;
                return {bar < 0 ? bar * window_.width : window_.width * (1 + bar),
                        in_.fraction() * window_.height};
            }
            default: {  // extreme values
                static constexpr float kOdd[] = {0.0f,
                                                 -1.0f,
                                                 1e9f,
                                                 -1e9f,
                                                 std::numeric_limits<float>::max(),
                                                 -std::numeric_limits<float>::max()};
                return {kOdd[in_.pick(std::size(kOdd))], kOdd[in_.pick(std::size(kOdd))]};
            }
        }
    }

    std::optional<engine::Vec2> on_sprite() {
        std::vector<engine::Node*> nodes, sprites;
        if (engine::Scene* s = director().running_scene()) s->collect_nodes(nodes);
        for (engine::Node* n : nodes)
            if (dynamic_cast<engine::Sprite*>(n)) sprites.push_back(n);
        if (sprites.empty()) return std::nullopt;
        engine::Node* n = sprites[in_.u16() % sprites.size()];
        engine::Size c = n->content_size();
        engine::Vec2 scene = n->node_to_world_transform().apply(
            {c.width * in_.fraction(), c.height * in_.fraction()});
        engine::Vec2 pixel = mapping_.design_to_pixel().apply(scene);
        return engine::Vec2{pixel.x / density_, pixel.y / density_};
    }

    SDL_Event mouse(Uint32 type, engine::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        auto clamp_int = [](float v) {
            if (!(v > -2e9f)) return std::numeric_limits<Sint32>::min();
            if (!(v < 2e9f)) return std::numeric_limits<Sint32>::max();
            return static_cast<Sint32>(v);
        };
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = clamp_int(at.x);
            e.motion.y = clamp_int(at.y);
        } else {
            e.button.button = in_.pick(8) ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
            e.button.x = clamp_int(at.x);
            e.button.y = clamp_int(at.y);
        }
        return e;
    }

    SDL_Event finger(Uint32 type, engine::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = in_.pick(2);
        e.tfinger.x = at.x / window_.width;
        e.tfinger.y = at.y / window_.height;
        return e;
    }

    SDL_Event window_event() {
        static constexpr Uint8 kEvents[] = {
            SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST,
            SDL_WINDOWEVENT_SHOWN,  SDL_WINDOWEVENT_RESTORED,  SDL_WINDOWEVENT_FOCUS_GAINED};
        SDL_Event e{};
        if (in_.pick(5) == 0) {
            e.type = in_.pick(2) ? SDL_APP_DIDENTERBACKGROUND : SDL_APP_WILLENTERFOREGROUND;
            return e;
        }
        e.type = SDL_WINDOWEVENT;
        e.window.event = kEvents[in_.pick(std::size(kEvents))];
        return e;
    }

    SDL_Event key() {
        // The back keys, the host's keys and the focus keys (Shift+Tab as Tab with Shift held).
        static constexpr SDL_Scancode kKeys[] = {
            SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK, SDL_SCANCODE_SPACE,
            SDL_SCANCODE_F11,    SDL_SCANCODE_M,         SDL_SCANCODE_TAB,     SDL_SCANCODE_RETURN,
            SDL_SCANCODE_LEFT,   SDL_SCANCODE_1,         SDL_SCANCODE_3,       SDL_SCANCODE_4};
        SDL_Event e{};
        e.type = in_.pick(2) ? SDL_KEYUP : SDL_KEYDOWN;
        e.key.keysym.scancode = kKeys[in_.pick(std::size(kKeys))];
        if (e.key.keysym.scancode == SDL_SCANCODE_TAB && in_.pick(2)) e.key.keysym.mod = KMOD_SHIFT;
        return e;
    }

    // Kinds of event in proportion: mostly touches and single frames; drawing is the dearest.
    void one_event() {
        std::size_t kind = in_.pick(32);
        if (kind < 5) return deliver(mouse(SDL_MOUSEBUTTONDOWN, point()));
        if (kind < 9) return deliver(mouse(SDL_MOUSEMOTION, point()));
        if (kind < 13) return deliver(mouse(SDL_MOUSEBUTTONUP, point()));
        if (kind < 17) {
            static constexpr Uint32 kKinds[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
            Uint32 type = kKinds[in_.pick(3)];  // before the point: the bytes' order is fixed
            return deliver(finger(type, point()));
        }
        if (kind < 19) return deliver(key());
        if (kind < 21) return deliver(window_event());
        // One step of any length from 0 to 0.5 s.
        if (kind < 23) return tick(static_cast<float>(in_.byte()) / 255.0f * 0.5f, 1);
        // A run of frames, long enough for the timed steps of the tricks.
        if (kind < 24) return tick(1.0f / 60, 1 + in_.byte());
        if (kind < 31) return tick(1.0f / 60, 1);
        // A frame costs microseconds, a drawing milliseconds: one event in 512 draws.
        if (in_.pick(16) == 0) return screenshot();
        tick(1.0f / 60, 1);
    }

    // The window loop's handling of one translated event.
    void deliver(const SDL_Event& e) {
        handle(input_.translate(e, mapping_, window_));
        if (performance_->ended()) launch();  // the player starts the game again
    }

    void handle(const platform::InputAction& a) {
        using K = platform::InputAction::Kind;
        switch (a.kind) {
            case K::Game:
                return live(a.command.kind, a.command.point);
            case K::Background:
                if (background_) return;
                handle(input_.cancel());
                background_ = true;
                app_->application_did_enter_background();
                return;
            case K::Foreground:
                if (!background_) return;
                background_ = false;
                app_->application_will_enter_foreground();
                return;
            default:
                return;
        }
    }

    // Live input, and in the background the proof that it changed nothing.
    void live(platform::Command::Kind kind, engine::Vec2 at) {
        if (!background_) return performance_->live(kind, at);
        std::size_t lines = rec_.log.lines.size(), calls = rec_.audio.calls.size(),
                    messages = rec_.host.messages.size();
        bool pending = director().has_pending_scene();
        performance_->live(kind, at);
        if (kind == platform::Command::Kind::Quit) return;
        if (rec_.log.lines.size() != lines || rec_.audio.calls.size() != calls ||
            rec_.host.messages.size() != messages || director().has_pending_scene() != pending ||
            director().end_requested())
            broken("input reached the game in the background", event_);
    }

    void tick(float dt, int frames) {
        for (int i = 0; i < frames; ++i) {
            bool replacing = director().has_pending_scene() && director().is_animating();
            if (replacing) watch_.watch(director().running_scene());
            if (dt == 1.0f / 60)
                performance_->step();
            else
                director().tick(dt);
            ++g_frames;
            if (replacing) {
                std::string left = watch_.survivors();
                if (!left.empty()) broken(left, event_);
                watch_.clear();
            }
            if (i % 64 == 63) check();
        }
        // The recordings would grow without end otherwise.
        if (rec_.log.lines.size() > 1000) rec_.log.lines.clear();
        if (rec_.audio.calls.size() > 1000) rec_.audio.calls.clear();
        if (rec_.host.messages.size() > 1000) rec_.host.messages.clear();
    }

    void screenshot() {
        presenter_->draw();
        platform::ViewMapping m = p_.target->mapping();
        std::string error;
        SDL_Surface* frame =
            platform::capture_frame(p_.target->renderer(), m.viewport(), m.design(), error);
        if (!frame) broken("no screenshot: " + error, event_);
        SDL_FreeSurface(frame);
    }

    void check() {
        std::string problem = parlour_fuzz::scene_problem(director());
        if (!problem.empty()) broken(problem, event_);
    }

    Platform& p_;
    FuzzBytes& in_;
    engine::testing::RecordingServices rec_;
    std::unique_ptr<parlour::GameApp> app_;
    std::unique_ptr<platform::FramePresenter> presenter_;
    std::unique_ptr<platform::Performance> performance_;
    platform::InputTranslator input_;
    engine::Size window_{768, 1024};
    float density_ = 1;  // drawable pixels a window point
    platform::ViewMapping mapping_;
    parlour_fuzz::SceneWatch watch_;
    bool background_ = false;
    long event_ = 0;
    unsigned screens_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    shared_platform();
    std::atexit(print_totals);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ++g_inputs;
    FuzzBytes in(data, size);
    Run run(shared_platform(), in);
    unsigned screens = run.play();
    g_screens |= screens;
    // For picking a small corpus: what each input reached.
    if (std::getenv("PARLOUR_FUZZ_EACH"))
        std::fprintf(stderr, "input of %zu bytes reached: %s\n", size,
                     screen_list(screens).c_str());
    return 0;
}
