// Runs the game on SDL2: sets up the platform services, launches the application (rendering
// context attributes, then finished launching), opens the window from the director's view
// (title, design size) or the headless offscreen target, and runs the frame loop.
//
// Headless runs have no window and no audio device: they step at fixed 1/60 s as fast as the
// machine allows, draw only when a screenshot is due, and end after the last script command.
// Their picture is the design size, or the window size when one is given.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/services.h"
#include "platform/sdl/drawing/backdrop.h"
#include "platform/sdl/files/art_density.h"
#include "platform/sdl/files/output_folders.h"
#include "platform/sdl/host/game_window.h"
#include "platform/sdl/host/window_loop.h"
#include "platform/sdl/scripts/input_script.h"

namespace platform {

struct HostConfig {
    std::string asset_folder;
    bool headless = false;
    bool fullscreen = false;
    bool mute = false;
    // The window's size; headless, the size of the picture screenshots take.
    std::optional<WindowSize> window_size;
    Script script;
    // Images to decode ahead of need, in the order the game will want them (names in the
    // asset folder); the window shows the first frame without waiting for them.
    std::vector<std::string> preload_images;
    // The images the first screen draws: in a window, decoded first, while the window opens
    // (with their backdrops where the picture has bars); the others once the first frame is
    // shown.
    std::vector<std::string> first_images;
    // The denser copies the asset folder may hold: the picture is drawn with those of the
    // density it is shown at (the window's drawable, or headless the picture's size, against
    // the design), each image without one with its 1x file.
    ArtDensities densities;
    // Backdrops over the bars, by the image each continues; those whose file is not in the
    // asset folder are left out (the bars stay black), and the others are decoded ahead.
    std::map<std::string, Backdrop> backdrops;
    std::string record_path;  // empty: no recording
    // The folders of the recording and the screenshots, held since the outputs were checked
    // (none: each is opened when it is first written into).
    std::shared_ptr<OutputFolders> outputs;
    std::uint64_t seed = 0;  // written into a recording's header
    // Drives the window's frame loop: empty runs it to the end here (the desktop); a browser
    // page hands it to its animation frames instead (and may never return).
    std::function<void(WindowLoop&)> run_loop;
    // Background and foreground from the window's events, or from the host alone.
    WindowLoop::Lifecycle lifecycle = WindowLoop::Lifecycle::FromWindow;
    // The verdict of a check of the asset folder that the host started beside the game (empty:
    // the folder is sound). Waited for once the window and renderer are open (headless, the
    // picture), before any image is decoded and before the first frame; a refusal ends the run
    // with its message and exit code 2. Empty function: no check.
    std::function<std::string()> assets_verdict;
    // The asset folder fills while the game runs (a page's later package): until the host says
    // they arrived (WindowLoop::files_arrived), images not there yet are waited for.
    bool later_files = false;
    // With later_files: the design sizes of images whose files are not there yet, so a screen
    // built before they arrive places and touches its sprites as it will draw them (null: none).
    engine::ImageService* sizes_while_arriving = nullptr;
};

using AppFactory = std::function<std::unique_ptr<engine::Application>(engine::Services)>;

// Returns the exit code: 0 when the game ended normally, 1 when the platform failed (no
// window, a screenshot or the recording that could not be written, or output with no reader
// left: see closed_output.h), 2 when the asset folder's verdict refused it.
int run_game(HostConfig config, const AppFactory& make_app, engine::HostMessages& host,
             engine::DebugLog& log, engine::RandomSource& random);

}  // namespace platform
