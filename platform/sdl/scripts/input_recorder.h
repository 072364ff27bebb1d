// Writes the player's real input as an input script (with the seed in a header comment), so
// that `--headless --seed N --script FILE` replays the same performance frame for frame. The
// recording grows in a temporary file beside its target and takes the target's place when the
// run ends (see replaced_file.h): an interrupted or failed recording never leaves half a file
// and never replaces a good one. It replaces only a missing file or an earlier recording.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdl/files/replaced_file.h"
#include "platform/sdl/scripts/input_script.h"

namespace platform {

class InputRecorder {
  public:
    // `folder`: the recording's folder, open for as long as the recorder lives (see
    // output_folders.h).
    static std::unique_ptr<InputRecorder> open(int folder, const std::string& path,
                                               std::uint64_t seed, std::string& error);
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Written at once; the first failed write is reported on stderr and drops the recording.
    void add(const Command& command);
    // Puts the recording in place. False when it could not be written (reported on stderr).
    bool finish();

  private:
    InputRecorder(int folder, const std::string& path) : file_(folder, path, Replaces::Recording) {}
    void write(const std::string& text);
    ReplacedFile file_;
    bool failed_ = false;
};

}  // namespace platform
