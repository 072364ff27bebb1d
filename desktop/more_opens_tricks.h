// The window's answer to the More buttons: every host message is printed on stderr as before
// ("open-URL: <text>"), and the more-games message also opens how the tricks work in the
// user's browser, from the installed documentation or the build tree.
#pragma once

#include <functional>
#include <string>

namespace desktop {

// Opens an address in the user's browser: "" when it did, else why it could not.
using UrlOpener = std::function<std::string(const std::string& url)>;

// The page of how the tricks work: the installed one beside the program
// (../share/doc/parlour/tricks.html), else the build tree's.
std::string tricks_page_path();

// A file's address for a browser: "file://" and the absolute path, percent-encoded.
std::string file_url(const std::string& absolute_path);

// The handler for the window's host messages: prints each, and opens `page` through `open`
// for the more-games message (a word on stderr when the page is missing or cannot be opened).
std::function<void(const std::string&)> more_opens_tricks(std::string page, UrlOpener open);

// The user's browser, through SDL_OpenURL.
UrlOpener browser_opener();

}  // namespace desktop
