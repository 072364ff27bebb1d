// The rendering context a game asks for, handed to SDL before its window opens.
#pragma once

#include "engine/application.h"

namespace platform {

// For a renderer that draws through OpenGL (the others have no such context). Zero bits leave
// SDL's default.
void request_context(const engine::GLContextAttrs& a);

}  // namespace platform
