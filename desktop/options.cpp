// Command-line parsing: every option, its value, and a clear message for anything wrong.
#include "desktop/options.h"

#include <set>
#include <string_view>

#include "platform/sdl/files/whole_number.h"

namespace desktop {

namespace {

// Splits at the first 'x', so "600x800" gives 600 and 800. `out` is written only when both halves
// pass, and a refused size leaves it untouched.
bool parse_size(const std::string& s, platform::WindowSize& out) {
    std::size_t x = s.find('x');
    if (x == std::string::npos) return false;
    std::optional<std::uint64_t> w = platform::whole_number(std::string_view(s).substr(0, x));
    std::optional<std::uint64_t> h = platform::whole_number(std::string_view(s).substr(x + 1));
    // The range is tested on the 64-bit values, before the casts to int below could cut a huge
    // number down to a plausible one.
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return false;
    out = {static_cast<int>(*w), static_cast<int>(*h)};
    return true;
}

}  // namespace

// This text is kept by hand beside the chain of names in parse_options: an option added there
// needs its line here too.
const char* usage_text() {
    return "usage: parlour [options]\n"
           "  --help             show this text and exit\n"
           "  --version          show the version and exit\n"
           "  --assets DIR       the folder of the game's images and sounds\n"
           "  --seed N           a seeded random source (a reproducible performance)\n"
           "  --fullscreen       start in fullscreen (F11 toggles it)\n"
           "  --size WxH         the window size in points, e.g. 600x800 (headless: the\n"
           "                     screenshots' size in pixels)\n"
           "  --mute             start with the sound off (M toggles it)\n"
           "  --log              the game's debug log on stderr\n"
           "  --headless         no window and no audio: fixed 1/60 s steps, as fast as possible\n"
           "  --script FILE      play an input script (in real time in a window); the seed\n"
           "                     a recording names is used unless --seed is given\n"
           "  --record FILE      record the player's input as a script (with its seed)\n"
           "Keys: Escape or Backspace is the back key; F11 fullscreen; M mute; Tab, the arrows,\n"
           "Enter, Space and 1 to 4 play every trick without a mouse (the focus to the next or\n"
           "the previous button, press it, press the answer of that number).\n";
}

// Walks the arguments once, left to right, and stops at the first error. --help and --version only
// set their flags, so a mistake after them is still reported, as main looks at the error first.
Options parse_options(const std::vector<std::string>& args) {
    Options o;
    // Only the first message is kept. A non-empty error is also what ends the loop.
    auto fail = [&](std::string message) {
        if (o.error.empty()) o.error = std::move(message);
    };
    std::set<std::string> given;  // options with a value: each at most once
    for (std::size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inline_value;
        // Cuts at the first '=' only, so "--script=a=b" gives the name "--script" and the value
        // "a=b". A single-dash argument is never cut: "-h=1" stays whole and ends up as an unknown
        // option.
        if (name.rfind("--", 0) == 0) {
            std::size_t eq = name.find('=');
            if (eq != std::string::npos) {
                inline_value = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
        }
        auto flag = [&](bool& field) {
            // Tests that a value is present, not that it has text, so "--mute=" is refused as
            // well. Repeating a flag is harmless.
            if (inline_value) return fail(name + " takes no value");
            field = true;
        };
        auto value = [&]() -> std::optional<std::string> {
            // The name is already without its "=value" part, so "--seed 1 --seed=2" counts as
            // given twice.
            if (!given.insert(name).second) {
                fail(name + " is given twice");
                return std::nullopt;
            }
            if (inline_value) return inline_value;
            if (i + 1 >= args.size()) {
                fail(name + " needs a value");
                return std::nullopt;
            }
            // Moves the loop's own index, captured by reference, so the value is not read again as
            // an option. For "--seed 7 --mute", i goes from 0 to 1 here and the loop goes on at 2.
            return args[++i];
        };
        if (name == "--help" || name == "-h") {
            flag(o.help);
        } else if (name == "--version") {
            flag(o.version);
        } else if (name == "--fullscreen") {
            flag(o.fullscreen);
        } else if (name == "--mute") {
            flag(o.mute);
        } else if (name == "--log") {
            flag(o.log);
        } else if (name == "--headless") {
            flag(o.headless);
        } else if (name == "--assets" || name == "--script" || name == "--record") {
            std::optional<std::string> v = value();
            // No value means that fail has already stored the message, so there is nothing to add
            // before leaving the loop.
            if (!v) break;
            // An empty path can come from "--record=" or an empty argument. main passes a missing
            // record path on as an empty one, so the two could not be told apart later.
            if (v->empty()) {
                fail(name + " needs a non-empty path");
                break;
            }
            (name == "--assets" ? o.assets : name == "--script" ? o.script : o.record) = *v;
        } else if (name == "--seed") {
            std::optional<std::string> v = value();
            if (!v) break;
            std::optional<std::uint64_t> seed = platform::whole_number(*v);
            if (!seed)
                fail("--seed needs " + std::string(platform::kWholeNumberWords) + ", got '" + *v +
                     "'");
            else
                o.seed = seed;
        } else if (name == "--size") {
            std::optional<std::string> v = value();
            if (!v) break;
            platform::WindowSize s;
            if (!parse_size(*v, s))
                fail("--size needs WIDTHxHEIGHT, each 1 to 16384 (e.g. 600x800), got '" + *v + "'");
            else
                o.size = s;
        } else if (name.rfind("-", 0) == 0) {
            // Comes after every known name, since those begin with a dash too. An empty argument
            // has no dash and goes to the branch below.
            fail("unknown option '" + name + "' (see --help)");
        } else {
            fail("unexpected argument '" + name + "' (see --help)");
        }
    }
    // Rules between options wait until all are read, so their order on the command line does not
    // matter. Each one tests the error again so that an earlier message stands.
    if (o.error.empty() && o.headless && o.record)
        o.error = "--record records a player's input and needs a window, not --headless";
    if (o.error.empty() && o.headless && o.fullscreen)
        o.error = "--fullscreen needs a window, not --headless";
    // A headless picture is held whole in memory: at most 4096 x 4096 (64 MB).
    if (o.error.empty() && o.headless && o.size && (o.size->width > 4096 || o.size->height > 4096))
        o.error = "--size is at most 4096x4096 headless, got " + std::to_string(o.size->width) +
                  "x" + std::to_string(o.size->height);
    return o;
}

}  // namespace desktop
