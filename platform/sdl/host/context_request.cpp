// The rendering context a game asks for, as SDL's GL attributes.
#include "platform/sdl/host/context_request.h"

#include <SDL.h>

#include <utility>

namespace platform {

void request_context(const engine::GLContextAttrs& a) {
    const std::pair<SDL_GLattr, int> wanted[] = {
        {SDL_GL_RED_SIZE, a.red_bits},     {SDL_GL_GREEN_SIZE, a.green_bits},
        {SDL_GL_BLUE_SIZE, a.blue_bits},   {SDL_GL_ALPHA_SIZE, a.alpha_bits},
        {SDL_GL_DEPTH_SIZE, a.depth_bits}, {SDL_GL_STENCIL_SIZE, a.stencil_bits},
    };
    for (const auto& [attr, bits] : wanted)
        if (bits > 0) SDL_GL_SetAttribute(attr, bits);
}

}  // namespace platform
