/*
 * Follows the events proxy from a request through its answer to the bonus and the follow-up after
 * it, and checks what is kept in the game state on the way. Each test builds one fixture, which
 * shapes the balances first, then creates the proxy, hands it the state and records what it
 * publishes. The tests create a request, start it, and then answer it, let it run out or clear it.
 * They compare the recorded lists with the shared state, stepping the engine where time matters.
 */
#include <gtest/gtest.h>

#include "data/proxies/events_data_proxy.h"
#include "data_fixture.h"

namespace {

// Members are destroyed from the bottom up, so the subscriptions go first, before the lists their
// callbacks write to, and the proxy goes before the balances and the state it was given.
struct Events {
    LoggingEngine log;
    GameBalances balances = SmallBalances();
    SpritesAssets sprites;
    GameStateModel state;
    std::unique_ptr<EventsDataProxy> events;
    std::vector<FinishedEventInfo> finished;
    std::vector<std::shared_ptr<ReactiveEventModel>> started;
    Subscriptions subscriptions;

    explicit Events(bool testMode = false) {
        auto& event = balances.eventsData.Events[0];
        event.PositiveVariants[0].Effects[0] = {
            .eventEffectsTemplate = EventEffectsTemplate::Id8, .Coefficient = 0.8, .MinutesTime = 10};
        event.NegativeVariants[0].Effects[0] = {
            .eventEffectsTemplate = EventEffectsTemplate::Id9, .Coefficient = 0.7, .MinutesTime = 5};
        event.PostPositiveVariants[0].Effects[0] = {
            .eventEffectsTemplate = EventEffectsTemplate::Id10, .Coefficient = 0.9, .MinutesTime = 2};
        event.RequestedPaymentMultiplier = 3;
        // The two outcomes of this event differ in length, 0 and 15 minutes, so a test can tell
        // which variant was applied. Answered Positive, the event reports Negative yet is not
        // active afterwards: the variant follows the given answer, and only the reported result is
        // swapped.
        SingleEventData swapped{.Id = EventId::Event7};
        swapped.PositiveVariants = {
            {.Effects = {{.eventEffectsTemplate = EventEffectsTemplate::Id11, .Coefficient = 0.9, .MinutesTime = 0}}}};
        swapped.NegativeVariants = {
            {.Effects = {{.eventEffectsTemplate = EventEffectsTemplate::Id11, .Coefficient = 1.3, .MinutesTime = 15}}}};
        // Appending can invalidate the reference taken above, so all edits of the first event come
        // before this.
        balances.eventsData.Events.push_back(swapped);
        events = std::make_unique<EventsDataProxy>(balances, sprites, testMode);
        events->SetGameState(state);
        // The callbacks hold a pointer to this fixture, so it must stay where it was built.
        subscriptions +=
            events->EventFinished().Subscribe([this](const FinishedEventInfo& info) { finished.push_back(info); });
        subscriptions += events->EventStarted().Subscribe([this](const auto& model) { started.push_back(model); });
    }
    // Counts sixty engine steps to the second and drops a fraction of a step: 119 seconds are 7140
    // steps.
    void Wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) log.engine.Step();
    }
    void Request(EventId id) { events->StartResponseEventByModel(events->TryCreateResponseEvent(100, id)); }
};

}  // namespace

TEST(EventsProxy, AnUnansweredRequestEndsNegativeWithItsBonus) {
    Events e;
    auto request = e.events->TryCreateResponseEvent(100, EventId::Event1);
    ASSERT_TRUE(request);
    // The base price of 100 times the payment multiplier of 3 set in the fixture.
    EXPECT_EQ(request->priceToPay, BigAmount(300));
    EXPECT_EQ(e.state.awaitedModel->eventId, EventId::Event1);
    EXPECT_FALSE(e.events->TryCreateResponseEvent(100, EventId::Event1));  // awaited already
    e.events->StartResponseEventByModel(request);
    EXPECT_FALSE(e.state.awaitedModel);
    EXPECT_EQ(e.events->GetRequestedEvent(), EventId::Event1);
    ASSERT_EQ(e.state.activeEvents.size(), 1u);
    // The two waits bracket the deadline of the request: still open after 119 seconds, closed by
    // 121.
    e.Wait(119);
    EXPECT_TRUE(e.finished.empty());
    e.Wait(2);
    ASSERT_EQ(e.finished.size(), 1u);
    EXPECT_EQ(e.finished[0].Result, EventResult::Negative);
    EXPECT_FALSE(e.finished[0].IsBonus);
    // The negative bonus runs for its five minutes, saved with its choice.
    ASSERT_TRUE(e.state.activeEvents.contains(EventId::Event1));
    const auto& bonus = e.state.activeEvents[EventId::Event1];
    EXPECT_EQ(bonus.choice->mainResult, EventResult::Negative);
    EXPECT_EQ(bonus.endTime - bonus.startTime, 300);
    EXPECT_EQ(e.events->GetRequestedEvent(), EventId::None);
}

TEST(EventsProxy, ABribeCountsAsPositiveAndItsFollowUpComesAfter) {
    Events e;
    e.Request(EventId::Event1);
    e.events->FinishAnswerRequestEvent(EventId::Event1, EventResult::Bribe);
    ASSERT_EQ(e.finished.size(), 1u);
    EXPECT_EQ(e.finished[0].Result, EventResult::Positive);
    // The first entry is the request itself, the second the bonus that its answer started.
    ASSERT_EQ(e.started.size(), 2u);
    EXPECT_EQ(e.started[1]->Template(), EventEffectsTemplate::Id8);
    EXPECT_EQ(e.started[1]->DurationInMinutes(), 10);
    e.events->FinishBonusEvent(EventId::Event1);
    EXPECT_TRUE(e.finished.back().IsBonus);
    ASSERT_EQ(e.started.size(), 3u);
    EXPECT_EQ(e.started[2]->Result(), EventResult::Positive);
    EXPECT_EQ(e.started[2]->Template(), EventEffectsTemplate::Id10);
    EXPECT_FALSE(e.started[2]->GetNextEvent());
}

TEST(EventsProxy, Event7ReportsItsAnswerSwappedAndInstantOutcomesAreNotKept) {
    Events e;
    e.Request(EventId::Event7);
    e.events->FinishAnswerRequestEvent(EventId::Event7, EventResult::Positive);
    ASSERT_EQ(e.started.size(), 2u);
    EXPECT_EQ(e.started[1]->Result(), EventResult::Negative);
    EXPECT_FALSE(e.events->IsEventActive(EventId::Event7));  // its outcome lasts no time
    EXPECT_FALSE(e.state.activeEvents.contains(EventId::Event7));
}

TEST(EventsProxy, AWatchedEventWaitsAndTestModeShortensTime) {
    Events e(true);
    e.Request(EventId::Event1);
    e.events->FinishAnswerRequestEvent(EventId::Event1, EventResult::Positive);
    const auto& bonus = e.state.activeEvents[EventId::Event1];
    EXPECT_EQ(bonus.endTime - bonus.startTime, 60);  // ten minutes of six seconds
    e.events->ExtendEventTime(EventId::Event1, 600);
    // The extension of 600 adds ten seconds in test mode, from 60 to 70, so the wait of 80 seconds
    // below passes the end.
    EXPECT_EQ(e.state.activeEvents[EventId::Event1].endTime - e.state.activeEvents[EventId::Event1].startTime, 70);
    e.events->RememberEventWatched(EventId::Event1);
    e.Wait(80);
    EXPECT_TRUE(e.events->IsEventActive(EventId::Event1));
    e.events->RememberEventWatched(std::nullopt);
    EXPECT_TRUE(e.finished.back().IsBonus);  // once nobody watches it, the due bonus ends
}

TEST(EventsProxy, ClearingEndsEverythingSilently) {
    Events e;
    e.Request(EventId::Event1);
    // This request is only created, never started, so clearing has to deal with an awaited request
    // as well as a running event.
    e.events->TryCreateResponseEvent(100, EventId::Event7);
    e.events->ClearEvents();
    EXPECT_EQ(e.events->ActiveEventsCount(), 0);
    EXPECT_FALSE(e.state.awaitedModel);
    EXPECT_TRUE(e.state.activeEvents.empty());
    EXPECT_TRUE(e.finished.empty());
}
