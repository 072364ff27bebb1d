// The game's side of the page's sound button; the page's side is parlour-page.js.
#include "web/page_sound.h"

#include <SDL_mixer.h>
#include <emscripten.h>

#include "platform/sdl/host/window_loop.h"

namespace web {

namespace {

platform::WindowLoop* loop = nullptr;

// clang-format off
EM_JS(int, js_starts_muted, (), {
    const hook = globalThis.parlour && globalThis.parlour.startsMuted;
    return typeof hook === "function" && hook() ? 1 : 0;
});

EM_JS(void, js_muted_changed, (int muted), {
    const hook = globalThis.parlour && globalThis.parlour.mutedChanged;
    if (typeof hook === "function") hook(!!muted);
});
// clang-format on

}  // namespace

bool page_starts_muted() {
    return js_starts_muted() != 0;
}

void connect_page_sound(platform::WindowLoop& l) {
    loop = &l;
    l.on_muted([](bool muted) { js_muted_changed(muted ? 1 : 0); });
    js_muted_changed(l.muted() ? 1 : 0);
}

}  // namespace web

// Called by the page's script.
extern "C" {

// The page's sound button: 1 silences music and effects, 0 brings them back.
EMSCRIPTEN_KEEPALIVE void parlour_set_muted(int muted) {
    if (web::loop) web::loop->set_muted(muted != 0);
}

// SDL_mixer's own master volume (0..128), or -1 while no audio device is open; for the page's
// tests.
EMSCRIPTEN_KEEPALIVE int parlour_mixer_volume() {
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) return -1;
    return Mix_MasterVolume(-1);
}
}
