// Query options of the page.
#include "web/page_options.h"

#include "platform/sdl/files/whole_number.h"

namespace web {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding of one key or value: "+" is a space, "%41" is "A".
std::string decode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hex_digit(s[i + 1]) >= 0 &&
                   hex_digit(s[i + 2]) >= 0) {
            out += static_cast<char>(hex_digit(s[i + 1]) * 16 + hex_digit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The first 40 characters of a value, printable, for a message.
std::string quoted(const std::string& v) {
    std::string out;
    for (char c : v.substr(0, 40)) out += (c >= 32 && c < 127) ? c : '?';
    return "'" + out + (v.size() > 40 ? "...'" : "'");
}

}  // namespace

PageOptions parse_page_options(const std::string& query) {
    PageOptions o;
    bool seen_seed = false;
    bool seen_log = false;
    std::size_t start = 0;
    while (start <= query.size() && o.error.empty()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        std::size_t eq = pair.find('=');
        std::string key = decode(pair.substr(0, eq));
        std::string value = eq == std::string::npos ? "" : decode(pair.substr(eq + 1));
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
            if (value == "1" || value.empty())
                o.log = true;
            else if (value == "0")
                o.log = false;
            else
                o.error = "log is 1 or 0, got " + quoted(value);
        }
    }
    if (!o.error.empty()) return PageOptions{{}, false, o.error};
    return o;
}

}  // namespace web
