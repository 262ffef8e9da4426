#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogues/sprites_assets.h"
#include "data/balances/game_balances.h"
#include "data/state/data_proxy.h"
#include "data/state/game_state_model.h"
#include "engine/reactive/observable_map.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"

/// Published when an event is answered or runs out (`IsBonus` false) and when a bonus ends (true).
struct FinishedEventInfo {
    EventId eventId = EventId::None;
    EventResult Result = EventResult::Bribe;
    bool IsBonus = false;
};

/// A running event: its saved model, its designer data, its chosen effect and its countdown.
class ReactiveEventModel {
public:
    ReactiveEventModel(EventModel model, const GameBalances& balances);
    ReactiveEventModel(const ReactiveEventModel&) = delete;
    ReactiveEventModel& operator=(const ReactiveEventModel&) = delete;

    EventModel RawModel;
    const SingleEventData& Event;
    const EventChoiceData* ChoiceData;  // none while unanswered

    EventId Id() const { return RawModel.eventId; }
    const BigAmount& PriceToPay() const { return RawModel.priceToPay; }
    bool HasResponse() const { return RawModel.choice.has_value(); }
    /// The follow-up's result once it began, else the answer; `Event7` reports its answer swapped.
    EventResult Result() const;
    std::optional<EventEffectsTemplate> Template() const;
    BigAmount Reward() const { return ChoiceData ? ChoiceData->Coefficient : BigAmount(); }
    BigAmount EffectValue() const { return Reward(); }
    int DurationInMinutes() const { return ChoiceData ? ChoiceData->MinutesTime : 0; }
    std::string Title2() const { return ChoiceData ? ChoiceData->Title2 : std::string(); }
    std::string Description2() const { return ChoiceData ? ChoiceData->Description2 : std::string(); }
    const Property<int>& RemainSeconds() const { return _remainSeconds; }
    const Subject<bool>& Finished() const { return _finished; }
    bool IsFinished() const;
    /// The follow-up of the answer's variant, when it has one and it has not begun.
    std::optional<std::pair<int, const EventAnswerVariant*>> GetNextEvent() const;
    void ExtendTime(int seconds);
    /// Restarts the countdown from the clock; a tutorial event has none.
    void StartListeners();
    void StopListeners() { _timer = Subscription(); }

private:
    Property<int> _remainSeconds{0};
    Subject<bool> _finished;
    Subscription _timer;
};

/// What the event badge shows.
struct BadgeViewInfo {
    const Sprite* Icon = nullptr;
    const Property<int>* RemainTime = nullptr;
    bool HasResponse = false;
    EventId Id = EventId::None;
    EventResult eventResult = EventResult::Bribe;
    ViewPositionId viewPositionId = ViewPositionId::Position1;
    std::shared_ptr<Property<int>> frozenTime;  // the preview's fixed copy of the countdown
};

struct EventPopupViewInfo {
    EventId Id = EventId::None;
    std::string Title, Description, HowItWorkDescription, PositiveButtonText, NegativeButtonText;
    const Sprite* JobIcon = nullptr;
    const Sprite* JobPersonIcon = nullptr;
    BigAmount Price;
};

struct ActiveEventPopupViewInfo {
    std::string PopupTitle, InfoTitle, InfoDescription;
    const Sprite* Icon = nullptr;
    EventId Id = EventId::None;
    EventResult eventResult = EventResult::Bribe;
    ViewPositionId viewPositionId = ViewPositionId::Position1;
    std::int32_t StartTime = 0, EndTime = 0;
    const Property<int>* RemainSeconds = nullptr;
    std::int32_t DurationInSeconds() const { return EndTime - StartTime; }
};

struct EventToastViewInfo {
    EventId Id = EventId::None;
    EventResult eventResult = EventResult::Bribe;
    std::optional<EventEffectsTemplate> Template;
    bool IsWithResponse = false;
    BigAmount RewardAmount;
    std::optional<BadgeViewInfo> Badge;
    std::string Title, Description;
    const Sprite* ProfessionIcon = nullptr;
    const Sprite* PersonIcon = nullptr;
    bool IsRewardEffect() const {
        return Template == EventEffectsTemplate::Id0 || Template == EventEffectsTemplate::Id1;
    }
    bool IsEffect() const { return Template && !IsRewardEffect() && *Template != EventEffectsTemplate::Empty; }
};

/// The random events: the awaited request, the active requests and bonuses (saved), and their answers.
class EventsDataProxy : public IDataProxy {
public:
    static constexpr int ResponseDuration = 120;  // seconds to answer a request

    /// `isTestMode` shortens bonus minutes to 6 s and extensions to 10 s.
    EventsDataProxy(const GameBalances& balances, const SpritesAssets& sprites, bool isTestMode)
        : _gameBalances(balances), _sprites(sprites), _isTestMode(isTestMode) {}

    void SetGameState(GameStateModel& state) override;
    /// Countdowns stop while the game is away and follow the clock again one frame after it returns.
    void OnApplicationFocus(bool hasFocus);

    const ObservableMap<EventId, std::shared_ptr<ReactiveEventModel>>& ActiveEvents() const { return _activeEvents; }
    int ActiveEventsCount() const { return static_cast<int>(_activeEvents.Size()); }
    bool IsEventActive(EventId id) const { return _activeEvents.Contains(id); }
    bool HasActiveEventWithoutAnswer() const;
    EventId GetRequestedEvent() const;
    const Subject<std::shared_ptr<ReactiveEventModel>>& EventStarted() const { return _eventStarted; }
    const Subject<FinishedEventInfo>& EventFinished() const { return _eventFinished; }

    std::optional<EventModel> TryCreateResponseEvent(const BigAmount& goldBarPrice,
                                                     std::optional<EventId> id = std::nullopt, bool isTutorial = false);
    std::optional<EventModel> GetAwaitedEvent();
    /// Whether a request waits for its visitor; unlike `GetAwaitedEvent`, leaves it in place.
    bool HasAwaitedEvent() const { return _awaitedEvent.Value().has_value(); }
    std::optional<EventModel> GetNotificationEvent();
    std::optional<EventModel> GetNotificationEvent(const BigAmount& goldBarPrice);
    EventId StartResponseEventByModel(std::optional<EventModel> model);
    void FinishAnswerRequestEvent(EventId id, EventResult result);
    void FinishBonusEvent(EventId id);
    void RefreshEvents();
    void SkipOfflineTime(int) { RefreshEvents(); }
    void ExtendEventTime(EventId id, int seconds);
    void ClearEvents();
    void RememberEventWatched(std::optional<EventId> id);
    const SingleEventData& GetEventBalancesData(EventId id) const { return _gameBalances.GetEvent(id); }

    std::vector<BadgeViewInfo> GenerateBadgesInfo() const;
    std::optional<BadgeViewInfo> GetBadgeViewInfo(EventId id, const ReactiveEventModel& model, bool previewMode) const;
    static ViewPositionId GetIconBadgePosition(std::optional<EventEffectsTemplate> eventTemplate);
    std::optional<ActiveEventPopupViewInfo> GetActiveEventPopupViewInfo(EventId id) const;
    std::optional<EventPopupViewInfo> GetEventPopupViewInfo(EventId id) const;
    std::optional<EventToastViewInfo> GetToastInfo(EventId id) const;

private:
    void AddReactiveModel(EventModel model, bool callEventStarted);
    std::shared_ptr<ReactiveEventModel> TakeOut(EventId id);
    void WriteActive();
    int SecondsOf(int minutes) const { return minutes * (_isTestMode ? 6 : 60); }

    const GameBalances& _gameBalances;
    const SpritesAssets& _sprites;
    bool _isTestMode;
    GameStateModel* _state = nullptr;
    ObservableMap<EventId, std::shared_ptr<ReactiveEventModel>> _activeEvents;
    Property<std::optional<EventModel>> _awaitedEvent;
    Property<std::optional<EventModel>> _notificationEvent;
    std::optional<EventId> _watchedEvent;
    Subject<std::shared_ptr<ReactiveEventModel>> _eventStarted;
    Subject<FinishedEventInfo> _eventFinished;
    std::map<EventId, Subscription> _finishedListeners;
    Subscription _focusReturn;
    Subscriptions _subscriptions;
};
