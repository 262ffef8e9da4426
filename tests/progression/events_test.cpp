/*
 * Follows street visitors from arrival to departure, with fakes in place of the figures in the
 * scene. The controller asks FakeVisitors for a visitor and hands over callbacks in the request;
 * the tests call these themselves to play the arrival, the tap and the check point, then look at
 * reputation, screens, tutorials and the timer for the next visitor. A visit ends when the test
 * calls the stored `gone`, upon which the controller releases the visitor. The last test checks
 * the effects made from each template, without a fixture.
 */
#include <gtest/gtest.h>

#include "progression/events/events_controller.h"
#include "progression_fixture.h"

namespace {

struct FakeVisitor : IEventVisitor {
    EventVisitorRequest request;
    // Points at the counter in FakeVisitors, which therefore has to outlive the visitors.
    int* released;
    bool leaving = false;
    std::function<void()> gone;
    FakeVisitor(EventVisitorRequest r, int* count) : request(std::move(r)), released(count) {}
    ~FakeVisitor() override { ++*released; }
    EventId ConnectedEventId() const override { return request.connectedEventId; }
    void SetWarningVisible(bool) override {}
    // Keeps the callback instead of calling it, so a test can look at the state while the visitor
    // is still walking off.
    void GoAway(int, const Sprite*, std::function<void()> done) override {
        leaving = true;
        gone = std::move(done);
    }
    ICameraFocusTarget* FocusTarget() override { return nullptr; }
};

struct FakeVisitors : IEventVisitors {
    // Borrowed pointers: the controller owns the visitors, and an entry stays here after its
    // visitor has been released.
    std::vector<FakeVisitor*> created;
    int released = 0;
    int PointsCount() const override { return 2; }
    std::unique_ptr<IEventVisitor> Create(EventVisitorRequest request) override {
        auto visitor = std::make_unique<FakeVisitor>(std::move(request), &released);
        created.push_back(visitor.get());
        return visitor;
    }
};

struct EventsFixture : ProgressionWorld {
    // Declared before the controller and so destroyed after it, because visitors still held by the
    // controller count their release here.
    FakeVisitors visitors;
    EventsController controller{{events, false, effects, visitors, tutorials, sprites, cameras, income, wallet, screens,
                                 screens.showing, actions, levels, reputation}};

    explicit EventsFixture(bool pastTutorials = true) {
        // Comes before Initialize, so the controller starts out with the openings already behind
        // the player.
        if (pastTutorials) tutorials.FinishUnfinishedFirstTutorials();
        controller.Initialize();
    }
    ~EventsFixture() { controller.Dispose(); }
    // The latest visitor. There must have been one and he must not be released yet, so tests do
    // not call this after `gone` has run.
    FakeVisitor& Visitor() { return *visitors.created.back(); }
};

}  // namespace

TEST(EventsController, AVisitorArrivesAndHisAnswerMovesReputationStartsTheBonusAndSendsHimAway) {
    EventsFixture world;
    world.controller.Activate();
    ASSERT_EQ(world.visitors.created.size(), 1u);
    const EventId id = world.Visitor().request.connectedEventId;
    ASSERT_NE(id, EventId::None);
    world.Visitor().request.onArrived();
    EXPECT_EQ(world.events.GetRequestedEvent(), id);

    world.Visitor().request.onTap();
    ASSERT_EQ(world.screens.Shown(), std::vector{ScreenName::EventPopup});

    const int reputation = world.reputation.ReputationLevel().Value();
    // Answers straight in the data, as the popup is a recorded request without buttons. The
    // controller has to react to the change.
    world.events.FinishAnswerRequestEvent(id, EventResult::Bribe);
    EXPECT_EQ(world.reputation.ReputationLevel().Value(), reputation + 1);
    EXPECT_TRUE(world.Visitor().leaving);
    EXPECT_EQ(world.actions.GetCompletedEventsCount(), BigAmount(1));

    // The timer for the next visitor waits until the one leaving is gone.
    EXPECT_FALSE(world.controller.HasTimer());
    world.Visitor().gone();
    EXPECT_EQ(world.visitors.released, 1);
    EXPECT_TRUE(world.controller.HasTimer());
}

TEST(EventsController, AnUnansweredRequestRunsOutAsNegative) {
    EventsFixture world;
    world.controller.Activate();
    world.Visitor().request.onArrived();
    const int reputation = world.reputation.ReputationLevel().Value();
    // Two seconds over the limit, with no tap and no answer. Running out costs one point of
    // reputation, where the bribe above earned one.
    world.Wait(EventsDataProxy::ResponseDuration + 2);
    EXPECT_EQ(world.reputation.ReputationLevel().Value(), reputation - 1);
    EXPECT_TRUE(world.Visitor().leaving);
}

TEST(EventsController, AVisitorDisposedAtAChangeOfLocationIsNotDisposedAgainWithTheScene) {
    EventsFixture world;
    world.controller.Activate();
    ASSERT_TRUE(world.controller.HasVisitor());
    world.levels.ChangedLevel(GameLevelId::Level2);
    EXPECT_FALSE(world.controller.HasVisitor());
    EXPECT_EQ(world.visitors.released, 1);
    // The fixture's destructor calls Dispose once more, so it has to bear being called twice.
    world.controller.Dispose();
    EXPECT_EQ(world.visitors.released, 1);
}

TEST(EventsController, BeforeTheOpeningTutorialsTheTutorialVisitorComesAfterTheSecondOne) {
    EventsFixture world(false);
    world.controller.Activate();
    EXPECT_TRUE(world.visitors.created.empty());
    world.tutorials.FinishTutorial(TutorialScenarioId::FirstTutorial);
    world.tutorials.StartTutorial(TutorialScenarioId::AfterFirstTutorialTutorial);
    world.tutorials.FinishActiveTutorial(true);
    // One second before the delay is over nobody has come; the next wait ends one second after it.
    world.Wait(EventsController::TutorialEventDelay - 1);
    EXPECT_TRUE(world.visitors.created.empty());
    world.Wait(2);
    ASSERT_EQ(world.visitors.created.size(), 1u);
    EXPECT_EQ(world.Visitor().request.connectedEventId, EventId::Event1);
    EXPECT_TRUE(world.Visitor().request.checkPointBeforeDoor);

    // At his check point he starts the events tutorial and walks on.
    bool walkedOn = false;
    // The callback lets him walk on. It has to be called before onCheckPoint returns, as no time
    // passes before the check.
    world.Visitor().request.onCheckPoint([&](bool) { walkedOn = true; });
    EXPECT_TRUE(walkedOn);
    EXPECT_EQ(world.tutorials.ActiveTutorialId(), TutorialScenarioId::EventsTutorial);
}

TEST(EventsController, NoNextVisitorTimerBeforeTheFirstTutorialIsPassed) {
    EventsFixture world(false);
    // With the events tutorial done a visitor comes at activation, even though the openings are
    // not passed. That allows a whole visit to be played in this state.
    world.tutorials.FinishTutorial(TutorialScenarioId::EventsTutorial);
    world.controller.Activate();
    world.Visitor().request.onArrived();
    world.events.FinishAnswerRequestEvent(world.Visitor().request.connectedEventId, EventResult::Negative);
    world.Visitor().gone();
    // After a visit with the openings passed a timer is running at this point; here the unfinished
    // first tutorial holds it back.
    EXPECT_FALSE(world.controller.HasTimer());
}

TEST(EventEffects, EachTemplateGivesItsEffectTypes) {
    using enum EffectType;
    struct Case {
        EventEffectsTemplate effectsTemplate;
        std::vector<EffectType> types;
    };
    // The order of the types counts, since whole vectors are compared. A template may rightly give
    // no effects, as Id4 and Id17 do.
    const std::vector<Case> cases = {
        {EventEffectsTemplate::Empty, {}},
        {EventEffectsTemplate::Id0, {InstantSoft}},
        {EventEffectsTemplate::Id4, {}},
        {EventEffectsTemplate::Id16, {HighestUpgradePriceMultiplier}},
        {EventEffectsTemplate::Id17, {}},
        {EventEffectsTemplate::Id18, {LoaderCollectSpeedMultiplier, TruckLoadSpeedMultiplier}},
        {EventEffectsTemplate::Id21, {LoaderCollectSpeedMultiplier, LoaderSpeedMultiplier, TruckSpeedMultiplier}},
    };
    for (const auto& [effectsTemplate, types] : cases) {
        auto effects = EventsController::CreateEffectByTemplate(effectsTemplate, 1.5, 7);
        std::vector<EffectType> got;
        for (const auto& effect : effects) {
            got.push_back(effect.Type);
            // The value and the minutes passed in reach each effect unchanged, whatever its type.
            EXPECT_EQ(effect.Value, BigAmount(1.5));
            EXPECT_EQ(effect.Minutes, 7);
        }
        EXPECT_EQ(got, types) << ToString(effectsTemplate);
    }
    EXPECT_EQ(EventsController::CreateEffectByTemplate(EventEffectsTemplate::Id19, 2, 1).size(), 7u);
    // A number without a template throws, so it cannot be mistaken for a template that gives
    // nothing.
    EXPECT_THROW(EventsController::CreateEffectByTemplate(static_cast<EventEffectsTemplate>(23), 2, 1),
                 std::out_of_range);
}
