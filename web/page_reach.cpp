// The game's side of the page's reach layer; the page's side is parlour-reach.js.
#include "web/page_reach.h"

#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/reach_telling.h"
#include "engine/application.h"
#include "platform/sdl/host/window_loop.h"
#include "web/browser_loop.h"

namespace web {

namespace {

platform::WindowLoop* loop = nullptr;
// What the page was last told (none before the first frame), so the text is made only on a
// change.
std::optional<std::pair<engine::TouchTargets, parlour::ReachTelling>> told;
bool pressed = false;  // a press is waiting for its frame: the page's list may be stale

// clang-format off
EM_JS(void, js_reach_changed, (const char* json), {
    const hook = globalThis.parlour && globalThis.parlour.reachChanged;
    if (typeof hook === "function") hook(UTF8ToString(json));
});
// clang-format on

void put_string(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x",
                          static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += esc;
        } else {
            out += c;
        }
    }
    out += '"';
}

void put_number(std::string& out, float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    out += text;
}

std::string json_of(const engine::TouchTargets& targets, const parlour::ReachTelling& telling) {
    std::string out = "{\"targets\":[";
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const engine::TouchTarget& t = targets[i];
        if (i) out += ',';
        out += "{\"words\":";
        put_string(out, t.words);
        out += ",\"number\":" + std::to_string(t.number) + ",\"box\":[";
        put_number(out, t.box.x);
        out += ',';
        put_number(out, t.box.y);
        out += ',';
        put_number(out, t.box.width);
        out += ',';
        put_number(out, t.box.height);
        out += "]}";
    }
    out += "],\"instruction\":";
    put_string(out, telling.instruction);
    out += ",\"cards\":[";
    for (std::size_t g = 0; g < telling.cards.size(); ++g) {
        const parlour::ReachCards& cards = telling.cards[g];
        if (g) out += ',';
        out += "{\"label\":";
        put_string(out, cards.label);
        out += cards.reveal ? ",\"reveal\":true" : ",\"reveal\":false";
        out += ",\"names\":[";
        for (std::size_t n = 0; n < cards.names.size(); ++n) {
            if (n) out += ',';
            put_string(out, cards.names[n]);
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

}  // namespace

void connect_page_reach(platform::WindowLoop& l) {
    loop = &l;
}

void tell_page_reach() {
    pressed = false;
    engine::Director& director = engine::Application::instance()->director();
    const engine::Scene* scene = director.running_scene();
    engine::TouchTargets targets = director.live_touch_targets();
    parlour::ReachTelling telling = scene ? parlour::telling_of(*scene) : parlour::ReachTelling{};
    if (told && told->first == targets && told->second == telling) return;
    js_reach_changed(json_of(targets, telling).c_str());
    told.emplace(std::move(targets), std::move(telling));
}

}  // namespace web

// Called by the page's script.
extern "C" {

// The page's button of target `index` (in the list the page was last told) was pressed: the
// tap at the target's centre, at the next frame. Until that frame has run, the page's list may
// be out of date and a further press takes nothing.
EMSCRIPTEN_KEEPALIVE void parlour_reach_press(int index) {
    if (!web::loop || web::pressed || index < 0) return;
    web::pressed = true;
    web::loop->press_target(static_cast<std::size_t>(index));
    web::wake_browser_loop();
}

// The page's button of target `index` has the keyboard's focus (-1: none has): the game's
// focus ring shows on it.
EMSCRIPTEN_KEEPALIVE void parlour_reach_focus(int index) {
    if (!web::loop) return;
    web::loop->show_focus_ring(index < 0 ? -1 : index);
    web::wake_browser_loop();
}
}
