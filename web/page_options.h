// The page's options, from its address's query: `seed=N` (a seeded random source, the same
// deal for the same seed) and `log=1` (the game's debug log on the browser's console). Each is
// given at most once. Other keys are the embedding site's business (shared links carry
// tracking and campaign parameters) and are left alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace web {

struct PageOptions {
    std::optional<std::uint64_t> seed;
    bool log = false;
    std::string
        error;  // the one message for a bad query (then nothing else is set); empty when good
};

// The address's query as key and value pairs, in order, already decoded (by the browser's
// URLSearchParams: "seed=%37&log" is {"seed", "7"}, {"log", ""}).
using QueryPairs = std::vector<std::pair<std::string, std::string>>;

PageOptions parse_page_options(const QueryPairs& query);

}  // namespace web
