// Writes the player's real input as an input script (with the seed in a header comment), so
// that `--headless --seed N --script FILE` replays the same performance frame for frame.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/sdl/input_script.h"

namespace platform {

class InputRecorder {
  public:
    static std::unique_ptr<InputRecorder> open(const std::string& path, std::uint64_t seed,
                                               std::string& error);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void add(const Command& command);  // written and flushed at once

  private:
    InputRecorder() = default;
    std::FILE* file_ = nullptr;
};

}  // namespace platform
