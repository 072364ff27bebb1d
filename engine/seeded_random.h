// A small deterministic random source (splitmix64): the same seed gives the same values on
// every machine, for reproducible performances, replays and robot players.
#pragma once

#include <cstdint>

#include "engine/services.h"

namespace engine {

class SeededRandom : public RandomSource {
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

}  // namespace engine
