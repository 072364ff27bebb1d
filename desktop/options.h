// The desktop host's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/host/game_window.h"

namespace desktop {

struct Options {
    bool help = false;
    bool version = false;
    std::optional<std::string> assets;
    std::optional<std::uint64_t> seed;
    bool fullscreen = false;
    std::optional<platform::WindowSize> size;
    bool mute = false;
    bool log = false;
    bool headless = false;
    std::optional<std::string> script;
    std::optional<std::string> record;
    std::string error;  // the one message for a bad command line; empty when it is good
};

Options parse_options(const std::vector<std::string>& args);
const char* usage_text();

}  // namespace desktop
