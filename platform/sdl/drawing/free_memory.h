// Memory freed by the program (textures and pixels let go) handed back to the system, where
// the allocator would keep freed memory for later use: the process's resident memory follows
// what it holds. Where the host cannot shrink its memory (a browser page), nothing.
#pragma once

namespace platform {

// From now on every large block (a picture's pixels, a texture's) is memory of its own from the
// system, handed back the moment it is freed. Process-wide; calling it again changes nothing.
void give_back_large_blocks();
// Hands back what is free now.
void give_back_free_memory();

}  // namespace platform
