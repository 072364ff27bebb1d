// The game's side of the page bridge; the page's side is parlour-page.js.
#include "web/page_bridge.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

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

// The address's query as the browser's URLSearchParams decodes it: pair `index`'s key
// (part 0) or value (part 1). A value may hold any character, "\0" among them, so its length
// in UTF-8 is asked for on its own rather than found by its end.
EM_JS(int, js_query_pairs, (), { return [...new URLSearchParams(location.search)].length; });

EM_JS(int, js_query_part_length, (int index, int part), {
    const pair = [...new URLSearchParams(location.search)][index];
    return pair ? lengthBytesUTF8(pair[part]) : 0;
});

EM_JS(char*, js_query_part, (int index, int part), {
    const pair = [...new URLSearchParams(location.search)][index];
    const t = pair ? pair[part] : "";
    const size = lengthBytesUTF8(t) + 1;
    const out = _malloc(size);
    stringToUTF8(t, out, size);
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
EM_JS(int, js_can_draw, (), {
    const hook = globalThis.parlour && globalThis.parlour.canDraw;
    return typeof hook === "function" ? (hook() ? 1 : 0) : 1;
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

QueryPairs page_query() {
    QueryPairs pairs;
    const int n = js_query_pairs();
    for (int i = 0; i < n; ++i) {
        std::string part[2];
        for (int k = 0; k < 2; ++k) {
            const auto length = static_cast<std::size_t>(js_query_part_length(i, k));
            char* text = js_query_part(i, k);
            if (text) part[k].assign(text, length);
            std::free(text);
        }
        pairs.emplace_back(std::move(part[0]), std::move(part[1]));
    }
    return pairs;
}

void show_page_message(const std::string& text) {
    js_show_message(text.c_str());
}

bool page_can_draw() {
    return js_can_draw() != 0;
}

}  // namespace web
