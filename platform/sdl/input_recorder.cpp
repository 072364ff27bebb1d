// Recording of live input as script lines.
#include "platform/sdl/input_recorder.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>

namespace platform {

// Opens a recording file and appends commands to it as script lines. open hands out a recorder
// only once its file is open, and add relies on that by writing without a check. The header and
// each command are flushed as they are written, so they do not wait in the buffer for the
// destructor.
std::unique_ptr<InputRecorder> InputRecorder::open(const std::string& path, std::uint64_t seed,
                                                   std::string& error) {
    std::unique_ptr<InputRecorder> r(new InputRecorder());
    r->file_ = std::fopen(path.c_str(), "w");
    if (!r->file_) {
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::fprintf(r->file_,
                 "# parlour input recording (replay: --headless --seed %" PRIu64
                 " --script FILE)\n# seed %" PRIu64 "\n",
                 seed, seed);
    std::fflush(r->file_);
    return r;
}

InputRecorder::~InputRecorder() {
    // When open fails, the recorder is destroyed with no file, and fclose must not be given null.
    if (file_) std::fclose(file_);
}

void InputRecorder::add(const Command& command) {
    std::fprintf(file_, "%s\n", format_command(command).c_str());
    std::fflush(file_);
}

}  // namespace platform
