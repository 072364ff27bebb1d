// glibc keeps freed blocks in its arenas (those of the image thread too); trimming returns
// every whole free page of them to the system.
#include <malloc.h>

#include "platform/sdl/drawing/free_memory.h"

namespace platform {

void give_back_free_memory() {
    malloc_trim(0);
}

}  // namespace platform
