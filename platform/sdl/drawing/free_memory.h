// Memory freed by the program (textures and pixels let go) handed back to the system, where
// the allocator keeps freed memory for later use: the process's resident memory follows what it
// holds. Where the host cannot shrink its memory (a browser page), nothing.
#pragma once

namespace platform {

void give_back_free_memory();

}  // namespace platform
