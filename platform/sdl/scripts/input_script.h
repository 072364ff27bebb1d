// Input scripts: a text file of timed commands that drive a performance, as a player would.
//
//   # comment (also after a command); "# seed N" names the seed of a recorded performance
//   at 1.5 touch 384 512        began and ended at one point (design units, origin bottom left)
//   at 2 down 100 200 | at 2.1 move 110 200 | at 2.2 up 110 200
//   at 3 key back
//   at 3.5 screenshot shot.png  the frame at the design size, as a PNG
//   at 4 quit
//
// Times are seconds from the start, plain decimal numbers; each command runs before the frame
// whose index is round(time * 60), so a recorded frame count replays exactly. Parsing turns
// every line into a Command (the command pattern); a bad line rejects the whole script, and
// its message quotes at most the first 80 characters of the line, control bytes escaped. A
// script is a regular file of at most 64 MB, its lines at most 4096 bytes; a UTF-8 byte order
// mark at its start is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace platform {

inline constexpr double kStepsPerSecond = 60.0;
inline constexpr std::size_t kMaxLineBytes = 4096;
inline constexpr std::size_t kMaxScriptBytes = 64u << 20;

// What a command acts on: the host's dispatch of script and recorded input.
class CommandTarget {
  public:
    virtual ~CommandTarget() = default;
    virtual void touch_down(engine::Vec2 scene_point) = 0;
    virtual void touch_move(engine::Vec2 scene_point) = 0;
    virtual void touch_up(engine::Vec2 scene_point) = 0;
    virtual void key_back() = 0;
    virtual void screenshot(const std::string& file) = 0;
    virtual void quit() = 0;
};

struct Command {
    enum class Kind { Touch, Down, Move, Up, KeyBack, Screenshot, Quit };
    Kind kind = Kind::Quit;
    double seconds = 0;
    std::uint64_t frame = 0;  // round(seconds * 60)
    engine::Vec2 point{};     // touch, down, move, up
    std::string file;         // screenshot
    int line = 0;             // where it came from (0 for recorded input)

    void execute(CommandTarget& target) const;
};

struct ScriptParse {
    std::vector<Command> commands;      // in time order (equal times keep their line order)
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
