/*
 * Drives timers by hand through Advance(), and once through whole engine steps, to check firing
 * order, cancelling and clocks. Each timer lives only as long as its Subscription, so the tests
 * keep the tokens in variables.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/time/time.h"

TEST(Timers, FireByDueTimeThenByOrderOfMaking) {
    Timers timers;
    std::vector<std::string> order;
    Subscription late = timers.After(0.3, [&] { order.push_back("late"); });
    Subscription tieA = timers.After(0.2, [&] { order.push_back("a"); });
    Subscription tieB = timers.After(0.2, [&] { order.push_back("b"); });
    Subscription every = timers.Every(0.1, [&] { order.push_back("tick"); });
    timers.Advance(0.35);
    // Ticks fall due at 0.1, 0.2 and 0.3. At 0.2 and 0.3 the other timers were made earlier, so
    // they go before the tick.
    EXPECT_EQ(order, (std::vector<std::string>{"tick", "a", "b", "tick", "late", "tick"}));
}

TEST(Timers, ATimerMadeWhileFiringWaitsForTheNextAdvance) {
    Timers timers;
    int fired = 0;
    Subscription inner;
    Subscription outer = timers.After(0, [&] { inner = timers.After(0, [&] { ++fired; }); });
    timers.Advance(0.1);
    EXPECT_EQ(fired, 0);
    timers.Advance(0.1);
    EXPECT_EQ(fired, 1);
}

TEST(Timers, DroppingTheTokenCancelsEvenFromInsideTheAction) {
    Timers timers;
    int fired = 0;
    Subscription repeating;
    repeating = timers.Every(0.1, [&] {
        ++fired;
        // Without this the remaining time would allow nine or so more firings.
        repeating = Subscription();
    });
    timers.Advance(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timers.Count(), 0u);
}

TEST(Engine, ScaledTimeFollowsTheTimeScaleAndTheVirtualClockTheSteps) {
    Engine engine({.seed = 7, .virtualClockStart = 1'000'000});
    Time::SetScale(4);
    int ticks = 0;
    Subscription tick = Time::Every(1, [&] { ++ticks; });
    for (int i = 0; i < 60; ++i) engine.Step();
    // Sixty steps are one real second, which a scale of 4 turns into four. The virtual clock
    // ignores the scale and gains one.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Time::UtcNow(), 1'000'001);
    engine.MoveWallClock(-10);
    EXPECT_EQ(Time::UtcNow(), 999'991);
}
