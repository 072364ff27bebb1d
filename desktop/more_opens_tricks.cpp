// The window's More: how the tricks work, in the user's browser.
#include "desktop/more_opens_tricks.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/host_messages.h"

namespace desktop {

// SDL_GetBasePath hands over a buffer that must be freed with SDL_free. The path has its own copy
// of the text by then, so the free comes before the file test and covers both outcomes.
std::string tricks_page_path() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path installed =
            std::filesystem::path(base) / ".." / "share" / "doc" / "parlour" / "tricks.html";
        SDL_free(base);
        std::error_code ec;
        // With an error code the test gives false instead of throwing, so an absent or unreadable
        // page falls through to the built-in path.
        if (std::filesystem::is_regular_file(installed, ec))
            return installed.lexically_normal().string();
    }
    return PARLOUR_TRICKS_PAGE;
}

std::string file_url(const std::string& absolute_path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Bytes are taken unsigned so that c >> 4 stays within 0 to 15 for those above 127. A space
    // (0x20) becomes %20, and a two-byte UTF-8 letter C3 A9 becomes %C3%A9.
    for (unsigned char c : absolute_path) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

std::function<void(const std::string&)> more_opens_tricks(std::string page, UrlOpener open) {
    return [page = std::move(page), open = std::move(open)](const std::string& text) {
        std::fprintf(stderr, "open-URL: %s\n", text.c_str());
        if (text == parlour::kMoreGamesMessage) {
            std::error_code ec;
            std::filesystem::path absolute = std::filesystem::absolute(page, ec);
            if (ec || !std::filesystem::is_regular_file(absolute, ec)) {
                std::fprintf(stderr, "parlour: how the tricks work is missing (%s)\n",
                             page.c_str());
            } else {
                std::string url = file_url(absolute.lexically_normal().string());
                std::string why = open(url);
                if (!why.empty())
                    std::fprintf(stderr, "parlour: cannot open %s: %s\n", url.c_str(), why.c_str());
            }
        }
        std::fflush(stderr);
    };
}

UrlOpener browser_opener() {
    return [](const std::string& url) -> std::string {
        // SDL_OpenURL returns 0 on success. The error text is copied into the returned string, so
        // later SDL calls cannot change it.
        if (SDL_OpenURL(url.c_str()) == 0) return "";
        return SDL_GetError();
    };
}

}  // namespace desktop
