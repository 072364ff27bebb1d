// Random sources for the game: the system's arc4random for ordinary play, and a seeded
// generator (splitmix64) for reproducible performances (--seed, recordings and replays).
#pragma once

#include <cstdint>
#include <cstdlib>

#include "engine/services.h"

namespace platform {

class SystemRandom : public engine::RandomSource {
  public:
    std::uint32_t next() override { return arc4random(); }
};

class SeededRandom : public engine::RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next() override {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

  private:
    std::uint64_t state_;
};

}  // namespace platform
