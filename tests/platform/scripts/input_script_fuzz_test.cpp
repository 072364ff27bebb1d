// The input script parser under random and mutated lines: it never crashes, a script it takes
// is well formed, and a script it refuses names the line at fault and keeps no commands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/scripts/input_script.h"

namespace {

using platform::Command;
using platform::parse_script;

const char* const kGoodLines[] = {
    "at 0 screenshot start.png",
    "at 1.5 touch 384 512",
    "at 2 down -10 20.25",
    "at 2.1 move 110 1200",
    "at 2.2 up 110 200   # lift",
    "at 3 key back",
    "at 4 quit",
    "# seed 42",
    "",
};

// Bytes a mutation draws from: the script's own alphabet, with the odd stranger.
const std::string kAlphabet = "at touchdownmovekeybackscreenshotquit 0123456789.-+eE#\t\r,x";

std::string mutate(std::string line, std::mt19937& rng) {
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(rng);
    };
    auto byte = [&]() -> char {
        if (pick(9) == 0) return static_cast<char>(1 + pick(254));  // now and then any byte
        return kAlphabet[pick(kAlphabet.size() - 1)];
    };
    int edits = 1 + static_cast<int>(pick(3));
    for (int e = 0; e < edits; ++e) {
        std::size_t at = line.empty() ? 0 : pick(line.size() - 1);
        switch (pick(4)) {
            case 0:  // replace a byte
                if (!line.empty()) line[at] = byte();
                break;
            case 1:  // insert a byte
                line.insert(line.begin() + static_cast<std::ptrdiff_t>(at), byte());
                break;
            case 2:  // drop a run of bytes
                if (!line.empty()) line.erase(at, 1 + pick(3));
                break;
            case 3:  // splice in a word of another good line
                line.insert(at, std::string(" ") + kGoodLines[pick(5)] + " ");
                break;
            default: {  // a word swapped for a number nobody expects
                static const char* const kOdd[] = {
                    "1e39", "-1e39", "99999999999999999999", "1e15", "nan", "-0", "0x10", "1e-400"};
                std::size_t start = line.rfind(' ', at);
                start = start == std::string::npos ? 0 : start + 1;
                std::size_t end = line.find(' ', start);
                if (end == std::string::npos) end = line.size();
                line.replace(start, end - start, kOdd[pick(std::size(kOdd) - 1)]);
                break;
            }
        }
    }
    for (char& c : line)
        if (c == '\n' || c == '\0') c = ' ';  // one line stays one line
    return line;
}

// What every parse must satisfy, good or bad.
void check_parse(const platform::ScriptParse& r, const std::string& text, int lines) {
    if (!r.ok()) {
        EXPECT_TRUE(r.commands.empty()) << text;
        EXPECT_EQ(r.error.rfind("fz line ", 0), 0u) << r.error;
        int n = std::atoi(r.error.c_str() + 8);
        EXPECT_GE(n, 1) << r.error;
        EXPECT_LE(n, lines) << r.error;
        return;
    }
    for (std::size_t i = 0; i < r.commands.size(); ++i) {
        const Command& c = r.commands[i];
        EXPECT_GE(c.seconds, 0) << text;
        EXPECT_EQ(c.frame, platform::frame_of(c.seconds)) << text;
        EXPECT_TRUE(std::isfinite(c.point.x) && std::isfinite(c.point.y)) << text;
        if (i > 0) {
            EXPECT_LE(r.commands[i - 1].frame, c.frame) << text;
        }
        // A command written back out reads in as the same frame and kind.
        platform::ScriptParse again = parse_script(platform::format_command(c), "again");
        ASSERT_TRUE(again.ok()) << again.error;
        ASSERT_EQ(again.commands.size(), 1u);
        EXPECT_EQ(again.commands[0].frame, c.frame);
        EXPECT_EQ(again.commands[0].kind, c.kind);
    }
}

TEST(InputScriptFuzz, MutatedLinesAreTakenWholeOrRefusedWithTheirLine) {
    std::mt19937 rng(20261223);
    int refused = 0, taken = 0;
    for (int round = 0; round < 4000; ++round) {
        // A good script with one mutated line in the middle (line 3).
        std::string bad = mutate(kGoodLines[rng() % std::size(kGoodLines)], rng);
        std::string text = "at 0 touch 1 1\n# between\n" + bad + "\nat 9 quit\n";
        platform::ScriptParse r = parse_script(text, "fz");
        check_parse(r, text, 5);
        if (r.ok()) {
            ++taken;
        } else {
            ++refused;
            EXPECT_EQ(r.error.rfind("fz line 3: ", 0), 0u)
                << "line 3 is the only suspect: " << r.error;
        }
    }
    EXPECT_GT(refused, 100);
    EXPECT_GT(taken, 100);
}

TEST(InputScriptFuzz, RandomBytesNeverCrashTheParser) {
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        std::size_t n = rng() % 200;
        for (std::size_t i = 0; i < n; ++i) {
            unsigned v = rng() % 300;
            text += v < 256 ? static_cast<char>(v) : kAlphabet[v % kAlphabet.size()];
            if (v % 37 == 0) text += '\n';
        }
        int lines = 1;
        for (char c : text) lines += c == '\n';
        check_parse(parse_script(text, "fz"), text, lines);
    }
}

}  // namespace
