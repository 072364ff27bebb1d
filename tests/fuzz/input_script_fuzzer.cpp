// The input script parser under libFuzzer, with inputs of any length and any bytes. A script
// it takes is well formed (times in order, each command written back reads in as itself); a
// script it refuses keeps no commands and names one line that exists, in a short message
// with no raw control bytes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/sdl/scripts/input_script.h"

namespace {

[[noreturn]] void broken(const std::string& what, const std::string& error) {
    std::fprintf(stderr, "input script fuzzer: %s\n%s\n", what.c_str(), error.c_str());
    std::abort();
}

// Far more than the longest message: 80 quoted characters, each at most four once escaped.
constexpr std::size_t kMaxMessage = 600;

void check_refusal(const platform::ScriptParse& r, std::string_view text) {
    if (!r.commands.empty()) broken("a refused script kept commands", r.error);
    if (r.error.rfind("fz line ", 0) != 0) broken("the message names no line", r.error);
    long n = std::strtol(r.error.c_str() + 8, nullptr, 10);
    long lines = 1;
    for (char c : text) lines += c == '\n';
    if (n < 1 || n > lines) broken("the message names a line that is not there", r.error);
    if (r.error.size() > kMaxMessage) broken("the message is too long", r.error.substr(0, 200));
    for (unsigned char c : r.error)
        if (c < 0x20 || c == 0x7F) broken("a raw control byte in the message", r.error);
}

void check_script(const platform::ScriptParse& r) {
    for (std::size_t i = 0; i < r.commands.size(); ++i) {
        const platform::Command& c = r.commands[i];
        if (!(c.seconds >= 0) || c.frame != platform::frame_of(c.seconds))
            broken("a command's time and frame disagree", platform::format_command(c));
        if (!std::isfinite(c.point.x) || !std::isfinite(c.point.y))
            broken("a point that is not finite", platform::format_command(c));
        if (i > 0 && r.commands[i - 1].frame > c.frame)
            broken("commands out of time order", platform::format_command(c));
        platform::ScriptParse again = platform::parse_script(platform::format_command(c), "again");
        if (!again.ok() || again.commands.size() != 1 || again.commands[0].frame != c.frame ||
            again.commands[0].kind != c.kind)
            broken("a command written back does not read as itself",
                   platform::format_command(c) + "\n" + again.error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::ScriptParse r = platform::parse_script(text, "fz");
    if (r.ok())
        check_script(r);
    else
        check_refusal(r, text);
    return 0;
}
