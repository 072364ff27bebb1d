// The page's options, from its address's query: `seed=N` (a seeded random source, the same
// deal for the same seed) and `log=1` (the game's debug log on the browser's console). Each is
// given at most once. Other keys are the embedding site's business (shared links carry
// tracking and campaign parameters) and are left alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace web {

struct PageOptions {
    std::optional<std::uint64_t> seed;
    bool log = false;
    std::string
        error;  // the one message for a bad query (then nothing else is set); empty when good
};

// `query`: the address's query without its "?", e.g. "seed=7&log=1".
PageOptions parse_page_options(const std::string& query);

}  // namespace web
