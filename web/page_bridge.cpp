// The game's side of the page bridge; the page's side is parlour-page.js.
#include "web/page_bridge.h"

#include <emscripten.h>

#include <cstdlib>

namespace web {

namespace {

// The page's side of each call, in JavaScript.
// clang-format off
EM_JS(void, js_open_url, (const char* text), {
    const t = UTF8ToString(text);
    const hook = globalThis.parlour && globalThis.parlour.openUrl;
    if (typeof hook === "function")
        hook(t);
    else
        console.log("open-URL: " + t);
});

EM_JS(void, js_log, (const char* line), { console.log(UTF8ToString(line)); });

EM_JS(void, js_game_ended, (), {
    const hook = globalThis.parlour && globalThis.parlour.gameEnded;
    if (typeof hook === "function") hook();
});

EM_JS(char*, js_query, (), {
    const q = location.search.startsWith("?") ? location.search.substring(1) : "";
    const size = lengthBytesUTF8(q) + 1;
    const out = _malloc(size);
    stringToUTF8(q, out, size);
    return out;
});

EM_JS(char*, js_title, (), {
    const t = document.title;
    const size = lengthBytesUTF8(t) + 1;
    const out = _malloc(size);
    stringToUTF8(t, out, size);
    return out;
});

EM_JS(void, js_show_message, (const char* text), {
    const hook = globalThis.parlour && globalThis.parlour.showMessage;
    const t = UTF8ToString(text);
    if (typeof hook === "function") hook(t);
    console.error(t);
});
// clang-format on

}  // namespace

void PageHostMessages::open_url(const std::string& text) {
    js_open_url(text.c_str());
}

void ConsoleLog::write(const std::string& line) {
    if (enabled_) js_log(line.c_str());
}

void tell_page_game_ended() {
    js_game_ended();
}

namespace {
std::string taken(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}
}  // namespace

std::string page_title() {
    return taken(js_title());
}

std::string page_query() {
    return taken(js_query());
}

void show_page_message(const std::string& text) {
    js_show_message(text.c_str());
}

}  // namespace web
