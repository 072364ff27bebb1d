// Random sources for the game: the system's arc4random for ordinary play, and a seeded
// generator (splitmix64) for reproducible performances (--seed, recordings and replays).
#pragma once

#include <cstdint>
#include <cstdlib>

#include "engine/seeded_random.h"
#include "engine/services.h"

namespace platform {

class SystemRandom : public engine::RandomSource {
  public:
    std::uint32_t next() override { return arc4random(); }
};

using SeededRandom = engine::SeededRandom;

}  // namespace platform
