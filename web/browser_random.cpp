// The browser's random source.
#include "web/browser_random.h"

#include <emscripten.h>
#include <sys/random.h>

namespace web {

std::uint32_t BrowserRandom::next() {
    // next_ starts at kBatch, so the first call already fills the batch: 64 words of 4 bytes, the
    // 256 that getentropy allows at once.
    if (next_ == kBatch) {
        if (getentropy(batch_, sizeof batch_) != 0) fallback();
        next_ = 0;
    }
    return batch_[next_++];
}

void BrowserRandom::fallback() {
    // Zero means not yet seeded, hence the | 1.
    if (state_ == 0) state_ = static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) | 1;
    for (std::uint32_t& v : batch_) {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        v = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
}

}  // namespace web
