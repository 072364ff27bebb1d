// Parsing and writing of input scripts (see input_script.h).
#include "platform/sdl/input_script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace platform {

namespace {

// Turns script text into commands sorted by frame, carries a command out on a target, and writes a
// command back as a line. load_script reads the whole file and hands it to parse_script, which
// cuts it into lines and words and stops at the first bad line with an error and no commands.
// frame_of turns written seconds into a frame and format_command goes the other way, so the two
// must use the same step rate.
std::vector<std::string> split_words(std::string_view s) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '\r') ++j;
        if (j > i) words.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return words;
}

bool parse_number(const std::string& word, double& out) {
    if (word.empty()) return false;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The whole word must be used up: "12x" stops at the x and is refused. isfinite turns away
    // "inf" and "nan", which strtod reads without an error.
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// About 31 years: every time up to this reads as an exact frame number, and a recorded frame
// written back as seconds reads back as the same frame.
constexpr double kMaxSeconds = 1e9;

// A coordinate must fit a float: a larger one cannot be converted.
bool parse_coordinate(const std::string& word, double& out) {
    // The order matters: out is compared only once parse_number has set it.
    return parse_number(word, out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

std::string trim(std::string_view s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    std::size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

}  // namespace

void Command::execute(CommandTarget& target) const {
    switch (kind) {
        // A touch is a whole tap: down, then up, at the same point and within one call.
        case Kind::Touch:
            target.touch_down(point);
            target.touch_up(point);
            break;
        case Kind::Down:
            target.touch_down(point);
            break;
        case Kind::Move:
            target.touch_move(point);
            break;
        case Kind::Up:
            target.touch_up(point);
            break;
        case Kind::KeyBack:
            target.key_back();
            break;
        case Kind::Screenshot:
            target.screenshot(file);
            break;
        case Kind::Quit:
            target.quit();
            break;
    }
}

// Rounds to the nearest frame rather than down, since a time written with six decimals may fall
// just short of its frame. At 30 steps a second, for example, frame 1 is written 0.033333, which
// gives 0.99999 and still reads as 1. The caller must keep seconds in range, as a negative result
// would wrap in the cast.
std::uint64_t frame_of(double seconds) {
    return static_cast<std::uint64_t>(std::llround(seconds * kStepsPerSecond));
}

ScriptParse parse_script(std::string_view text, const std::string& source) {
    ScriptParse result;
    int line_number = 0;
    std::size_t pos = 0;
    // Commands read before the bad line are dropped, so a result with an error holds none.
    auto fail = [&](const std::string& why) {
        result.commands.clear();
        result.error = source + " line " + std::to_string(line_number) + ": " + why;
    };
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? text.size() - pos : nl - pos);
        // Without a newline pos goes one past the size and ends the loop; after a final newline it
        // equals the size, so one empty last line is still read. For "a\nb" pos runs 0, 2, 4.
        pos = (nl == std::string_view::npos) ? text.size() + 1 : nl + 1;
        ++line_number;
        std::size_t hash = raw.find('#');
        // A seed comes from a comment of exactly two words, and once one is held later ones are
        // ignored. The digits test stands before strtoull because that would accept "-1" and wrap
        // it to a huge number.
        if (hash != std::string_view::npos && !result.seed) {
            std::vector<std::string> c = split_words(raw.substr(hash + 1));
            if (c.size() == 2 && c[0] == "seed" &&
                c[1].find_first_not_of("0123456789") == std::string::npos) {
                errno = 0;
                unsigned long long v = std::strtoull(c[1].c_str(), nullptr, 10);
                if (errno == 0) result.seed = v;
            }
        }
        std::string_view body = raw.substr(0, hash);
        std::vector<std::string> w = split_words(body);
        if (w.empty()) continue;

        std::string shown = trim(body);
        if (w[0] != "at") {
            fail("expected 'at TIME COMMAND', got '" + shown + "'");
            return result;
        }
        double seconds = 0;
        // The size test stands first so that w[1] exists when it is read.
        if (w.size() < 2 || !parse_number(w[1], seconds) || seconds < 0 || seconds > kMaxSeconds) {
            fail("the time must be a number of seconds from 0 to 1e9 in '" + shown + "'");
            return result;
        }
        if (w.size() < 3) {
            fail("a command must follow the time in '" + shown + "'");
            return result;
        }
        Command c;
        c.seconds = seconds;
        c.frame = frame_of(seconds);
        c.line = line_number;
        const std::string& verb = w[2];
        if (verb == "touch" || verb == "down" || verb == "move" || verb == "up") {
            double x = 0, y = 0;
            if (w.size() != 5 || !parse_coordinate(w[3], x) || !parse_coordinate(w[4], y)) {
                fail("'" + verb + "' takes two numbers X Y in '" + shown + "'");
                return result;
            }
            c.kind = verb == "touch"  ? Command::Kind::Touch
                     : verb == "down" ? Command::Kind::Down
                     : verb == "move" ? Command::Kind::Move
                                      : Command::Kind::Up;
            c.point = {static_cast<float>(x), static_cast<float>(y)};
        } else if (verb == "key") {
            if (w.size() != 4 || w[3] != "back") {
                fail("the only key is 'back' in '" + shown + "'");
                return result;
            }
            c.kind = Command::Kind::KeyBack;
        } else if (verb == "screenshot") {
            if (w.size() != 4) {
                fail("'screenshot' takes one file name (no spaces) in '" + shown + "'");
                return result;
            }
            c.kind = Command::Kind::Screenshot;
            c.file = w[3];
        } else if (verb == "quit") {
            if (w.size() != 3) {
                fail("'quit' takes nothing more in '" + shown + "'");
                return result;
            }
            c.kind = Command::Kind::Quit;
        } else {
            fail("unknown command '" + verb + "' (touch, down, move, up, key, screenshot, quit)");
            return result;
        }
        result.commands.push_back(std::move(c));
    }
    // Stable, so commands of one frame keep the order they were written in: a down and an up both
    // at 1.0 must not swap.
    std::stable_sort(result.commands.begin(), result.commands.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    return result;
}

ScriptParse load_script(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptParse r;
        r.error = "cannot read the script " + path;
        return r;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse_script(ss.str(), path);
}

std::string format_command(const Command& c) {
    char head[64];
    // The time comes from the frame, not from seconds, so a command needs only its frame filled
    // in.
    std::snprintf(head, sizeof head, "at %.6f ", static_cast<double>(c.frame) / kStepsPerSecond);
    char tail[96] = "";
    auto xy = [&](const char* verb) {
        // The buffer holds the longest case: a float near its limit prints as a sign, 39 digits
        // and ".00", 43 characters, so "touch", two spaces and two such numbers make 93, plus the
        // ending null.
        std::snprintf(tail, sizeof tail, "%s %.2f %.2f", verb, static_cast<double>(c.point.x),
                      static_cast<double>(c.point.y));
    };
    switch (c.kind) {
        case Command::Kind::Touch:
            xy("touch");
            break;
        case Command::Kind::Down:
            xy("down");
            break;
        case Command::Kind::Move:
            xy("move");
            break;
        case Command::Kind::Up:
            xy("up");
            break;
        case Command::Kind::KeyBack:
            return std::string(head) + "key back";
        case Command::Kind::Screenshot:
            return std::string(head) + "screenshot " + c.file;
        case Command::Kind::Quit:
            return std::string(head) + "quit";
    }
    return std::string(head) + tail;
}

}  // namespace platform
