// The browser's own random source (crypto.getRandomValues, through getentropy) for ordinary
// play; a page address with seed=N uses the seeded generator instead.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/services.h"

namespace web {

class BrowserRandom : public engine::RandomSource {
  public:
    std::uint32_t next() override;

  private:
    static constexpr int kBatch = 64;
    // getentropy cannot fail in a browser with Web Crypto; without it, a splitmix64 stream
    // seeded from the clock keeps the deal moving rather than stuck.
    void fallback();
    std::uint32_t batch_[kBatch] = {};
    int next_ = kBatch;
    std::uint64_t state_ = 0;
};

}  // namespace web
