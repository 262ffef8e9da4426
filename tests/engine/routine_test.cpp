/*
 * Checks routines, coroutines that Engine::Step resumes once their wait is over. Calling one runs
 * it up to its first wait and returns a token that keeps it alive; dropping the token stops it.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/routine/routine.h"

namespace {

// A tutorial step as a script would write it: wait, point, wait for the player.
struct Tutorial {
    std::vector<std::string> said;
    bool tapped = false;
    Routine routine;

    // The body reaches the members through this, so the Tutorial must stay in place while the
    // routine runs.
    Routine Run() {
        said.push_back("hello");
        co_await Routine::Seconds(1);
        said.push_back("tap the conveyor");
        co_await Routine::Until([this] { return tapped; });
        said.push_back("well done");
        co_await Routine::NextStep();
        said.push_back("bye");
    }
};

void Steps(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.Step();
}

}  // namespace

TEST(Routine, WaitsForSecondsThenForAConditionThenForTheNextStep) {
    Engine engine({});
    Tutorial tutorial;
    tutorial.routine = tutorial.Run();
    EXPECT_EQ(tutorial.said, std::vector<std::string>{"hello"});  // runs at once up to its first wait
    Steps(engine, 59);
    EXPECT_EQ(tutorial.said.size(), 1u);
    Steps(engine, 1);  // 60 steps of 1/60 s
    EXPECT_EQ(tutorial.said.back(), "tap the conveyor");
    Steps(engine, 100);
    EXPECT_EQ(tutorial.said.size(), 2u);
    tutorial.tapped = true;
    Steps(engine, 1);
    EXPECT_EQ(tutorial.said.back(), "well done");
    EXPECT_TRUE(tutorial.routine.IsRunning());
    Steps(engine, 1);
    EXPECT_EQ(tutorial.said.back(), "bye");
    EXPECT_FALSE(tutorial.routine.IsRunning());
}

TEST(Routine, ScaledWaitsFollowTheTimeScaleAndUnscaledOnesDoNot) {
    Engine engine({});
    int scaled = 0;
    int unscaled = 0;
    // The counter comes in as a parameter and not a capture, because a coroutine keeps its
    // parameters but not the lambda's captures.
    auto count = [](int& counter, Routine::Wait wait) -> Routine {
        co_await wait;
        ++counter;
    };
    Routine a = count(scaled, Routine::Seconds(0.5));
    Routine b = count(unscaled, Routine::UnscaledSeconds(0.5));
    engine.SetTimeScale(0);
    Steps(engine, 60);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST(Routine, DroppingTheTokenStopsItEvenFromItsOwnCode) {
    Engine engine({});
    int passes = 0;
    Routine looping;
    auto loop = [&]() -> Routine {
        for (;;) {
            ++passes;
            co_await Routine::NextStep();
        }
    };
    looping = loop();
    Steps(engine, 3);
    looping = Routine();
    Steps(engine, 3);
    // One pass when the loop starts and one for each of three steps; the steps after the drop add
    // none.
    EXPECT_EQ(passes, 4);

    // A loading bar's stepping routine forgets itself, then runs its callback.
    Routine stepping;
    bool finished = false;
    auto step = [&]() -> Routine {
        co_await Routine::Seconds(0.1);
        // Drops the token of the routine that is running right now. The code still carries on to
        // its end, so finished is set.
        stepping = Routine();
        finished = true;
    };
    stepping = step();
    Steps(engine, 10);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(stepping.IsRunning());

    auto failing = []() -> Routine {
        co_await Routine::NextStep();
        throw std::runtime_error("broken script");
    };
    Routine broken = failing();
    Steps(engine, 2);
    // The engine catches the exception, counts it and ends the routine, so stepping continues.
    EXPECT_EQ(engine.ErrorCount(), 1);
    EXPECT_FALSE(broken.IsRunning());
}
