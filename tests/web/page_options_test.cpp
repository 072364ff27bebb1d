// The page's address options: seed and log, with a clear message for a bad or repeated value;
// other keys ignored.
#include "web/page_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

struct Case {
    const char* query;
    std::optional<std::uint64_t> seed;
    bool log;
    const char* error;  // the start of the message; empty when good
};

TEST(PageOptions, SeedAndLogFromTheQuery) {
    const Case cases[] = {
        {"", std::nullopt, false, ""},
        {"seed=42", 42, false, ""},
        {"log=1&seed=7", 7, true, ""},
        {"seed=18446744073709551615", UINT64_MAX, false, ""},
        {"utm_source=x&&seed=%33", 3, false, ""},  // another site's keys; an encoded digit
        {"log", std::nullopt, true, ""},
        {"log=0", std::nullopt, false, ""},
        {"seed=", std::nullopt, false, "seed needs a whole number"},
        {"seed=-1", std::nullopt, false, "seed needs a whole number"},
        {"seed=0x10", std::nullopt, false, "seed needs a whole number"},
        {"seed=18446744073709551616", std::nullopt, false, "seed needs a whole number"},
        {"seed=4%00", std::nullopt, false, "seed needs a whole number"},
        {"log=yes", std::nullopt, false, "log is 1 or 0"},
        {"seed=1&seed=1", std::nullopt, false, "seed is given more than once"},
        {"seed=1&log=1&seed=2", std::nullopt, false, "seed is given more than once"},
        {"log&log=0", std::nullopt, false, "log is given more than once"},
        {"s%65ed=4&seed=5", std::nullopt, false, "seed is given more than once"},  // encoded key
        {"seed=5&Seed=6&fbclid=a&gclid=b&seed%3D7", 5, false, ""},                 // not our keys
        {"seed=5&ref=%ZZ%", 5, false, ""},  // a broken encoding in someone else's value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        web::PageOptions o = web::parse_page_options(c.query);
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
    std::string bad = "seed=" + std::string(500, '9') + "%1b[31m";
    web::PageOptions o = web::parse_page_options(bad);
    ASSERT_FALSE(o.error.empty());
    EXPECT_LT(o.error.size(), 120u);
    EXPECT_EQ(o.error.find('\x1b'), std::string::npos);
}

}  // namespace
