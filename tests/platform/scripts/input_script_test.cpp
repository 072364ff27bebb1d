// Input scripts: good lines become commands at their frames, bad lines name their line, and a
// file read in blocks reads as its text.
#include "platform/sdl/scripts/input_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using platform::Command;
using platform::parse_script;

// What a command asks of the game, in a few words.
std::string said(const Command& c) {
    // int() cuts the fraction toward zero, so the move to 30.5 in the first test reads as 30.
    auto at = [&c](const char* what) {
        return std::string(what) + " " + std::to_string(int(c.point.x)) + "," +
               std::to_string(int(c.point.y));
    };
    using K = Command::Kind;
    switch (c.kind) {
        case K::Touch:
            return at("touch");
        case K::Down:
            return at("down");
        case K::Move:
            return at("move");
        case K::Up:
            return at("up");
        case K::KeyBack:
            return "back";
        case K::Screenshot:
            return "shot " + c.file;
        case K::Quit:
            return "quit";
        case K::FocusNext:
            return "focus 1";
        case K::FocusPrevious:
            return "focus -1";
        case K::PressFocused:
            return "press";
        case K::PressNumber:
            return "answer " + std::to_string(int(c.point.x));
    }
    return "?";
}

// The lines are out of time order on purpose, and mix in a comment, a blank line, leading spaces,
// a tab and a CR LF ending, none of which may change the commands.
TEST(InputScript, GoodLinesBecomeCommandsInTimeOrder) {
    const char* text =
        "# a performance\n"
        "\n"
        "at 0 screenshot start.png\n"
        "at 1.5 touch 384 512   # the Play button\n"
        "  at 0.5\tdown -10 20\n"
        "at 0.6 move 30.5 1100\n"
        "at 0.7 up 30 40\r\n"
        "at 2 key back\n"
        "at 1.5 quit\n";
    platform::ScriptParse r = parse_script(text, "s.txt");
    ASSERT_TRUE(r.ok()) << r.error;
    std::vector<std::uint64_t> frames;
    std::vector<std::string> calls;
    for (const Command& c : r.commands) {
        frames.push_back(c.frame);
        calls.push_back(said(c));
    }
    // Frames are seconds times 60: 0.5 gives 30, 0.7 gives 42, 1.5 gives 90. The touch and the
    // quit share frame 90 and must keep the order they were written in, so the sort by time has to
    // be stable.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 30, 36, 42, 90, 90, 120}));
    EXPECT_EQ(calls, (std::vector<std::string>{"shot start.png", "down -10,20", "move 30,1100",
                                               "up 30,40", "touch 384,512", "quit", "back"}));
    // The touch is fifth by time but stands on the fourth line of the text. Comments and blank
    // lines count, and sorting leaves the number with its command.
    EXPECT_EQ(r.commands[4].line, 4);
    EXPECT_FALSE(r.seed);
}

TEST(InputScript, ARecordingNamesItsSeed) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> seed;
    };
    // A seed is read from a comment, even one after a command, and the first one found wins (5,
    // not 6). The first case is the largest 64-bit value, 2^64 - 1. A comment that is not exactly
    // a seed and one number in range is passed over without failing the script.
    const Case kCases[] = {
        {"# parlour input recording\n# seed 18446744073709551615\nat 0 quit\n",
         18446744073709551615ull},
        {"at 0 quit # seed 5\n# seed 6\n", 5},
        {"# seed 99999999999999999999\n", std::nullopt},  // too big for 64 bits
        {"# seed -3\n# seeds 4\n# seed 1 2\n", std::nullopt},
    };
    for (const Case& c : kCases) {
        platform::ScriptParse r = parse_script(c.text, "rec");
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.seed, c.seed) << c.text;
    }
}

TEST(InputScript, BadLinesAreRejectedWithTheirLineNumber) {
    struct Bad {
        const char* line;
        const char* says;
    };
    // Each entry pairs a line with a part of the message it must bring. Besides wrong words and
    // counts, the numbers probe the limits: 1e39 is beyond a float (about 3.4e38), nan and inf are
    // not accepted, "1s" has a letter left over, and 1.5e9 seconds is refused as a time. For keys,
    // a single digit is good but 12 is not.
    const Bad kBad[] = {
        {"touch 1 2", "expected 'at TIME COMMAND'"},
        {"at", "the time must be a number"},
        {"at soon touch 1 2", "the time must be a number"},
        {"at -1 touch 1 2", "the time must be a number"},
        {"at nan touch 1 2", "the time must be a number"},
        {"at 1.5e9 quit", "the time must be a number"},
        {"at 1", "a command must follow"},
        {"at 1 tap 1 2", "unknown command 'tap'"},
        {"at 1 touch 1", "'touch' takes two numbers"},
        {"at 1 down 1 2 3", "'down' takes two numbers"},
        {"at 1 move x 2", "'move' takes two numbers"},
        {"at 1 up 1 inf", "'up' takes two numbers"},
        {"at 1 touch 1e39 2", "'touch' takes two numbers"},
        {"at 1 key escape", "a key is back, tab, shift+tab"},
        {"at 1 key", "a key is back, tab, shift+tab"},
        {"at 1 key 12", "a key is back, tab, shift+tab"},
        {"at 1 key tab tab", "a key is back, tab, shift+tab"},
        {"at 1 screenshot", "'screenshot' takes one file name"},
        {"at 1 screenshot a b.png", "'screenshot' takes one file name"},
        {"at 1 quit now", "'quit' takes nothing more"},
        {"at 1s touch 1 2", "the time must be a number"},
    };
    for (const Bad& b : kBad) {
        SCOPED_TRACE(b.line);
        std::string text = std::string("# header\nat 0 touch 1 1\n") + b.line + "\nat 9 quit\n";
        platform::ScriptParse r = parse_script(text, "perf.txt");
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.commands.empty());  // nothing of a bad script runs
        EXPECT_NE(r.error.find("perf.txt line 3: "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(b.says), std::string::npos) << r.error;
    }
}

TEST(InputScript, AMissingFileIsAnError) {
    platform::ScriptParse r = platform::load_script("/nonexistent/perf.txt");
    EXPECT_FALSE(r.ok());
    // The path has to be in the message, so that the player can tell which file could not be read.
    EXPECT_NE(r.error.find("/nonexistent/perf.txt"), std::string::npos);
}

// A recorded line reads back as the same frame and the same point, for every frame.
TEST(InputScript, FormattedCommandsReadBackExactly) {
    // Frame 61 is 1.01666... seconds, which no finite decimal holds, so the written time must
    // round back to the same frame. The largest, 60000000000, is 1e9 seconds, which must still be
    // accepted.
    for (std::uint64_t frame : {0ull, 1ull, 59ull, 61ull, 12345ull, 10000001ull, 60000000000ull}) {
        Command c;
        c.kind = Command::Kind::Move;
        c.frame = frame;
        // Neither value is exact in binary. The comparison below is for equality, so the text must
        // carry enough digits to restore the same floats.
        c.point = {383.99f, -200.01f};
        platform::ScriptParse r = parse_script(platform::format_command(c), "rec");
        ASSERT_TRUE(r.ok()) << r.error;
        ASSERT_EQ(r.commands.size(), 1u);
        EXPECT_EQ(r.commands[0].frame, frame);
        EXPECT_EQ(r.commands[0].point, c.point);
        EXPECT_EQ(r.commands[0].kind, Command::Kind::Move);
    }
    // These kinds carry no position. Apart from the number key, the point stays at its default and
    // must come back as that default.
    for (Command::Kind k :
         {Command::Kind::KeyBack, Command::Kind::Quit, Command::Kind::FocusNext,
          Command::Kind::FocusPrevious, Command::Kind::PressFocused, Command::Kind::PressNumber}) {
        Command c;
        c.kind = k;
        c.frame = 7;
        // A number key keeps its digit in x, with y at 0.
        if (k == Command::Kind::PressNumber) c.point = {4, 0};
        platform::ScriptParse r = parse_script(platform::format_command(c), "rec");
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.commands[0].kind, k);
        EXPECT_EQ(r.commands[0].point, c.point);
    }
}

// The focus keys, each spelling a player may write, reach the target as its step or press.
TEST(InputScript, FocusKeysReachTheirTarget) {
    // All ten lines share one time, so the calls below also depend on equal frames keeping their
    // written order. Tab, right and down step forward; shift+tab, left and up step back; enter and
    // space press; a digit, 0 included, answers with itself.
    const char* text =
        "at 1 key tab\nat 1 key right\nat 1 key down\nat 1 key shift+tab\nat 1 key left\n"
        "at 1 key up\nat 1 key enter\nat 1 key space\nat 1 key 3\nat 1 key 0\n";
    platform::ScriptParse r = parse_script(text, "keys");
    ASSERT_TRUE(r.ok()) << r.error;
    std::vector<std::string> calls;
    for (const Command& c : r.commands) calls.push_back(said(c));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"focus 1", "focus 1", "focus 1", "focus -1", "focus -1",
                                        "focus -1", "press", "press", "answer 3", "answer 0"}));
}

}  // namespace

// A file is read a block at a time: lines cut by the end of a block, wherever it falls, read
// as the whole text does, and a line too long is refused with its number even when it runs
// over a block's end.
TEST(InputScript, AFileReadInBlocksParsesAsItsText) {
    // The six lines add up to 86 bytes, which does not divide the 1 MiB block used below, so each
    // block end cuts a different place. 1048576 leaves 64 over, inside "at 3 key back"; twice that
    // leaves 42, just before the last letter of "shot.png".
    const std::string kLines[] = {"at 1 touch 384 512\n",
                                  "at 2 screenshot shot.png\n",
                                  "# a comment\n",
                                  "at 3 key back\n",
                                  "\n",
                                  "at 1.5 up -1 2\n"};
    std::string text;
    // Stops at the first line end at or past 3 MiB, which gives three full block ends to cross.
    for (std::size_t i = 0; text.size() < (3u << 20); ++i) text += kLines[i % 6];
    text += "at 4 quit";  // no newline at the end
    std::string path = ::testing::TempDir() + "/parlour_blocks_script.txt";
    // Each call overwrites the same file. Binary mode keeps the bytes on disk identical to the
    // string, so lengths and block ends stay as worked out.
    auto load = [&](const std::string& t) {
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(t.data(), 1, t.size(), f);
        std::fclose(f);
        return platform::load_script(path);
    };
    // The text is parsed under the file's path as its name, so the two parses differ only in how
    // the bytes arrive.
    platform::ScriptParse whole = parse_script(text, path), read = load(text);
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.commands.size(), whole.commands.size());
    std::size_t shots = 0;
    for (std::size_t i = 0; i < whole.commands.size(); ++i) {
        Command a = whole.commands[i], b = read.commands[i];
        // The line number is compared along with the command, which would show a line counted
        // twice or missed where a block ends.
        ASSERT_EQ(platform::format_command(a) + " line " + std::to_string(a.line),
                  platform::format_command(b) + " line " + std::to_string(b.line));
        if (b.kind == Command::Kind::Screenshot) {
            ASSERT_EQ(b.file, "shot.png") << "command " << i;
            ++shots;
        }
    }
    // One command for each screenshot line, the names held in many blocks.
    std::size_t lines = 0;
    // The word occurs once in each screenshot line, "shot.png" not containing it, so the hits
    // count those lines without using the parser.
    for (std::size_t at = text.find("screenshot"); at != std::string::npos;
         at = text.find("screenshot", at + 1))
        ++lines;
    EXPECT_EQ(shots, lines);

    std::size_t block = 1u << 20;
    // Cutting 10 bytes short and then back to a newline makes the long line start just before the
    // block's end. Here 1048566 is trimmed to 1048556, so the line begins 20 bytes before 1048576
    // and its 5011 bytes run well past it.
    std::string before = text.substr(0, block - 10);
    before = before.substr(0, before.rfind('\n') + 1);
    int line = static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
    platform::ScriptParse r =
        load(before + "at 1 touch " + std::string(5000, '7') + "\nat 2 quit\n");
    EXPECT_FALSE(r.ok());
    // The length must be what is reported, ahead of any complaint about the touch lacking its
    // second number.
    EXPECT_NE(r.error.find(" line " + std::to_string(line) + ": longer than 4096 bytes"),
              std::string::npos)
        << r.error;
    std::remove(path.c_str());
}
