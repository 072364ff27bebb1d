// glibc serves a block past its mapping threshold with a mapping of its own, unmapped when freed;
// but it raises that threshold to the size of each such block freed, after which pictures come
// from its arenas, which keep freed memory (measured: a 2x window 253 MB after every screen with
// the moving threshold, 196 MB with it fixed). Trimming returns every whole free page of the
// arenas (those of the image thread too).
#include <malloc.h>

#include "platform/sdl/drawing/free_memory.h"

namespace platform {

namespace {
constexpr int kLargeBlock = 128 * 1024;  // glibc's own starting threshold
}  // namespace

void give_back_large_blocks() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void give_back_free_memory() {
    malloc_trim(0);
}

}  // namespace platform
