// Recording of live input as script lines.
#include "platform/sdl/scripts/input_recorder.h"

#include <cinttypes>
#include <cstdio>

namespace platform {

// Records commands as script lines in a ReplacedFile, which finish commits. open returns a
// recorder only if the file opens and the header is written. failed_ links the rest: once a write
// or the commit fails it stays set, later writes do nothing, and finish returns false without
// committing.
std::unique_ptr<InputRecorder> InputRecorder::open(int folder, const std::string& path,
                                                   std::uint64_t seed, std::string& error) {
    std::unique_ptr<InputRecorder> r(new InputRecorder(folder, path));
    if (!r->file_.open()) {
        error = r->file_.error();
        return nullptr;
    }
    char header[160];
    std::snprintf(header, sizeof header,
                  "%s (replay: --headless --seed %" PRIu64 " --script FILE)\n# seed %" PRIu64 "\n",
                  std::string(kRecordingMark).c_str(), seed, seed);
    r->write(header);
    if (r->failed_) {
        error = r->file_.error();
        return nullptr;
    }
    return r;
}

void InputRecorder::write(const std::string& text) {
    if (failed_) return;
    if (!file_.write(text)) failed_ = true;
}

void InputRecorder::add(const Command& command) {
    // Comparing the flag before and after reports the write that failed and keeps later calls
    // quiet.
    bool was_failed = failed_;
    write(format_command(command) + "\n");
    if (failed_ && !was_failed)
        std::fprintf(stderr, "parlour: %s; the recording is dropped\n", file_.error().c_str());
}

bool InputRecorder::finish() {
    // The failure was reported when it happened, so nothing is printed again.
    if (failed_) return false;
    if (file_.commit()) return true;
    std::fprintf(stderr, "parlour: %s; the recording is dropped\n", file_.error().c_str());
    failed_ = true;
    return false;
}

}  // namespace platform
