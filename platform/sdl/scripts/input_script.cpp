// Parsing and writing of input scripts (see input_script.h).
#include "platform/sdl/scripts/input_script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/sdl/files/file_checks.h"

namespace platform {

namespace {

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

// A plain decimal number ("12", "-0.5", "1e-3"): no hexadecimal, no "inf" or "nan". One too
// small for a double reads as zero, as it does everywhere else.
bool parse_number(const std::string& word, double& out) {
    if (word.empty() || word.find_first_not_of("0123456789+-.eE") != std::string::npos ||
        word.find_first_of("0123456789") == std::string::npos)
        return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isfinite(v)) return false;
    if (errno == ERANGE && std::fabs(v) > 1) return false;  // too large, not too small
    out = v;
    return true;
}

// About 31 years: every time up to this reads as an exact frame number, and a recorded frame
// written back as seconds reads back as the same frame.
constexpr double kMaxSeconds = 1e9;

// A coordinate must fit a float: a larger one cannot be converted.
bool parse_coordinate(const std::string& word, double& out) {
    return parse_number(word, out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

// A line as error messages show it: trimmed, at most kShownChars characters, control bytes
// and non-ASCII bytes escaped, so a message stays one short, printable line.
constexpr std::size_t kShownChars = 80;
std::string shown(std::string_view s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return {};
    std::size_t b = s.find_last_not_of(" \t\r");
    s = s.substr(a, b - a + 1);
    std::string out;
    std::size_t n = std::min(s.size(), kShownChars);
    for (std::size_t i = 0; i < n; ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    if (s.size() > n) out += "...";
    return out;
}

}  // namespace

void Command::execute(CommandTarget& target) const {
    switch (kind) {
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

std::uint64_t frame_of(double seconds) {
    return static_cast<std::uint64_t>(std::llround(seconds * kStepsPerSecond));
}

ScriptParse parse_script(std::string_view text, const std::string& source) {
    ScriptParse result;
    int line_number = 0;
    // A UTF-8 byte order mark, as some editors write, is not part of the first line.
    std::size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    auto fail = [&](const std::string& why) {
        result.commands.clear();
        result.error = source + " line " + std::to_string(line_number) + ": " + why;
    };
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? text.size() - pos : nl - pos);
        pos = (nl == std::string_view::npos) ? text.size() + 1 : nl + 1;
        ++line_number;
        if (raw.size() > kMaxLineBytes) {
            fail("longer than " + std::to_string(kMaxLineBytes) + " bytes: '" + shown(raw) + "'");
            return result;
        }
        std::size_t hash = raw.find('#');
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

        std::string line = shown(body);
        if (w[0] != "at") {
            fail("expected 'at TIME COMMAND', got '" + line + "'");
            return result;
        }
        double seconds = 0;
        if (w.size() < 2 || !parse_number(w[1], seconds) || seconds < 0 || seconds > kMaxSeconds) {
            fail("the time must be a number of seconds from 0 to 1e9 in '" + line + "'");
            return result;
        }
        if (w.size() < 3) {
            fail("a command must follow the time in '" + line + "'");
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
                fail("'" + verb + "' takes two numbers X Y in '" + line + "'");
                return result;
            }
            c.kind = verb == "touch"  ? Command::Kind::Touch
                     : verb == "down" ? Command::Kind::Down
                     : verb == "move" ? Command::Kind::Move
                                      : Command::Kind::Up;
            c.point = {static_cast<float>(x), static_cast<float>(y)};
        } else if (verb == "key") {
            if (w.size() != 4 || w[3] != "back") {
                fail("the only key is 'back' in '" + line + "'");
                return result;
            }
            c.kind = Command::Kind::KeyBack;
        } else if (verb == "screenshot") {
            if (w.size() != 4) {
                fail("'screenshot' takes one file name (no spaces) in '" + line + "'");
                return result;
            }
            c.kind = Command::Kind::Screenshot;
            c.file = w[3];
        } else if (verb == "quit") {
            if (w.size() != 3) {
                fail("'quit' takes nothing more in '" + line + "'");
                return result;
            }
            c.kind = Command::Kind::Quit;
        } else {
            fail("unknown command '" + shown(verb) +
                 "' (touch, down, move, up, key, screenshot, quit)");
            return result;
        }
        result.commands.push_back(std::move(c));
    }
    std::stable_sort(result.commands.begin(), result.commands.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    return result;
}

ScriptParse load_script(const std::string& path) {
    std::string text;
    std::string problem = read_whole_file(path, text, kMaxScriptBytes);
    if (!problem.empty()) {
        ScriptParse r;
        r.error = "cannot read the script " + path + ": " + problem;
        return r;
    }
    return parse_script(text, path);
}

std::string format_command(const Command& c) {
    char head[64];
    std::snprintf(head, sizeof head, "at %.6f ", static_cast<double>(c.frame) / kStepsPerSecond);
    char tail[96] = "";
    auto xy = [&](const char* verb) {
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
