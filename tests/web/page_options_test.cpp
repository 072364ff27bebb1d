// The page's address options (decoded by the browser): seed and log, with a clear message for a
// bad or repeated value; other keys ignored.
#include "web/page_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// Feeds decoded query pairs to web::parse_page_options and checks the options it returns, by a
// table of queries and by one oversized bad value. A row passes in one of two ways: an error that
// begins with the expected text and no settings, or an empty error with the expected seed and log.
// The pairs are handed over directly, so no address is decoded here.
struct Case {
    web::QueryPairs query;  // as the browser decodes the address
    std::optional<std::uint64_t> seed;
    bool log;
    const char* error;  // the start of the message; empty when good
};

TEST(PageOptions, SeedAndLogFromTheQuery) {
    // The two rows at the top of the seed's range differ by one: 18446744073709551615 is the
    // largest 64-bit value and is accepted, the next must be refused, not wrapped to 0. The "\0"
    // row passes the length 2 to std::string; without it the text would end after the 4 and be a
    // good seed.
    const Case cases[] = {
        {{}, std::nullopt, false, ""},
        {{{"seed", "42"}}, 42, false, ""},
        {{{"log", "1"}, {"seed", "7"}}, 7, true, ""},
        {{{"seed", "18446744073709551615"}}, UINT64_MAX, false, ""},
        {{{"utm_source", "x"}, {"seed", "3"}}, 3, false, ""},  // another site's keys
        {{{"log", ""}}, std::nullopt, true, ""},
        {{{"log", "0"}}, std::nullopt, false, ""},
        {{{"seed", ""}}, std::nullopt, false, "seed needs a whole number"},
        {{{"seed", "-1"}}, std::nullopt, false, "seed needs a whole number"},
        {{{"seed", "0x10"}}, std::nullopt, false, "seed needs a whole number"},
        {{{"seed", " 5"}}, std::nullopt, false, "seed needs a whole number"},
        {{{"seed", "18446744073709551616"}}, std::nullopt, false, "seed needs a whole number"},
        {{{"seed", std::string("4\0", 2)}}, std::nullopt, false, "seed needs a whole number"},
        {{{"log", "yes"}}, std::nullopt, false, "log is 1 or 0"},
        {{{"seed", "1"}, {"seed", "1"}}, std::nullopt, false, "seed is given more than once"},
        {{{"seed", "1"}, {"log", "1"}, {"seed", "2"}},
         std::nullopt,
         false,
         "seed is given more than once"},
        {{{"log", ""}, {"log", "0"}}, std::nullopt, false, "log is given more than once"},
        {{{"seed", "5"}, {"Seed", "6"}, {"fbclid", "a"}, {"seed=7", ""}},
         5,
         false,
         ""},  // not our keys
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [k, v] : c.query) shown += k + "=" + v + "&";
        SCOPED_TRACE(shown);
        web::PageOptions o = web::parse_page_options(c.query);
        // rfind from position 0 can match at the start alone, so this is a prefix test. An empty
        // expected text matches whatever the message is, which is why good rows are checked again
        // for an empty error below.
        EXPECT_EQ(o.error.rfind(c.error, 0), 0u) << o.error;
        if (*c.error) {
            EXPECT_FALSE(o.seed) << "a bad query sets nothing";
            EXPECT_FALSE(o.log);
            continue;
        }
        EXPECT_EQ(o.error, "");
        EXPECT_EQ(o.seed, c.seed);
        EXPECT_EQ(o.log, c.log);
    }
}

TEST(PageOptions, AMessageQuotesABadValueShortAndPrintable) {
    // The value is far longer than the 120 bytes allowed below, so a message quoting it whole
    // fails, and its escape byte would reach a terminal as a colour change if it were copied raw.
    web::PageOptions o = web::parse_page_options({{"seed", std::string(500, '9') + "\x1b[31m"}});
    ASSERT_FALSE(o.error.empty());
    EXPECT_LT(o.error.size(), 120u);
    EXPECT_EQ(o.error.find('\x1b'), std::string::npos);
}

}  // namespace
