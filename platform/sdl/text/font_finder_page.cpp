// Font lookup in a browser page, which has no fontconfig: the page's file system holds each
// family the game draws with as "/fonts/<family>.ttf" (made when the page is built), and any
// other family falls back on "/fonts/default.ttf".
#include <sys/stat.h>

#include "platform/sdl/text/font_finder.h"

namespace platform {

namespace {
bool is_file(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

void load_font_list() {}  // the page's fonts are files named by family: nothing to load

std::optional<std::string> find_font_file(const std::string& family) {
    // A family name is never a path into the file system.
    std::string own = "/fonts/" + family + ".ttf";
    if (family.find('/') == std::string::npos && is_file(own)) return own;
    if (is_file("/fonts/default.ttf")) return std::string("/fonts/default.ttf");
    return std::nullopt;
}

}  // namespace platform
