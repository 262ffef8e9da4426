#pragma once

#include <memory>
#include <optional>
#include <vector>
#include "core/activation/activatable.h"

#include "data/balances/event_data.h"
#include "data/state/game_state_model.h"
#include "engine/reactive/subscription.h"
#include "progression/events/event_visitors.h"
#include "ui/framework/navigation/screen_navigation.h"

struct EffectPerformData;
class CamerasDataProxy;
class EffectsDataProxy;
class EventsDataProxy;
class GameActionsListenerDataProxy;
class IncomeDataProxy;
class LevelsDataProxy;
class NewReputationDataProxy;
class ReactiveEventModel;
class SpritesAssets;
class TutorialDataProxy;
class WalletDataProxy;
struct FinishedEventInfo;

/// Decides when a random event's visitor comes, walks him to the door and away again, turns an answered
/// event's bonus into timed effects, moves reputation with each answer, runs the events tutorial and opens
/// the event popups. The events themselves are kept by `EventsDataProxy`.
class EventsController final : public ISceneActivatable {
public:
    static constexpr int NotificationEventMinDelay = 21600;  // seconds away
    static constexpr int NotificationEventMaxDelay = 28800;
    static constexpr int EventsMinDelay = 120;  // seconds before the next visitor
    static constexpr int EventsMaxDelay = 300;  // exclusive
    static constexpr int MaxActiveEvents = 5;
    static constexpr double TutorialEventDelay = 120;

    struct Dependencies {
        EventsDataProxy& events;
        bool isTestMode;
        EffectsDataProxy& effects;
        IEventVisitors& visitors;
        TutorialDataProxy& tutorials;
        const SpritesAssets& sprites;
        CamerasDataProxy& cameras;
        IncomeDataProxy& income;
        WalletDataProxy& wallet;
        IScreenNavigation& screens;
        const Subject<ScreenName>& screenShowing;  // the screen system's, for every screen about to show
        GameActionsListenerDataProxy& actions;
        LevelsDataProxy& levels;
        NewReputationDataProxy& reputation;
    };

    explicit EventsController(Dependencies dependencies) : _d(dependencies) {}

    void Initialize();
    int ActivationPriority() const override { return 0; }
    void Activate() override;
    void Dispose();

    /// The popup of the event whose visitor waits, when there is one.
    void TryToShowPopupEvent();
    void TryToShowPopupEvent(EventId id, bool delayed);
    void ShowEventPopup(EventId eventId, bool isHasResponse, bool delayed);

    static std::vector<EffectPerformData> CreateEffectByTemplate(EventEffectsTemplate effectsTemplate,
                                                                 double effectValue, int durationInMinutes);

    bool HasVisitor() const { return _eventCharacter != nullptr; }
    bool HasTimer() const { return _timer.IsActive(); }

private:
    void SpawnTutorialEvent();
    void SpawnAwaitedVisitor();
    void SpawnVisitorAtDoor(EventId id);
    void CreateEventCharacter(JobType job, EventId eventId, int pair, bool startAtDoor, std::function<void()> arrived);
    void OnCheckPoint(bool isTutorialVisitor, const std::function<void(bool)>& walkOn);
    void StartEventsTutorial(const std::function<void(bool)>& walkOn);
    /// Sends the visitor back to the pool, once: a second call finds none.
    void DisposeVisitor(std::unique_ptr<IEventVisitor>& visitor);
    void TryToStartEventsTimer();
    void OnEventStarted(const ReactiveEventModel& model);
    void OnEventFinished(const FinishedEventInfo& info);
    int RandomPair() const;

    Dependencies _d;
    Subscription _timer;  // the next visitor's
    std::unique_ptr<IEventVisitor> _eventCharacter;
    std::unique_ptr<IEventVisitor> _walkingAwayEventCharacter;
    std::optional<EventModel> _awaitedEvent;
    std::optional<EventModel> _notificationEvent;
    Subscription _welcomeBackHandler;
    Subscription _tutorialWait;     // a start waiting for the running tutorial's end
    Subscription _tutorialVisitor;  // the tutorial visitor's delay
    Subscriptions _subscriptions;   // last, so that it ends first
};
