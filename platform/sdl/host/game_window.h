// The game's window: titled with the view's title, resizable, high-DPI aware, showing the
// design space with the show-all policy. Prefers an accelerated renderer with vsync and falls
// back to SDL's software renderer. F11 toggles fullscreen (desktop resolution).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "platform/sdl/input/view_mapping.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform {

struct WindowSize {
    int width = 0;
    int height = 0;
};

class GameWindow {
  public:
    struct Options {
        std::string title;
        engine::Size design{768, 1024};
        std::optional<WindowSize> size;  // window size in points; default: fits the display
        bool fullscreen = false;
    };
    // Needs SDL's video subsystem. Null with `error` set when no window can be had.
    static std::unique_ptr<GameWindow> open(const Options& options, std::string& error);
    // The mapping a window opened with `options` is expected to have, before it is open: its
    // scale (drawable pixels per design unit) and its bars (a display that scales its windows,
    // or a window manager that sizes them, may give it others).
    static ViewMapping expected_mapping(const Options& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::uint32_t id() const;
    // The current mapping (window size and drawable size are read each time).
    ViewMapping mapping() const;
    engine::Size window_points() const;
    void toggle_fullscreen();
    bool fullscreen() const;
    bool vsync() const { return vsync_; }

  private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    engine::Size design_{768, 1024};
    bool vsync_ = false;
};

}  // namespace platform
