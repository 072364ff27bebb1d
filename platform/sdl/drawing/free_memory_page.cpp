// A page's WebAssembly memory never shrinks: freed blocks stay in its heap for the next ones.
#include "platform/sdl/drawing/free_memory.h"

namespace platform {

void give_back_large_blocks() {}
void give_back_free_memory() {}

}  // namespace platform
