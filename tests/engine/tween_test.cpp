/*
 * Runs tweens against a plain float or scene nodes and checks their values at chosen times, their
 * callbacks and how they end. Most tests move time by hand through the fixture, with durations
 * picked so that the expected value is simple arithmetic; a few use engine steps of a sixtieth of
 * a second, where scaling of time or destruction of nodes matters. A Tween variable is the token
 * that keeps its tween running, which is why even unused ones are named.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "allocation_counter.h"
#include "engine/engine.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"

namespace {

constexpr Ease AllEases[] = {
    Ease::Linear,     Ease::InQuad,       Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
    Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart,
    Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack, Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce, Ease::InOutBounce,
};

// A float that tweens write to, and the engine that advances them by hand.
struct TweenTest : ::testing::Test {
    Engine engine{{}};
    float value = 0;
    std::function<void(float)> Set() {
        return [this](float v) { value = v; };
    }
    // Passes the same time as both scaled and unscaled, and leaves out the rest of an engine step,
    // so nodes are not updated or destroyed by it.
    void Advance(double seconds) { engine.GetTweens().Advance(seconds, seconds); }
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneAndStaysNearTheRangeBetween) {
    for (Ease ease : AllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Exact comparison on purpose: a tween has to land on its target without a rounding error.
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        for (double t = 0.05; t < 1; t += 0.05) {
            // The bounds are wider than 0 to 1 because the Back and Elastic curves overshoot.
            EXPECT_GT(Eased(ease, t), -0.5);
            EXPECT_LT(Eased(ease, t), 1.5);
        }
    }
    EXPECT_DOUBLE_EQ(Eased(Ease::OutQuad, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(Eased(Ease::InQuad, 0.5), 0.25);
    EXPECT_DOUBLE_EQ(Eased(Ease::InOutCubic, 0.5), 0.5);
    // The first half of the curve is 4t³: 4 * 0.015625 = 0.0625.
    EXPECT_DOUBLE_EQ(Eased(Ease::InOutCubic, 0.25), 0.0625);
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5), 0.765625, 1e-9);
    EXPECT_LT(Eased(Ease::InBack, 0.2), 0);  // pulls back before it goes
}

TEST_F(TweenTest, AMoveEasesOutByDefaultAndEndsExactlyOnItsTarget) {
    Node& node = engine.Root().AddChild("box");
    int completions = 0;
    Tween move = Tween::Move(node, {10, 0, 0}, 1, {.onComplete = [&] { ++completions; }});
    Advance(0.5);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 7.5f);  // quadratic out: three quarters of the way at half time
    EXPECT_TRUE(move.IsPlaying());
    // Goes to 1.1 s, past the end, so the value must be held at the target and not carried beyond
    // it.
    Advance(0.6);
    EXPECT_EQ(node.LocalPosition(), glm::vec3(10, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());
    Advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TheEngineStepAdvancesTweensAndOnlyUnscaledOnesWhileTimeStands) {
    float unscaled = 0;
    Tween scaledTween = Tween::Value(0.f, 1.f, 0.5, Set(), {.ease = Ease::Linear});
    Tween unscaledTween =
        Tween::Value(0.f, 1.f, 0.5, [&](float v) { unscaled = v; }, {.ease = Ease::Linear, .unscaled = true});
    engine.SetTimeScale(0);
    // Fifteen steps are 0.25 s, half of the unscaled tween. The scaled one has seen no time at
    // all.
    for (int i = 0; i < 15; ++i) engine.Step();
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5);
    engine.SetTimeScale(2);
    // At scale 2 the same steps count 0.5 s for the scaled tween, its full length, and give the
    // unscaled one its second 0.25 s.
    for (int i = 0; i < 15; ++i) engine.Step();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, ASequenceCarriesLeftOverTimeIntoItsNextLeg) {
    float first = 0;
    float second = 0;
    bool done = false;
    Tween sequence = Tween::Sequence({.onComplete = [&] { done = true; }});
    // Each leg rises by 10 per second, so a value divided by 10 is the time spent in that leg.
    sequence.Append(Tween::Value(0.f, 3.f, 0.3, [&](float v) { first = v; }, {.ease = Ease::Linear}));
    sequence.Append(Tween::Value(0.f, 3.f, 0.3, [&](float v) { second = v; }, {.ease = Ease::Linear}));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 0.6);

    Advance(0.25);
    EXPECT_FLOAT_EQ(first, 2.5f);
    EXPECT_EQ(second, 0);
    Advance(0.25);  // 0.5 s: the first leg ends and the second is 0.2 s in
    EXPECT_EQ(first, 3);
    EXPECT_FLOAT_EQ(second, 2);
    EXPECT_FALSE(done);
    Advance(0.25);  // 0.75 s: past the end at 0.6
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 3);
    EXPECT_TRUE(done);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequenceLegsTakeTheirStartValuesWhenTheyStartAndCallbacksRunInTimeOrder) {
    Node& icon = engine.Root().AddChild("icon");
    std::vector<std::string> calls;
    Tween sequence = Tween::Sequence();
    // The timeline is: move and scale from 0 to 0.25, a gap until 0.5, the "landing" callback
    // there, then the second move until 1. Join() starts a tween together with the one appended
    // before it. The callback inserted at 0 is added last yet runs first, since position in time
    // decides and not the order of the calls.
    sequence.Append(Tween::Move(icon, {4, 0, 0}, 0.25, {.ease = Ease::Linear}))
        .Join(Tween::Scale(icon, glm::vec3(2), 0.25))
        .AppendInterval(0.25)
        .AppendCallback([&] { calls.push_back("landing"); })
        .Append(Tween::Move(icon, {4, 8, 0}, 0.5, {.ease = Ease::Linear}))
        .InsertCallback(0, [&] { calls.push_back("start"); });

    Advance(0.125);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // Half of the first move's 0.25 s, so x is half of 4.
    EXPECT_FLOAT_EQ(icon.LocalPosition().x, 2);
    Advance(0.375);  // 0.5 s: the callback runs; the second move has not begun
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "landing"}));
    EXPECT_EQ(icon.LocalScale(), glm::vec3(2));
    Advance(0.25);  // it starts from where the first move ended
    // At 0.75 s the second move is half done. Had it read its start when it was made, x would have
    // started from 0 and not be 4 here.
    EXPECT_EQ(icon.LocalPosition(), glm::vec3(4, 4, 0));
    // Runs far past the end; the count below shows that no callback is repeated.
    Advance(1);
    EXPECT_EQ(icon.LocalPosition(), glm::vec3(4, 8, 0));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;
        float atEnd;
    };
    // At 1.5 s the second loop is half done: Restart begins again at 0, Yoyo comes back from 1,
    // Incremental adds the first loop's 1. At the end that makes 1, 0 and 2.
    for (const Case& c :
         {Case{LoopType::Restart, 0.5f, 1}, Case{LoopType::Yoyo, 0.5f, 0}, Case{LoopType::Incremental, 1.5f, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        int completions = 0;
        Tween loop =
            Tween::Value(0.f, 1.f, 1, Set(),
                         {.ease = Ease::Linear, .loops = 2, .loopType = c.type, .onComplete = [&] { ++completions; }});
        // Steps of 0.75 never stop on the loop boundary at 1 s, so the time left over has to carry
        // into the next loop. The third goes to 2.25 s, past both loops.
        Advance(0.75);
        Advance(0.75);
        EXPECT_FLOAT_EQ(value, c.atOneAndAHalf);
        EXPECT_EQ(completions, 0);
        Advance(0.75);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(completions, 1);
    }
    Tween forEver = Tween::Value(0.f, 1.f, 1, Set(), {.ease = Ease::Linear, .loops = -1, .loopType = LoopType::Yoyo});
    for (int i = 0; i < 41; ++i) Advance(0.25);  // 10.25 s: an even loop, going forwards
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(forEver.IsActive());
    // With endless loops there is no total to take a share of, so Progress() stays 0.
    EXPECT_EQ(forEver.Progress(), 0);
}

TEST_F(TweenTest, ASequenceLoopsWithItsLegsAndCallbacks) {
    struct Case {
        LoopType type;
        float atTwoAndAHalf;
        float atEnd;
        int callbacks;  // only forwards
    };
    // One loop lasts 2 s and takes the value from 0 to 2. At 2.5 s Restart is at 0.5, while Yoyo
    // is on its way back at 2 - 0.5 = 1.5. The callback sits at the end of a loop, so Restart runs
    // it three times; Yoyo plays its second loop backwards and runs it only in the first and
    // third.
    for (const Case& c : {Case{LoopType::Restart, 0.5f, 2, 3}, Case{LoopType::Yoyo, 1.5f, 2, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        int callbacks = 0;
        Tween sequence = Tween::Sequence({.loops = 3, .loopType = c.type});
        sequence.Append(Tween::Value(0.f, 1.f, 1, Set(), {.ease = Ease::Linear}))
            .Append(Tween::Value(1.f, 2.f, 1, Set(), {.ease = Ease::Linear}))
            .AppendCallback([&] { ++callbacks; });
        Advance(1.5);
        EXPECT_FLOAT_EQ(value, 1.5f);
        Advance(1);  // 2.5 s: in the second loop, half a leg from its start or from its end
        EXPECT_FLOAT_EQ(value, c.atTwoAndAHalf);
        // 6.5 s in all, beyond the three loops of 2 s.
        Advance(4);
        EXPECT_EQ(value, c.atEnd);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(TweenTest, ANestedSequencePlaysInsideItsParentAsAToastDoes) {
    Node& toast = engine.Root().AddChild("toast");
    float opacity = 0;
    auto fade = [&](float v) { opacity = v; };
    bool disposed = false;
    Tween show = Tween::Sequence({.onComplete = [&] { disposed = true; }});
    Tween fadeOut = Tween::Sequence();
    // One second of waiting and one of fading. Joined at the parent's start, this inner sequence
    // ends at 2 s just as the move does, so the parent lasts 2 s and not the sum of its parts.
    fadeOut.AppendInterval(1).Append(Tween::Value(1.f, 0.f, 1, fade, {.ease = Ease::Linear}));
    // Both fades write the same variable, but not at the same time: this one ends at 0.15 s and
    // the other starts at 1 s.
    show.Append(Tween::Value(0.f, 1.f, 0.15, fade))
        .Join(Tween::Scale(toast, glm::vec3(1.75f), 0.3))
        .Join(Tween::Move(toast, {0, 140, 0}, 2))
        .Join(std::move(fadeOut));
    EXPECT_DOUBLE_EQ(show.Duration(), 2);
    for (int i = 0; i < 90; ++i) engine.Step();  // 1.5 s
    // At 1.5 s the fade out is half done.
    EXPECT_NEAR(opacity, 0.5f, 1e-4);
    EXPECT_EQ(toast.LocalScale(), glm::vec3(1.75f));
    EXPECT_FALSE(disposed);
    // 121 steps altogether, one more than the 120 in 2 s, so the end is passed even if the summed
    // steps round low.
    for (int i = 0; i < 31; ++i) engine.Step();
    EXPECT_TRUE(disposed);
    EXPECT_EQ(opacity, 0);
    EXPECT_EQ(toast.LocalPosition(), glm::vec3(0, 140, 0));
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    struct Case {
        std::function<void(Tween&)> end;
        float value;
        int completed;
        int killed;
    };
    // Each way of ending at half time runs one callback at most. A plain Kill() leaves the value
    // and reports onKill, Kill(true) and Complete() jump to the target and report onComplete, and
    // replacing the token stops the tween without a report.
    const Case cases[] = {
        {[](Tween& t) { t.Kill(); }, 0.5f, 0, 1},
        {[](Tween& t) { t.Kill(true); }, 1, 1, 0},
        {[](Tween& t) { t.Complete(); }, 1, 1, 0},
        {[](Tween& t) { t = Tween(); }, 0.5f, 0, 0},  // dropping the token
    };
    for (const Case& c : cases) {
        int completed = 0;
        int killed = 0;
        Tween fade =
            Tween::Value(0.f, 1.f, 1, Set(),
                         {.ease = Ease::Linear, .onComplete = [&] { ++completed; }, .onKill = [&] { ++killed; }});
        Advance(0.5);
        c.end(fade);
        // A tween that still played would reach 1 in this time, so a value of 0.5 proves that it
        // stopped.
        Advance(1);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(killed, c.killed);
        EXPECT_FALSE(fade.IsActive());
        fade.Kill();  // nothing more happens to an ended tween
        fade.Complete();
        EXPECT_EQ(completed + killed, c.completed + c.killed);
    }
    // Ended tweens must not stay in the list, including the one whose token was dropped.
    EXPECT_EQ(engine.GetTweens().Count(), 0u);
}

TEST_F(TweenTest, ATweenWhoseNodeIsDestroyedOrPooledDiesSilently) {
    Node& doomed = engine.Root().AddChild("doomed");
    bool called = false;
    Tween move =
        Tween::Move(doomed, {5, 0, 0}, 1, {.onComplete = [&] { called = true; }, .onKill = [&] { called = true; }});
    // A sequence that animates the doomed node and another one goes on without the first.
    Node& survivor = engine.Root().AddChild("survivor");
    Tween sequence = Tween::Sequence();
    // The scale runs twice as long as the jump, so the sequence still has work left when the
    // jump's node is gone.
    sequence.Append(Tween::Jump(doomed, {0, 0, 5}, 1, 1, 0.5)).Join(Tween::Scale(survivor, glm::vec3(3), 1));
    engine.Step();
    doomed.Destroy();
    engine.Step();  // destroyed at the end of this step
    for (int i = 0; i < 60; ++i) engine.Step();
    EXPECT_FALSE(move.IsActive());
    // Both callbacks set the same flag, so false means that neither ran.
    EXPECT_FALSE(called);
    EXPECT_EQ(survivor.LocalScale(), glm::vec3(3));

    struct Box : Poolable {};
    Pool<Box> boxes([&]() -> Box& { return engine.Root().AddChild("box").Add<Box>(); }, 1);
    Box& box = boxes.Spawn();
    Tween jump = Tween::Jump(box.GetNode(), {0, 0, 5}, 1, 1, 1);
    engine.Step();
    // The node lives on in the pool, so its tween has to end for a reason other than destruction.
    // The position is read right after the return and must not change in the next step.
    box.ReturnToPool();
    const glm::vec3 returnedAt = box.GetNode().WorldPosition();
    engine.Step();
    EXPECT_FALSE(jump.IsActive());
    EXPECT_EQ(box.GetNode().WorldPosition(), returnedAt);
}

TEST_F(TweenTest, NodeTweensEndOnTheirTargetsAndAJumpArcsOnTheWay) {
    Node& parent = engine.Root().AddChild("parent");
    // The offset tells world from local space: the jump's target of x = 100 is a world position,
    // which the node already has in x, so it travels only along z.
    parent.SetLocalPosition({100, 0, 0});
    Node& node = parent.AddChild("node");
    Tween jump = Tween::Jump(node, {100, 0, 10}, 2, 2, 1, {.ease = Ease::Linear});
    Tween turn = Tween::Rotate(node, glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)), 1);
    Node& wheel = parent.AddChild("wheel");
    // One whole turn every 0.1 s, added up loop after loop, which makes ten turns in the first
    // second.
    Tween spin = Tween::Spin(wheel, {1, 0, 0}, glm::two_pi<float>(), 0.1f,
                             {.ease = Ease::Linear, .loops = -1, .loopType = LoopType::Incremental});
    Advance(0.25);  // the top of the first of two arcs
    // Two arcs in 1 s last 0.5 s each, so 0.25 s is the height of the first, and a quarter of the
    // way along z.
    EXPECT_NEAR(node.WorldPosition().y, 2, 1e-5);
    EXPECT_NEAR(node.WorldPosition().z, 2.5, 1e-5);
    Advance(0.25);
    EXPECT_NEAR(node.WorldPosition().y, 0, 1e-5);  // touching down between them
    Advance(0.5);
    EXPECT_EQ(node.WorldPosition(), glm::vec3(100, 0, 10));
    EXPECT_NEAR(node.Forward().x, 1, 1e-5);   // a quarter turn right
    EXPECT_NEAR(wheel.Forward().z, 1, 1e-4);  // back round after ten whole turns
    Advance(0.025);
    EXPECT_NEAR(wheel.Forward().y, -1, 1e-4);  // a quarter turn about x tips forward down
    // Ends tweens by their node; the token held here must notice it, and an endless spin would not
    // stop by itself.
    Tween::KillAllOn(wheel);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, ADelayedTweenTakesItsStartWhenTheDelayEnds) {
    Node& node = engine.Root().AddChild("node");
    Tween move = Tween::Move(node, {10, 0, 0}, 1, {.ease = Ease::Linear, .delay = 0.5});
    Advance(0.25);
    // Moved during the delay. The tween must then run from 6 to 10, so half of its second gives 8
    // and not 5.
    node.SetLocalPosition({6, 0, 0});
    Advance(0.25);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 6);
    Advance(0.5);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 8);
    // Elapsed() leaves the delay out: 1 s has passed, 0.5 s of it moving.
    EXPECT_DOUBLE_EQ(move.Elapsed(), 0.5);
}

TEST_F(TweenTest, PauseHoldsATweenAndASpeedChangeRetimesTheRest) {
    Tween line = Tween::Value(0.f, 10.f, 10, Set(), {.ease = Ease::Linear});
    Advance(5);
    line.Pause();
    EXPECT_FALSE(line.IsPlaying());
    // Time that passes during a pause is lost to the tween and is not made up after Play().
    Advance(3);
    EXPECT_FLOAT_EQ(value, 5);
    line.Play();
    EXPECT_DOUBLE_EQ(line.Progress(), 0.5);

    // Halfway along a 10 s line whose time drops to 5 s: 2.5 s more.
    line.Retime(line.Duration() * 0.5 * (1 - line.Progress()));
    Advance(1.25);
    EXPECT_FLOAT_EQ(value, 7.5f);
    Advance(1.25);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(line.IsActive());

    Tween doubled = Tween::Value(0.f, 1.f, 1, Set(), {.ease = Ease::Linear, .timeScale = 2});
    // A timeScale of 2 makes 0.25 s count as 0.5 s.
    Advance(0.25);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, CallbacksMayDropOrStartTweensWhileTheyRun) {
    Tween chain;
    // The action drops its own tween's token and then still uses its captures, so they must
    // outlive the token until the call returns.
    Tween first = Tween::Delay(0.1, {.onComplete = [&] {
                                   first = Tween();  // the token of the tween that is completing
                                   chain = Tween::Value(0.f, 1.f, 0.1, Set(), {.ease = Ease::Linear});
                               }});
    // The delay leaves 0.1 s over, which would be enough to finish the new tween if it were passed
    // on.
    Advance(0.2);
    EXPECT_EQ(value, 0);  // a tween made while advancing starts at the next advance
    Advance(0.05);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Shows that the calls above ran without the engine logging an error.
    EXPECT_EQ(engine.ErrorCount(), 0);
}

TEST_F(TweenTest, ARestartedValueTweenRunsAgainFromItsNewStartWithoutMakingANewOne) {
    Tween tween = Tween::Value<float>(0, 10, 1, Set(), {.ease = Ease::Linear});
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 5);
    // Read just before the restart and compared just after it, so that only the allocations of
    // Restart() can change the count.
    const std::size_t before = AllocationCount();
    // The current value, 5, becomes the start, so the curve goes on without a jump; the duration
    // of 1 s begins anew.
    EXPECT_TRUE(tween.Restart<float>(value, 20));
    EXPECT_EQ(AllocationCount(), before);
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 12.5f);  // halfway from 5 to 20: the whole second again
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_FALSE(tween.Restart<float>(0, 1)) << "an ended tween is made anew";
    Tween move = Tween::Move(engine.Root().AddChild("box"), {1, 0, 0}, 1);
    EXPECT_FALSE(move.Restart<float>(0, 1)) << "nor is a move a value tween";
}
