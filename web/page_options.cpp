// Query options of the page.
#include "web/page_options.h"

#include "platform/sdl/files/whole_number.h"

namespace web {

namespace {

// The first 40 characters of a value, printable, for a message.
std::string quoted(const std::string& v) {
    std::string out;
    for (char c : v.substr(0, 40)) out += (c >= 32 && c < 127) ? c : '?';
    return "'" + out + (v.size() > 40 ? "...'" : "'");
}

}  // namespace

PageOptions parse_page_options(const QueryPairs& query) {
    PageOptions o;
    bool seen_seed = false;
    bool seen_log = false;
    for (const auto& [key, value] : query) {
        // The first fault in address order is the one reported; later pairs go unread.
        if (!o.error.empty()) break;
        // Tested before the value is read, so seed=7&seed=7 is refused too, though both agree.
        if ((key == "seed" && seen_seed) || (key == "log" && seen_log)) {
            o.error = key + " is given more than once; give it once";
        } else if (key == "seed") {
            seen_seed = true;
            std::optional<std::uint64_t> seed = platform::whole_number(value);
            if (!seed)
                o.error = "seed needs " + std::string(platform::kWholeNumberWords) + ", got " +
                          quoted(value);
            else
                o.seed = seed;
        } else if (key == "log") {
            seen_log = true;
            // A bare "log" arrives with an empty value and turns the log on.
            if (value == "1" || value.empty())
                o.log = true;
            else if (value == "0")
                o.log = false;
            else
                o.error = "log is 1 or 0, got " + quoted(value);
        }
    }
    // Starts from fresh options to drop what was read before the fault: seed=7&log=2 returns the
    // error and no seed.
    if (!o.error.empty()) return PageOptions{{}, false, o.error};
    return o;
}

}  // namespace web
