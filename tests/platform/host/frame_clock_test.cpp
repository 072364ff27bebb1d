// Fixed steps from real time: steps carry their remainder, and a stall makes up at most 0.1 s.
#include "platform/sdl/host/frame_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FrameClock, StepsFollowRealTimeAndAStallIsClamped) {
    struct Case {
        const char* what;
        std::vector<double> times;  // seconds after reset(0)
        std::vector<int> steps;
    };
    const double f = 1.0 / 60.0;
    // In the stall case 5 s is cut to 0.1 s, six steps, and the following interval gives just one:
    // the time cut off is not paid out later.
    const Case kCases[] = {
        {"one step per interval", {f, 2 * f, 3 * f}, {1, 1, 1}},
        {"half intervals add up", {f / 2, f, 1.5 * f, 2 * f}, {0, 1, 0, 1}},
        {"a slow frame catches up", {3 * f}, {3}},
        {"a long stall makes up 0.1 s only", {5.0, 5.0 + f}, {6, 1}},
        {"time going backwards gives nothing", {1 * f, 0.5 * f}, {1, 0}},
        {"one real second is sixty steps", std::vector<double>(1, 1.0 / 12), {5}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        platform::FrameClock clock(f, 0.1);
        clock.reset(0);
        std::vector<int> got;
        for (double t : c.times) got.push_back(clock.steps_due(t));
        EXPECT_EQ(got, c.steps);
    }
    platform::FrameClock clock(f, 0.1);
    clock.reset(0);
    int total = 0;
    // Readings come ten to a step, so the total reaches 60 only if each call carries its fraction
    // over to the next.
    for (int i = 1; i <= 600; ++i) total += clock.steps_due(i / 600.0);
    EXPECT_EQ(total, 60);
}

TEST(FrameClock, ASleepTheLoopChoseIsMadeUpWholeOnce) {
    const double f = 1.0 / 60.0;
    platform::FrameClock clock(f, 0.1);
    clock.reset(0);
    clock.allow_catch_up(2.0);
    // The extra microsecond keeps rounding from landing just short of a whole step. Asking for
    // pending steps takes none, so the next call still counts all 90 from time 0.
    EXPECT_EQ(clock.steps_pending(1.0 + 1e-6), 60) << "told, not taken";
    EXPECT_EQ(clock.steps_due(1.5 + 1e-6), 90) << "woken early by input: what has passed";
    // Five more seconds have passed, but the usual 0.1 s limit holds again.
    EXPECT_EQ(clock.steps_due(6.5), 6) << "the allowance is for one wake only";
}

TEST(FrameClock, TellsHowLongToSleep) {
    platform::FrameClock clock(0.02, 0.1);
    clock.reset(10);
    EXPECT_NEAR(clock.seconds_until_next(10.005), 0.015, 1e-9);
    // 0.025 s holds one 0.02 s step; the 0.005 s left over makes the next wait 0.015 s again.
    EXPECT_EQ(clock.steps_due(10.025), 1);
    EXPECT_NEAR(clock.seconds_until_next(10.025), 0.015, 1e-9);
    // The next step was due at 10.04, so the wait is exactly 0, not negative.
    EXPECT_EQ(clock.seconds_until_next(10.1), 0);
}

}  // namespace
