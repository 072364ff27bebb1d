// Parsing and writing of input scripts (see input_script.h).
#include "platform/sdl/scripts/input_script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/sdl/files/file_checks.h"
#include "platform/sdl/files/whole_number.h"

namespace platform {

namespace {

// Reads scripts block by block into a packed list of commands and writes commands back as lines.
// load_script feeds a file's blocks to a ScriptParser and parse_script feeds it one text; feed
// cuts out lines, joining split ones through carry_, and parse_line checks each and adds its
// command. finish must come last: it parses the text after the last newline and sorts by frame.
// The first bad line stops the parse and empties the list. Script packs a command in push_back and
// rebuilds it in operator[], so the two must agree on the layout.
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
    // strtod leaves errno alone on success, so a stale ERANGE would make the test below refuse a
    // good number above 1.
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The character test lets odd mixtures such as "1-2" through; strtod stops after the 1 there,
    // so the end check refuses the word.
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
    // The limit counts characters of the line, not of the output: an escaped byte takes four, so
    // the result can reach 80 * 4 + 3 = 323 characters.
    std::size_t n = std::min(s.size(), kShownChars);
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, because a byte such as 0xE9 held in a signed char is negative and would print
        // as FFFFFFE9.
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

// Nearest frame, not the one below: format_command rounds to six decimals, so the time read back
// can lie a little under the frame it stands for.
std::uint64_t frame_of(double seconds) {
    return static_cast<std::uint64_t>(std::llround(seconds * kStepsPerSecond));
}

Script::Script(const std::vector<Command>& commands) {
    for (const Command& c : commands) push_back(c);
}

// Packs a command into a fixed-size Held, with screenshot names kept apart in names_. The point
// and the place of the name share the x and y fields, so a screenshot loses its point and another
// kind loses its file. The seconds are not stored either.
void Script::push_back(const Command& c) {
    Held h{};
    h.frame_low = static_cast<std::uint32_t>(c.frame);
    // The kind takes the top four bits and the frame's high part the lower 28, so a frame must
    // stay below 2^60 and a kind below 16. Frame 2^32 + 5 with kind 2 gives frame_low 5 and
    // 0x20000001 here.
    h.frame_high_and_kind =
        static_cast<std::uint32_t>(c.frame >> 32) | static_cast<std::uint32_t>(c.kind) << 28;
    h.x = c.point.x;
    h.y = c.point.y;
    if (c.kind == Command::Kind::Screenshot) {
        constexpr std::size_t kNameBlock = 64 << 10;
        auto length = static_cast<std::uint32_t>(c.file.size());
        std::size_t need = sizeof length + length;
        // A new block starts when a name does not fit, so a name is never split and a block never
        // has to grow. "a.png" needs 4 + 5 = 9 bytes, so the next name in its block starts at
        // offset 9; a name too long for 64 KiB gets a block of its own size.
        if (names_.empty() || names_.back().size() + need > names_.back().capacity()) {
            names_.emplace_back();
            names_.back().reserve(std::max(kNameBlock, need));
        }
        std::string& block = names_.back();
        auto index = static_cast<std::uint32_t>(names_.size() - 1);
        auto where = static_cast<std::uint32_t>(block.size());
        block.append(reinterpret_cast<const char*>(&length), sizeof length);
        block += c.file;
        // memcpy keeps the bits of the block index and offset unchanged in the float fields. An
        // assignment would convert them, and a float cannot hold every whole number above 2^24.
        std::memcpy(&h.x, &index, sizeof index);
        std::memcpy(&h.y, &where, sizeof where);
    }
    h.line = static_cast<std::uint32_t>(c.line);
    held_.push_back(h);
}

std::uint64_t Script::frame_at(std::size_t i) const {
    const Held& h = held_[i];
    // The mask removes the kind, and the value is widened before the shift, since shifting 32 bits
    // by 32 is undefined.
    return std::uint64_t{h.frame_high_and_kind & 0x0FFFFFFFu} << 32 | h.frame_low;
}

Command Script::operator[](std::size_t i) const {
    const Held& h = held_[i];
    Command c;
    c.kind = static_cast<Command::Kind>(h.frame_high_and_kind >> 28);
    c.frame = frame_at(i);
    // Rebuilt from the frame, so it is the frame's own time and may differ slightly from the one
    // written in the script.
    c.seconds = static_cast<double>(c.frame) / kStepsPerSecond;
    c.line = static_cast<int>(h.line);
    if (c.kind == Command::Kind::Screenshot) {
        std::uint32_t index = 0, where = 0, length = 0;
        std::memcpy(&index, &h.x, sizeof index);
        std::memcpy(&where, &h.y, sizeof where);
        const std::string& block = names_[index];
        // A length can start at any byte, such as offset 9, so it is copied out rather than read
        // through a pointer that might be misaligned.
        std::memcpy(&length, block.data() + where, sizeof length);
        c.file.assign(block, where + sizeof length, length);
    } else {
        c.point = {h.x, h.y};
    }
    return c;
}

void Script::clear() {
    held_.clear();
    names_.clear();
}

void Script::sort_by_frame() {
    auto frame = [](const Held& h) {
        return std::uint64_t{h.frame_high_and_kind & 0x0FFFFFFFu} << 32 | h.frame_low;
    };
    // Only the frames are compared, and the stable sort keeps commands of one frame in written
    // order, so a down stays before its up. Names need not move, as each entry carries its own
    // index and offset.
    auto earlier = [&](const Held& a, const Held& b) { return frame(a) < frame(b); };
    // Scripts are nearly always written in time order: nothing to move then.
    if (!std::is_sorted(held_.begin(), held_.end(), earlier))
        std::stable_sort(held_.begin(), held_.end(), earlier);
}

namespace {

// Parses a script a block of text at a time: a line split between blocks is put back
// together, and a line past the limit is refused before more of it is kept.
class ScriptParser {
  public:
    explicit ScriptParser(const std::string& source) : source_(source) {}

    // False once a line was bad (the parse then holds its error).
    bool feed(std::string_view block) {
        if (!result_.error.empty()) return false;
        std::size_t pos = 0;
        if (first_block_) {
            first_block_ = false;
            // A UTF-8 byte order mark, as some editors write, is not part of the first line.
            if (block.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
        }
        while (pos <= block.size()) {
            std::size_t nl = block.find('\n', pos);
            if (nl == std::string_view::npos) {
                std::string_view rest = block.substr(pos);
                // carry_ never holds more than the limit here, so the length subtracted below
                // cannot go under zero. One byte past the limit is enough to show that the line is
                // too long.
                if (carry_.size() + rest.size() > kMaxLineBytes) {
                    carry_.append(rest.substr(0, kMaxLineBytes + 1 - carry_.size()));
                    // This line never reaches parse_line, which does the counting otherwise, so it
                    // is counted here for the message.
                    ++line_number_;
                    return too_long(carry_);
                }
                carry_.append(rest);
                return true;
            }
            std::string_view raw = block.substr(pos, nl - pos);
            if (!carry_.empty()) {
                // Cutting the joined line to one byte over the limit bounds carry_ and still makes
                // parse_line refuse it. With 10 bytes of room left and 50 more to come, 11 are
                // taken.
                if (carry_.size() + raw.size() > kMaxLineBytes)
                    raw = raw.substr(0, kMaxLineBytes + 1 - carry_.size());
                carry_.append(raw);
                // raw now points into carry_, so carry_ may be cleared only after parse_line
                // returns.
                raw = carry_;
            }
            pos = nl + 1;
            if (!parse_line(raw)) return false;
            carry_.clear();
        }
        return true;
    }

    // The last line (after the last newline, perhaps empty) and the commands in time order.
    ScriptParse finish() {
        // An earlier error skips both steps, so the first message is the one reported. Sorting
        // waits until here because a later block may hold an earlier time.
        if (result_.error.empty() && parse_line(carry_)) result_.commands.sort_by_frame();
        // The result is moved out, so finish is to be called once, with no feed after it.
        return std::move(result_);
    }

  private:
    bool fail(const std::string& why) {
        result_.commands.clear();
        result_.error = source_ + " line " + std::to_string(line_number_) + ": " + why;
        return false;
    }
    bool too_long(std::string_view raw) {
        return fail("longer than " + std::to_string(kMaxLineBytes) + " bytes: '" + shown(raw) +
                    "'");
    }
    bool parse_line(std::string_view raw);

    std::string source_;
    ScriptParse result_;
    std::string carry_;  // the start of a line whose end is in the next block
    int line_number_ = 0;
    bool first_block_ = true;
};

bool ScriptParser::parse_line(std::string_view raw) {
    ++line_number_;
    // Catches a long line that lies whole within one block, as well as a joined one that feed cut
    // to one byte over.
    if (raw.size() > kMaxLineBytes) return too_long(raw);
    std::size_t hash = raw.find('#');
    // The seed may stand in the comment of any line, even after a command, until one is held.
    // Asking for exactly two words passes over the recorder's longer "(replay: ...)" line.
    if (hash != std::string_view::npos && !result_.seed) {
        std::vector<std::string> c = split_words(raw.substr(hash + 1));
        if (c.size() == 2 && c[0] == "seed") result_.seed = whole_number(c[1]);
    }
    std::string_view body = raw.substr(0, hash);
    std::vector<std::string> w = split_words(body);
    if (w.empty()) return true;

    std::string line = shown(body);
    if (w[0] != "at") return fail("expected 'at TIME COMMAND', got '" + line + "'");
    double seconds = 0;
    if (w.size() < 2 || !parse_number(w[1], seconds) || seconds < 0 || seconds > kMaxSeconds)
        return fail("the time must be a number of seconds from 0 to 1e9 in '" + line + "'");
    if (w.size() < 3) return fail("a command must follow the time in '" + line + "'");
    Command c;
    c.seconds = seconds;
    c.frame = frame_of(seconds);
    c.line = line_number_;
    const std::string& verb = w[2];
    if (verb == "touch" || verb == "down" || verb == "move" || verb == "up") {
        double x = 0, y = 0;
        if (w.size() != 5 || !parse_coordinate(w[3], x) || !parse_coordinate(w[4], y))
            return fail("'" + verb + "' takes two numbers X Y in '" + line + "'");
        c.kind = verb == "touch"  ? Command::Kind::Touch
                 : verb == "down" ? Command::Kind::Down
                 : verb == "move" ? Command::Kind::Move
                                  : Command::Kind::Up;
        c.point = {static_cast<float>(x), static_cast<float>(y)};
    } else if (verb == "key") {
        // A wrong number of words gives an empty key, which matches no name and ends in the error
        // below.
        const std::string key = w.size() == 4 ? w[3] : "";
        if (key == "back") {
            c.kind = Command::Kind::KeyBack;
        } else if (key == "tab" || key == "right" || key == "down") {
            c.kind = Command::Kind::FocusNext;
        } else if (key == "shift+tab" || key == "left" || key == "up") {
            c.kind = Command::Kind::FocusPrevious;
        } else if (key == "enter" || key == "space") {
            c.kind = Command::Kind::PressFocused;
        } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
            c.kind = Command::Kind::PressNumber;
            // The digit travels in the point's x, '7' - '0' = 7, and format_command reads it back
            // from there.
            c.point = {static_cast<float>(key[0] - '0'), 0};
        } else {
            return fail(
                "a key is back, tab, shift+tab, right, down, left, up, enter, space or a "
                "digit, in '" +
                line + "'");
        }
    } else if (verb == "screenshot") {
        if (w.size() != 4)
            return fail("'screenshot' takes one file name (no spaces) in '" + line + "'");
        c.kind = Command::Kind::Screenshot;
        c.file = w[3];
    } else if (verb == "quit") {
        if (w.size() != 3) return fail("'quit' takes nothing more in '" + line + "'");
        c.kind = Command::Kind::Quit;
    } else {
        return fail("unknown command '" + shown(verb) +
                    "' (touch, down, move, up, key, screenshot, quit)");
    }
    // Reached only when the whole line has passed its checks, so no half-filled command is stored.
    result_.commands.push_back(c);
    return true;
}

}  // namespace

ScriptParse parse_script(std::string_view text, const std::string& source) {
    ScriptParser parser(source);
    // feed's answer can be ignored: the parser holds any error, and finish returns it.
    parser.feed(text);
    return parser.finish();
}

ScriptParse load_script(const std::string& path) {
    ScriptParser parser(path);
    std::string problem = read_file_in_blocks(
        path, kMaxScriptBytes, [&](std::string_view block) { return parser.feed(block); });
    // A reading problem wins over whatever was parsed before it, so commands from part of a file
    // are not returned. A bad line is different: its error is in the parser and comes out through
    // finish.
    if (!problem.empty()) {
        ScriptParse r;
        r.error = "cannot read the script " + path + ": " + problem;
        return r;
    }
    return parser.finish();
}

std::string format_command(const Command& c) {
    char head[64];
    std::snprintf(head, sizeof head, "at %.6f ", static_cast<double>(c.frame) / kStepsPerSecond);
    char tail[96] = "";
    auto xy = [&](const char* verb) {
        // Two decimals, so a point replays exactly only if it was rounded to hundredths before:
        // 12.345 would come back as a nearby hundredth.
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
        // Several keys read as one kind, so the spelling is not kept: a line with "key right" is
        // written back as "key tab" and acts the same.
        case Command::Kind::FocusNext:
            return std::string(head) + "key tab";
        case Command::Kind::FocusPrevious:
            return std::string(head) + "key shift+tab";
        case Command::Kind::PressFocused:
            return std::string(head) + "key enter";
        case Command::Kind::PressNumber:
            return std::string(head) + "key " + std::to_string(static_cast<int>(c.point.x));
    }
    return std::string(head) + tail;
}

}  // namespace platform
