/*
 * Checks that a throttled action runs on the first click and drops those that follow too soon.
 * Time moves by engine steps, so the gaps between clicks are exact to a step.
 */
#include "core/utils/throttle.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/time/time.h"

namespace {
void StepFor(Engine& engine, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Engine::StepSeconds + 0.5); ++i) engine.Step();
}
}  // namespace

TEST(ActionWithThrottle, DropsClicksInsideTheWindowOfTheFirst) {
    Engine engine({});
    Subject<> clicked;
    int runs = 0;
    Subscription wiring = ActionWithThrottle(clicked, [&] { ++runs; });

    clicked.Publish();
    StepFor(engine, 0.15);
    clicked.Publish();  // 150 ms later: dropped
    EXPECT_EQ(runs, 1);
    StepFor(engine, 0.1);
    // Only 100 ms after the dropped click, so a dropped click does not extend the window.
    clicked.Publish();  // 250 ms after the first: a new window
    clicked.Publish();
    EXPECT_EQ(runs, 2);

    Time::SetScale(0);  // a paused game still takes clicks
    StepFor(engine, 0.25);
    clicked.Publish();
    EXPECT_EQ(runs, 3);

    // Replacing the subscription with an empty one ends it, so the next click reaches nobody.
    wiring = Subscription();
    StepFor(engine, 0.25);
    clicked.Publish();
    EXPECT_EQ(runs, 3);
}
