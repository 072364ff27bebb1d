// Input scripts: a text file of timed commands that drive a performance, as a player would.
//
//   # comment (also after a command); "# seed N" names the seed of a recorded performance
//   at 1.5 touch 384 512        began and ended at one point (design units, origin bottom left)
//   at 2 down 100 200 | at 2.1 move 110 200 | at 2.2 up 110 200
//   at 3 key back
//   at 3.2 key tab | key shift+tab | key right (down: the same) | key left (up) | key enter
//   (space: the same) | key 2      the keyboard focus's keys: move it, press it, an answer
//   at 3.5 screenshot shot.png  the frame at the design size, as a PNG
//   at 4 quit
//
// Times are seconds from the start, plain decimal numbers; each command runs before the frame
// whose index is round(time * 60), so a recorded frame count replays exactly. Parsing turns
// every line into a Command (the command pattern); a bad line rejects the whole script, and
// its message quotes at most the first 80 characters of the line, control bytes escaped. A
// script is a regular file of at most 64 MB, its lines at most 4096 bytes; a UTF-8 byte order
// mark at its start is skipped. A file is read and parsed a block at a time, and its commands
// are held in 20 bytes each (see Script), so a script's memory stays within its own size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "platform/sdl/input/command.h"

namespace platform {

inline constexpr double kStepsPerSecond = 60.0;
inline constexpr std::size_t kMaxLineBytes = 4096;
inline constexpr std::size_t kMaxScriptBytes = 64u << 20;

// A script's commands, held compactly: 20 bytes a command (its frame, kind, point and line),
// a screenshot's file name packed beside them. A command read back is whole again, its time in
// seconds being its frame's.
class Script {
  public:
    Script() = default;
    explicit Script(const std::vector<Command>& commands);

    std::size_t size() const { return held_.size(); }
    bool empty() const { return held_.empty(); }
    Command operator[](std::size_t i) const;
    std::uint64_t frame_at(std::size_t i) const;
    void push_back(const Command& command);
    void clear();
    // In time order, equal frames in the order they were added.
    void sort_by_frame();

    class Iterator {
      public:
        using value_type = Command;
        using difference_type = std::ptrdiff_t;
        Iterator(const Script* script, std::size_t i) : script_(script), i_(i) {}
        Command operator*() const { return (*script_)[i_]; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return i_ == other.i_; }

      private:
        const Script* script_;
        std::size_t i_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

  private:
    struct Held {
        std::uint32_t frame_low;
        std::uint32_t frame_high_and_kind;  // kind in the top 4 bits
        float x, y;          // a screenshot's: where its file's name is in names_, in their bits
        std::uint32_t line;  // 0 for recorded input
    };
    static_assert(sizeof(Held) == 20);
    std::deque<Held> held_;  // grows without moving what it holds
    // Screenshot names, each its length (4 bytes) and its bytes, in blocks of 64 KB.
    std::vector<std::string> names_;
};

struct ScriptParse {
    Script commands;                    // in time order (equal times keep their line order)
    std::optional<std::uint64_t> seed;  // from a "# seed N" comment line (recordings have one)
    std::string error;                  // empty when the script is good
    bool ok() const { return error.empty(); }
};

// Parses script text; `source` names it in error messages ("FILE line N: ...").
ScriptParse parse_script(std::string_view text, const std::string& source);
// Reads and parses a file; one that cannot be read, is not a regular file or is larger than
// kMaxScriptBytes is an error too.
ScriptParse load_script(const std::string& path);

// The frame index a time in seconds runs at.
std::uint64_t frame_of(double seconds);
// One script line for a command at a frame, time written as frame / 60 (no newline).
std::string format_command(const Command& command);

}  // namespace platform
