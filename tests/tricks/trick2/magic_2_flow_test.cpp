// The flow of a trick 2 performance: every state against every event, accepted or refused,
// with the effects and the next state, and the guard flags each accepted press sets for good.
#include "tricks/trick2/magic_2_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parlour {
namespace {

using Ev = Magic_2_Event;
using Fx = Magic_2_Effect;
using St = Magic_2_State;

// Joins the effect names in order, separated by ", ", so that two lists compare equal only if they
// name the same effects in the same order, and a failure prints words. An empty list becomes
// "(none)", which is what a refused event gives on both sides of the comparison.
std::string describe(const Magic_2_Effects& effects) {
    std::string out;
    for (Fx e : effects) out += std::string(out.empty() ? "" : ", ") + Magic_2_Flow::name(e);
    return out.empty() ? "(none)" : out;
}

// A flow brought to the state the way a performance gets there.
Magic_2_Flow reach(St state) {
    Magic_2_Flow flow;
    // Each event is the one that moves the flow on from the state before it: intro, first_text,
    // card_display, second_text, reveal. The order therefore matters, since an event sent too
    // early is refused and leaves the state alone.
    const Ev path[] = {Ev::play_pressed, Ev::continue_pressed, Ev::display_time_up,
                       Ev::continue_pressed, Ev::play_again_pressed};
    // The end state is reached by the short way, one menu press from the intro, so no step of the
    // performance is taken first.
    if (state == St::left) {
        flow.handle(Ev::menu_pressed);
        return flow;
    }
    for (Ev e : path) {
        // The state is checked before each event, so reach(intro) sends nothing and
        // reach(card_display) sends two events. For reveal the loop stops before Play again, which
        // would leave the trick.
        if (flow.state() == state) break;
        flow.handle(e);
    }
    return flow;
}

// Six states times six events give 36 rows, each run on a fresh flow so that no row depends on
// another. The table is written by hand: a new state or event needs its own rows here.
TEST(Magic2Flow, EveryStateAgainstEveryEvent) {
    const Magic_2_Effects none;
    // The sound comes before the screen change, and the order counts because the lists are
    // compared as text.
    const Magic_2_Effects menu = {Fx::play_button_sound, Fx::replace_with_level_screen};
    const Magic_2_Effects back = {Fx::replace_with_main_screen};
    struct Row {
        St from;
        Ev event;
        Magic_2_Effects effects;
        St to;
    };
    // A refused event is a row with no effects whose end state equals its start state.
    const Row rows[] = {
        {St::intro, Ev::play_pressed, {Fx::play_button_sound, Fx::open_first_text}, St::first_text},
        {St::intro, Ev::continue_pressed, none, St::intro},
        {St::intro, Ev::display_time_up, none, St::intro},
        {St::intro, Ev::play_again_pressed, none, St::intro},
        {St::intro, Ev::menu_pressed, menu, St::left},
        {St::intro, Ev::back_key_released, back, St::left},

        {St::first_text, Ev::play_pressed, none, St::first_text},
        {St::first_text,
         Ev::continue_pressed,
         {Fx::play_button_sound, Fx::open_card_display},
         St::card_display},
        {St::first_text, Ev::display_time_up, none, St::first_text},
        {St::first_text, Ev::play_again_pressed, none, St::first_text},
        {St::first_text, Ev::menu_pressed, menu, St::left},
        {St::first_text, Ev::back_key_released, back, St::left},

        {St::card_display, Ev::play_pressed, none, St::card_display},
        {St::card_display, Ev::continue_pressed, none, St::card_display},
        {St::card_display,
         Ev::display_time_up,
         {Fx::write_done, Fx::open_second_text},
         St::second_text},
        {St::card_display, Ev::play_again_pressed, none, St::card_display},
        {St::card_display, Ev::menu_pressed, menu, St::left},
        {St::card_display, Ev::back_key_released, back, St::left},

        {St::second_text, Ev::play_pressed, none, St::second_text},
        {St::second_text,
         Ev::continue_pressed,
         {Fx::play_button_sound, Fx::open_reveal},
         St::reveal},
        {St::second_text, Ev::display_time_up, none, St::second_text},
        {St::second_text, Ev::play_again_pressed, none, St::second_text},
        {St::second_text, Ev::menu_pressed, menu, St::left},
        {St::second_text, Ev::back_key_released, back, St::left},

        {St::reveal, Ev::play_pressed, none, St::reveal},
        {St::reveal, Ev::continue_pressed, none, St::reveal},
        {St::reveal, Ev::display_time_up, none, St::reveal},
        {St::reveal,
         Ev::play_again_pressed,
         {Fx::play_button_sound, Fx::replace_with_trick_2},
         St::left},
        {St::reveal, Ev::menu_pressed, menu, St::left},
        {St::reveal, Ev::back_key_released, back, St::left},

        // Leaving: the replacement is pending. Steps are over; the menu and the keys still ask
        // (with several layers open each asks, and the last request of a frame wins).
        {St::left, Ev::play_pressed, none, St::left},
        {St::left, Ev::continue_pressed, none, St::left},
        {St::left, Ev::display_time_up, none, St::left},
        {St::left, Ev::play_again_pressed, none, St::left},
        {St::left, Ev::menu_pressed, menu, St::left},
        {St::left, Ev::back_key_released, back, St::left},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(Magic_2_Flow::name(row.from)) + " + " +
                     Magic_2_Flow::name(row.event));
        Magic_2_Flow flow = reach(row.from);
        // Stops the whole test if the start state was not reached, because the checks below would
        // then be about another state.
        ASSERT_EQ(flow.state(), row.from);
        // This check also sends the event, so the state check must come after it.
        EXPECT_EQ(describe(flow.handle(row.event)), describe(row.effects));
        EXPECT_EQ(flow.state(), row.to);
    }
}

// One flow is carried through the whole test, so each expectation builds on the events before it.
TEST(Magic2Flow, GuardFlagsAreSetByTheirPressAndNeverCleared) {
    struct Flags {
        bool play, continue_1, continue_2, play_again;
        bool operator==(const Flags&) const = default;
    };
    auto flags = [](const Magic_2_Flow& f) {
        return Flags{f.play_used(), f.continue_used(1), f.continue_used(2), f.play_again_used()};
    };
    Magic_2_Flow flow;
    EXPECT_EQ(flags(flow), (Flags{false, false, false, false}));
    flow.handle(Ev::play_pressed);
    EXPECT_EQ(flags(flow), (Flags{true, false, false, false}));
    flow.handle(Ev::continue_pressed);
    EXPECT_EQ(flags(flow), (Flags{true, true, false, false}));
    // The end of the display time is no press, so it moves the flow on without setting a flag.
    flow.handle(Ev::display_time_up);
    EXPECT_EQ(flags(flow), (Flags{true, true, false, false}));
    // The same event as the first Continue now sets the second flag, because the flow stands at
    // second_text.
    flow.handle(Ev::continue_pressed);
    EXPECT_EQ(flags(flow), (Flags{true, true, true, false}));
    flow.handle(Ev::play_again_pressed);
    EXPECT_EQ(flags(flow), (Flags{true, true, true, true}));
    flow.handle(Ev::back_key_released);
    EXPECT_EQ(flags(flow), (Flags{true, true, true, true}));
    // Only 1 and 2 number a Continue button; other numbers answer false even now, when both flags
    // are set.
    EXPECT_FALSE(flow.continue_used(0));
    EXPECT_FALSE(flow.continue_used(3));
}

// A layer shown on its own runs on a flow that starts at its step, with the earlier buttons
// already used, exactly as if the performance had got there.
TEST(Magic2Flow, AFlowStartedAtAStepMatchesOneThatGotThere) {
    // The left state is not in the list, as it is no step that a layer could start from.
    for (St s : {St::intro, St::first_text, St::card_display, St::second_text, St::reveal}) {
        SCOPED_TRACE(Magic_2_Flow::name(s));
        const Magic_2_Flow started(s);
        const Magic_2_Flow reached = reach(s);
        EXPECT_EQ(started.state(), s);
        EXPECT_EQ(started.play_used(), reached.play_used());
        EXPECT_EQ(started.continue_used(1), reached.continue_used(1));
        EXPECT_EQ(started.continue_used(2), reached.continue_used(2));
        EXPECT_EQ(started.play_again_used(), reached.play_again_used());
    }
}

}  // namespace
}  // namespace parlour
