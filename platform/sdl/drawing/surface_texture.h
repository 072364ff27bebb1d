// A picture's pixels made into a texture without a whole converted copy beside them: pixels of
// a format the renderer takes go up as they are; others (an opaque picture's three bytes a
// pixel) are converted a band of rows at a time into the format SDL would choose for them.
#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// A static texture of the surface's pixels, as SDL_CreateTextureFromSurface makes it (the same
// format, the same pixels); null with SDL's error set when it cannot be made.
SDL_Texture* texture_from_surface(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace platform
