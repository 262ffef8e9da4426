/*
 * Leads visitors through a cycle: a random delay, an event held in `_awaitedEvent`, the walk to
 * the door, the event's start on arrival, its finish, the walk away and the next delay.
 * `_eventCharacter` is the visitor coming or waiting, `_walkingAwayEventCharacter` the one
 * leaving, so a new one can come while the last still walks off. `Initialize` runs before
 * `Activate`, which uses the notification event it fetched. Removing a visitor always tries to
 * start the next delay, and the guards in `TryToStartEventsTimer` decide whether it may.
 */
#include "progression/events/events_controller.h"

#include <stdexcept>

#include "core/catalogues/sprites_assets.h"
#include "core/utils/tagged_log.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/random/random.h"
#include "engine/time/time.h"

void EventsController::Initialize() {
    _subscriptions += _d.events.EventStarted().Subscribe(
        [this](const std::shared_ptr<ReactiveEventModel>& model) { OnEventStarted(*model); });
    _subscriptions +=
        _d.events.EventFinished().Subscribe([this](const FinishedEventInfo& info) { OnEventFinished(info); });
    _subscriptions +=
        _d.levels.ObservableCurrentLevel().Subscribe([this](const GameLevelId&) { DisposeVisitor(_eventCharacter); });
    _notificationEvent = _d.events.GetNotificationEvent();
    const int away = _d.income.GetOfflineTime();
    // Kept only after 6 to 8 hours away, both ends included: 25000 seconds keeps the event, 30000
    // drops it.
    if (away < NotificationEventMinDelay || away > NotificationEventMaxDelay) _notificationEvent.reset();
}

void EventsController::Activate() {
    // The tutorial path is for a player who has neither finished the events tutorial nor completed
    // an event; it returns early, so no ordinary visitor is set up beside it.
    if (!_d.tutorials.IsTutorialFinished(TutorialScenarioId::EventsTutorial) &&
        _d.actions.GetCompletedEventsCount().ToDouble() <= 0) {
        if (_d.tutorials.IsTutorialFinished(TutorialScenarioId::AfterFirstTutorialTutorial)) {
            SpawnTutorialEvent();
        } else {
            _tutorialWait = _d.tutorials.TutorialFinished().Subscribe([this](const TutorialScenarioId& id) {
                // Other tutorials may end first; the wait goes on until the right one does, and is
                // then cancelled so that it spawns only once.
                if (id != TutorialScenarioId::AfterFirstTutorialTutorial) return;
                _tutorialWait.Cancel();
                SpawnTutorialEvent();
            });
        }
        return;
    }
    // Also reached by a player who completed an event without finishing the tutorial. Marking it
    // finished makes `CreateEventCharacter` treat his visitors as ordinary ones.
    _d.tutorials.FinishTutorial(TutorialScenarioId::EventsTutorial);
    const EventId requested = _d.events.GetRequestedEvent();
    _awaitedEvent = _d.events.GetAwaitedEvent();
    if (requested != EventId::None) {
        SpawnVisitorAtDoor(requested);
    } else if (_notificationEvent && !_awaitedEvent) {
        // The exchange empties the member, so a later activation cannot start the same event
        // again.
        const EventId id = _d.events.StartResponseEventByModel(std::exchange(_notificationEvent, std::nullopt));
        _welcomeBackHandler = _d.screenShowing.Subscribe([this, id](const ScreenName& screen) {
            if (screen != ScreenName::WelcomeBackPopup) return;
            _welcomeBackHandler.Cancel();
            // By the time this runs the visitor below has been created, which
            // `TryToShowPopupEvent` requires.
            TryToShowPopupEvent(id, true);
        });
        SpawnVisitorAtDoor(id);
    } else {
        // An awaited event that was already stored is used again; a new one is made only when
        // there is none.
        if (!_awaitedEvent) _awaitedEvent = _d.events.TryCreateResponseEvent(_d.wallet.GoldBarPrice);
        SpawnAwaitedVisitor();
    }
}

void EventsController::Dispose() {
    // The visitors go before `_timer` is cancelled, because disposing one may start that timer.
    DisposeVisitor(_eventCharacter);
    DisposeVisitor(_walkingAwayEventCharacter);
    _subscriptions.Clear();
    _timer.Cancel();
    _welcomeBackHandler.Cancel();
    _tutorialWait.Cancel();
    _tutorialVisitor.Cancel();
}

void EventsController::TryToShowPopupEvent() {
    if (_awaitedEvent) TryToShowPopupEvent(_awaitedEvent->eventId, false);
}

void EventsController::TryToShowPopupEvent(EventId id, bool delayed) {
    // The popup needs both a visitor with a real event and the event itself still active;
    // otherwise the call does nothing.
    if (_eventCharacter && _eventCharacter->ConnectedEventId() != EventId::None && _d.events.IsEventActive(id)) {
        ShowEventPopup(id, false, delayed);
    }
}

// `isHasResponse` chooses between the popup of an active event and the one that offers it. Without
// data for the chosen popup the method returns before any navigation, so the open screens stay.
void EventsController::ShowEventPopup(EventId eventId, bool isHasResponse, bool delayed) {
    NavigationCommand command;
    if (isHasResponse) {
        auto info = _d.events.GetActiveEventPopupViewInfo(eventId);
        if (!info) return;
        command.ShowNextScreen(ScreenName::ActiveEventPopup).WithExtraData(*info);
    } else {
        auto info = _d.events.GetEventPopupViewInfo(eventId);
        if (!info) return;
        command.ShowNextScreen(ScreenName::EventPopup).WithExtraData(*info);
    }
    command.CloseNonRootScreensAndToasts();
    if (delayed) command.DelayedShow();
    _d.screens.ExecuteNavigationCommand(std::move(command));
}

void EventsController::SpawnTutorialEvent() {
    _d.events.ClearEvents();
    _awaitedEvent = _d.events.TryCreateResponseEvent(_d.wallet.GoldBarPrice, EventId::Event1, /*isTutorial=*/true);
    // 120 seconds, or 12 in test mode. `_awaitedEvent` is already set during this wait, which
    // keeps `TryToStartEventsTimer` from timing another visitor.
    _tutorialVisitor = Time::After(TutorialEventDelay * (_d.isTestMode ? 0.1 : 1.0), [this] { SpawnAwaitedVisitor(); });
}

int EventsController::RandomPair() const {
    // The upper bound is exclusive, so with 3 pairs this gives 0, 1 or 2.
    return Random::Shared().Range(0, _d.visitors.PointsCount());
}

void EventsController::SpawnVisitorAtDoor(EventId id) {
    // Starts at the door with an empty arrival callback, so arriving starts no event here.
    CreateEventCharacter(_d.events.GetEventBalancesData(id).jobType, id, RandomPair(), true, {});
}

void EventsController::SpawnAwaitedVisitor() {
    if (!_awaitedEvent) return;
    // The event starts when he arrives, not when he is created. `_awaitedEvent` stays set after
    // that, until `OnEventFinished` clears it, and so holds back the next delay.
    CreateEventCharacter(_d.events.GetEventBalancesData(_awaitedEvent->eventId).jobType, _awaitedEvent->eventId,
                         RandomPair(), false, [this] { _d.events.StartResponseEventByModel(_awaitedEvent); });
}

void EventsController::CreateEventCharacter(JobType job, EventId eventId, int pair, bool startAtDoor,
                                            std::function<void()> arrived) {
    DisposeVisitor(_eventCharacter);
    // Read once, so that the place of the check point and its handling agree even if the tutorial
    // ends while he walks.
    const bool isTutorialVisitor = !_d.tutorials.IsTutorialFinished(TutorialScenarioId::EventsTutorial);
    _eventCharacter = _d.visitors.Create({
        .connectedEventId = eventId,
        .job = job,
        .pointsPair = pair,
        .startAtDoor = startAtDoor,
        .checkPointBeforeDoor = isTutorialVisitor,
        .onCheckPoint = [this, isTutorialVisitor](
                            const std::function<void(bool)>& walkOn) { OnCheckPoint(isTutorialVisitor, walkOn); },
        .onArrived =
            [this, arrived = std::move(arrived)] {
                if (_eventCharacter) _eventCharacter->SetWarningVisible(true);
                if (arrived) arrived();
            },
        .onTap = [this, eventId] { ShowEventPopup(eventId, false, false); },
    });
}

// An ordinary visitor walks on at once. A tutorial visitor walks on if the tutorial has been
// finished meanwhile, starts it if no tutorial is running, and otherwise stands at the check point
// until the running one ends.
void EventsController::OnCheckPoint(bool isTutorialVisitor, const std::function<void(bool)>& walkOn) {
    if (!isTutorialVisitor) {
        walkOn(false);
        return;
    }
    if (_d.tutorials.IsTutorialFinished(TutorialScenarioId::EventsTutorial)) {
        walkOn(true);
        return;
    }
    if (_d.tutorials.ActiveTutorialId() == TutorialScenarioId::None) {
        StartEventsTutorial(walkOn);
        return;
    }
    // `walkOn` is captured by value, since the reference would not outlive this call.
    _tutorialWait = _d.tutorials.TutorialFinished().Subscribe([this, walkOn](const TutorialScenarioId&) {
        _tutorialWait.Cancel();
        StartEventsTutorial(walkOn);
    });
}

void EventsController::StartEventsTutorial(const std::function<void(bool)>& walkOn) {
    _d.tutorials.StartTutorial(TutorialScenarioId::EventsTutorial);
    // The camera is sent to him before he is let go, so the focus is asked for while he still
    // stands at the check point.
    if (_eventCharacter) _d.cameras.CallFocusOn(_eventCharacter->FocusTarget());
    walkOn(true);
}

void EventsController::DisposeVisitor(std::unique_ptr<IEventVisitor>& visitor) {
    // Taken out first: a visitor disposed at a change of location is not disposed again with the scene.
    if (!std::exchange(visitor, nullptr)) return;
    // The visitor taken out above is destroyed when that condition ends, so he is already gone
    // when the next delay is tried.
    TryToStartEventsTimer();
}

// Can be called at any time: it starts a delay only if the first tutorial is done, no event is
// awaited, no delay is running, no active event lacks an answer and fewer than five events are
// active.
void EventsController::TryToStartEventsTimer() {
    if (!_d.tutorials.IsTutorialFinished(TutorialScenarioId::FirstTutorial)) return;
    EventsLog.Info("Try to start new event timer");
    if (_awaitedEvent) {
        EventsLog.Info("Has awaited");
        return;
    }
    if (_timer.IsActive()) {
        EventsLog.Info("Timer already started");
        return;
    }
    if (_d.events.HasActiveEventWithoutAnswer()) {
        EventsLog.Info("Event without answer still here!");
        return;
    }
    if (_d.events.ActiveEventsCount() >= MaxActiveEvents) {
        EventsLog.Info("Max events reached");
        return;
    }
    // Gives 120 to 299 seconds; test mode cuts that to a tenth, rounded down, so 299 becomes 29.
    int delay = Random::Shared().Range(EventsMinDelay, EventsMaxDelay);
    if (_d.isTestMode) delay = static_cast<int>(delay * 0.1);
    EventsLog.Info("New event timer started");
    _timer = Time::After(delay, [this] {
        EventsLog.Info("New event timer finished");
        _awaitedEvent = _d.events.TryCreateResponseEvent(_d.wallet.GoldBarPrice);
        // Cancelled before the spawn, so that this finished delay does not count as a running one.
        _timer.Cancel();
        SpawnAwaitedVisitor();
    });
}

void EventsController::OnEventStarted(const ReactiveEventModel& model) {
    // An event without a response neither counts as completed nor brings effects.
    if (!model.HasResponse()) return;
    _d.actions.PerformActions(_d.levels.CurrentGameLevel(),
                              {{.GameActionType = TaskAction::CompleteEvent, .LargeAmount = 1, .Extra = model.Id()}});
    if (auto effectsTemplate = model.Template()) {
        _d.effects.AddEventEffects(model.Id(), CreateEffectByTemplate(*effectsTemplate, model.EffectValue().ToDouble(),
                                                                      model.DurationInMinutes()));
    }
}

void EventsController::OnEventFinished(const FinishedEventInfo& info) {
    if (_d.tutorials.ActiveTutorialId() == TutorialScenarioId::EventsTutorial && info.IsBonus) {
        _d.tutorials.FinishActiveTutorial(false);
    }
    // Only the answer moves reputation, not the end of a bonus: a negative result takes 1, any
    // other adds 1.
    if (!info.IsBonus) _d.reputation.ChangeReputation(info.Result == EventResult::Negative ? -1 : 1);
    // For a visitor made from `_awaitedEvent` this does nothing, as that is still set; his delay
    // starts once he has walked off. It matters for events whose visitor has already left, such as
    // a bonus that ends and makes room for another.
    TryToStartEventsTimer();
    if (_eventCharacter && _eventCharacter->ConnectedEventId() == info.eventId) {
        _awaitedEvent.reset();
        // There is one place for a leaving visitor, so one who is still walking is removed before
        // the next takes it.
        DisposeVisitor(_walkingAwayEventCharacter);
        // The move leaves `_eventCharacter` empty, so `HasVisitor` is false from here on and a new
        // visitor can be created without cutting this walk short.
        _walkingAwayEventCharacter = std::move(_eventCharacter);
        _walkingAwayEventCharacter->GoAway(RandomPair(), _d.sprites.GetEmotionForResult(info.Result),
                                           [this] { DisposeVisitor(_walkingAwayEventCharacter); });
    }
    // Runs for each finished event, whether or not its visitor is still there.
    _d.effects.RemoveEventEffects(info.eventId);
}

// Turns a template into the effects it stands for, all with the same value and duration. The
// listed templates give none or a fixed group; any other gives the single effect whose
// `EffectType` has the template's own number, so the two enums must keep their numbering in step.
std::vector<EffectPerformData> EventsController::CreateEffectByTemplate(EventEffectsTemplate effectsTemplate,
                                                                        double effectValue, int durationInMinutes) {
    using enum EffectType;
    std::vector<EffectType> types;
    const int number = static_cast<int>(effectsTemplate);
    switch (effectsTemplate) {
        case EventEffectsTemplate::Empty:
        case EventEffectsTemplate::Id4:
        case EventEffectsTemplate::Id17: break;
        case EventEffectsTemplate::Id18: types = {LoaderCollectSpeedMultiplier, TruckLoadSpeedMultiplier}; break;
        case EventEffectsTemplate::Id19:
            types = {MarketingRoomBonus,           ContractsChanceMultiplier, ConveyorProductPriceMultiplier,
                     LoaderCollectSpeedMultiplier, LoaderCapacityMultiplier,  TruckLoadSpeedMultiplier,
                     TruckCapacityMultiplier};
            break;
        case EventEffectsTemplate::Id20: types = {ConveyorProductPriceMultiplier, ClientContractBonus}; break;
        case EventEffectsTemplate::Id21:
            types = {LoaderCollectSpeedMultiplier, LoaderSpeedMultiplier, TruckSpeedMultiplier};
            break;
        case EventEffectsTemplate::Id22:
            types = {MarketingRoomBonus, ContractsChanceMultiplier, LoaderCollectSpeedMultiplier, TruckSpeedMultiplier};
            break;
        default:
            // Checked before the cast, so a number beyond the direct range throws instead of
            // becoming an effect: 16 passes, 23 does not.
            if (number < 0 || number > 16) throw std::out_of_range(fmt::format("template {}", number));
            types = {static_cast<EffectType>(number)};
    }
    std::vector<EffectPerformData> effects;
    effects.reserve(types.size());
    for (EffectType type : types) effects.emplace_back(type, effectValue, durationInMinutes);
    return effects;
}
