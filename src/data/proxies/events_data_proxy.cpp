/*
 * Takes an event through its phases under one id: offered, waiting for an answer, running the
 * chosen effect, and possibly one follow-up effect. TryCreateResponseEvent stores the offer as
 * awaited, StartResponseEventByModel makes it active, FinishAnswerRequestEvent picks an outcome,
 * and FinishBonusEvent ends the effect or starts the follow-up. Each active phase is a new
 * ReactiveEventModel with its own countdown, whose end calls RefreshEvents to choose the next
 * step. WriteActive copies the active map to the saved state, so SetGameState must run before
 * events are added.
 */
#include "data/proxies/events_data_proxy.h"

#include "core/analytics/analytics_manager.h"
#include "data/proxies/pending_services.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/time/time.h"

// Event and ChoiceData are looked up from RawModel, so that member has to be declared ahead of
// both.
ReactiveEventModel::ReactiveEventModel(EventModel model, const GameBalances& balances)
    : RawModel(model), Event(balances.GetEvent(RawModel.eventId)), ChoiceData(balances.GetChoiceData(RawModel)) {
    StartListeners();
}

EventResult ReactiveEventModel::Result() const {
    // Bribe doubles as the value for no result yet, here and in additionalResult.
    if (!RawModel.choice) return EventResult::Bribe;
    const auto& choice = *RawModel.choice;
    if (choice.additionalResult != EventResult::Bribe) return choice.additionalResult;
    // This event reports the opposite of its main result; the result of a follow-up phase is
    // returned above without the swap.
    if (RawModel.eventId == EventId::Event7) {
        if (choice.mainResult == EventResult::Positive) return EventResult::Negative;
        if (choice.mainResult == EventResult::Negative) return EventResult::Positive;
    }
    return choice.mainResult;
}

std::optional<EventEffectsTemplate> ReactiveEventModel::Template() const {
    if (!ChoiceData) return std::nullopt;
    return ChoiceData->eventEffectsTemplate;
}

bool ReactiveEventModel::IsFinished() const {
    // The countdown stands still while the listeners are stopped, so the clock is checked as well.
    return _remainSeconds.Value() <= 0 || Time::UtcNow() >= RawModel.endTime;
}

std::optional<std::pair<int, const EventAnswerVariant*>> ReactiveEventModel::GetNextEvent() const {
    if (!RawModel.choice) return std::nullopt;
    const auto& choice = *RawModel.choice;
    // A follow-up needs a main result and no earlier follow-up, which limits the chain to one.
    if (choice.mainResult == EventResult::Bribe || choice.additionalResult != EventResult::Bribe) return std::nullopt;
    const auto& post =
        choice.mainResult == EventResult::Positive ? Event.PostPositiveVariants : Event.PostNegativeVariants;
    // The main choice's index selects the follow-up as well; with index 2 and two variants in the
    // list there is none.
    if (choice.choiceIndex < 0 || choice.choiceIndex >= static_cast<int>(post.size())) return std::nullopt;
    return std::pair{choice.choiceIndex, &post[static_cast<std::size_t>(choice.choiceIndex)]};
}

void ReactiveEventModel::ExtendTime(int seconds) {
    RawModel.endTime += seconds;
    StartListeners();
}

void ReactiveEventModel::StartListeners() {
    StopListeners();
    // Taking the time from the clock makes up for seconds missed while the timer was off: 100 left
    // before a 30 second pause becomes 70.
    _remainSeconds.Set(RawModel.endTime - Time::UtcNow());
    // A tutorial event shows its time but gets no timer, so the value stays put and it does not
    // announce its own end.
    if (RawModel.tutorialEvent) return;
    // An overdue event starts at zero or below and finishes on the first tick, which lets the
    // owner subscribe after construction.
    _timer = Time::Every(1, [this] {
        _remainSeconds.Set(_remainSeconds.Value() - 1);
        if (_remainSeconds.Value() > 0) return;
        StopListeners();
        _finished.Publish(true);
    });
}

void EventsDataProxy::SetGameState(GameStateModel& state) {
    _state = &state;
    _awaitedEvent.Set(state.awaitedModel);
    _subscriptions += _awaitedEvent.SubscribeChanges([&state](const auto& model) { state.awaitedModel = model; });
    _notificationEvent.Set(state.notificationModel);
    _subscriptions +=
        _notificationEvent.SubscribeChanges([&state](const auto& model) { state.notificationModel = model; });
    // A copy is walked because AddReactiveModel clears and refills state.activeEvents through
    // WriteActive.
    auto saved = state.activeEvents;
    for (auto& [id, model] : saved) AddReactiveModel(model, false);
    // Needed when no saved event was added, for instance because their start and end times are
    // equal; the saved map is then emptied too.
    WriteActive();
}

void EventsDataProxy::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // Cancels a restart still waiting for the next frame, so the timers stopped below stay
        // stopped.
        _focusReturn = Subscription();
        for (const auto& [id, model] : _activeEvents) model->StopListeners();
        return;
    }
    _focusReturn = Time::NextFrame([this] {
        for (const auto& [id, model] : _activeEvents) model->StartListeners();
    });
}

void EventsDataProxy::WriteActive() {
    _state->activeEvents.clear();
    for (const auto& [id, model] : _activeEvents) _state->activeEvents[id] = model->RawModel;
}

void EventsDataProxy::AddReactiveModel(EventModel model, bool callEventStarted) {
    auto reactive = std::make_shared<ReactiveEventModel>(model, _gameBalances);
    auto id = reactive->Id();
    // An event whose start equals its end has no running phase: it is not stored, though it may
    // still be announced below.
    if (reactive->RawModel.startTime != reactive->RawModel.endTime) {
        _finishedListeners[id] = reactive->Finished().Subscribe([this](bool) { RefreshEvents(); });
        _activeEvents.Set(id, reactive);
        WriteActive();
    }
    if (callEventStarted) _eventStarted.Publish(reactive);
}

std::shared_ptr<ReactiveEventModel> EventsDataProxy::TakeOut(EventId id) {
    const auto* found = _activeEvents.Find(id);
    if (!found) return nullptr;
    // The shared pointer is copied before Remove takes away the entry that found points to, and it
    // keeps the model alive for the caller.
    auto model = *found;
    model->StopListeners();
    _finishedListeners.erase(id);
    _activeEvents.Remove(id);
    WriteActive();
    return model;
}

bool EventsDataProxy::HasActiveEventWithoutAnswer() const {
    return std::any_of(_activeEvents.begin(), _activeEvents.end(),
                       [](const auto& e) { return !e.second->HasResponse(); });
}

EventId EventsDataProxy::GetRequestedEvent() const {
    for (const auto& [id, model] : _activeEvents)
        if (!model->HasResponse()) return id;
    return EventId::None;
}

// Draws from the events that are neither active nor awaited. A requested id has to be among them,
// otherwise nothing is created and the awaited event stays.
std::optional<EventModel> EventsDataProxy::TryCreateResponseEvent(const BigAmount& goldBarPrice,
                                                                  std::optional<EventId> id, bool isTutorial) {
    std::vector<const SingleEventData*> candidates;
    auto awaited = _awaitedEvent.Value() ? _awaitedEvent.Value()->eventId : EventId::None;
    for (const auto& event : _gameBalances.GetEvents()) {
        if (!IsEventActive(event.Id) && !(_awaitedEvent.Value() && event.Id == awaited)) candidates.push_back(&event);
    }
    if (candidates.empty()) {
        Log::Info("Events: No available events to start");
        return std::nullopt;
    }
    const SingleEventData* chosen = nullptr;
    if (id) {
        auto it =
            std::find_if(candidates.begin(), candidates.end(), [&](const auto* event) { return event->Id == *id; });
        if (it == candidates.end()) {
            Log::Info("Events: No available events to start");
            return std::nullopt;
        }
        chosen = *it;
    } else {
        chosen = candidates[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(candidates.size())))];
    }
    // StartResponseEventByModel sets both times anew, so the full response period counts from the
    // start of the event and not from this offer.
    EventModel model{.eventId = chosen->Id,
                     .priceToPay = goldBarPrice * chosen->RequestedPaymentMultiplier,
                     .startTime = 0,
                     .endTime = Time::UtcNow() + ResponseDuration,
                     .tutorialEvent = isTutorial};
    _awaitedEvent.Set(model);
    return model;
}

std::optional<EventModel> EventsDataProxy::GetAwaitedEvent() {
    auto model = _awaitedEvent.Value();
    _awaitedEvent.Set(std::nullopt);
    return model;
}

std::optional<EventModel> EventsDataProxy::GetNotificationEvent() {
    auto model = _notificationEvent.Value();
    _notificationEvent.Set(std::nullopt);
    // The same event may have become active while the notification waited; the notification is
    // then dropped, as an id can be active once.
    if (model && IsEventActive(model->eventId)) return std::nullopt;
    return model;
}

// Unlike the overload without a price, this one leaves the notification in place, so repeated
// calls return the same event. Creating one also makes it the awaited event.
std::optional<EventModel> EventsDataProxy::GetNotificationEvent(const BigAmount& goldBarPrice) {
    if (!_notificationEvent.Value()) _notificationEvent.Set(TryCreateResponseEvent(goldBarPrice));
    return _notificationEvent.Value();
}

EventId EventsDataProxy::StartResponseEventByModel(std::optional<EventModel> model) {
    _awaitedEvent.Set(std::nullopt);
    if (!model) return EventId::None;
    model->startTime = Time::UtcNow();
    model->endTime = model->startTime + ResponseDuration;
    auto id = model->eventId;
    AddReactiveModel(*model, true);
    return id;
}

void EventsDataProxy::FinishAnswerRequestEvent(EventId id, EventResult result) {
    auto model = TakeOut(id);
    if (!model) return;
    bool bribe = result == EventResult::Bribe;
    if (bribe) {
        AnalyticsManager::SetEventWithParams(
            AnalyticsKeys::random_event,
            {{AnalyticsKeys::event_id, id}, {AnalyticsKeys::reaction, AnalyticsKeys::bribe}});
        // From here a bribe counts as a positive answer, so the outcome is drawn from the positive
        // variants.
        result = EventResult::Positive;
    }
    auto choice = GetRandomAnswerIndex(model->Event, result);
    model->RawModel.choice = choice;
    // Handlers run between the phases: the old model is already out and the new one not yet added.
    _eventFinished.Publish({id, result, false});
    const auto& variants =
        result == EventResult::Positive ? model->Event.PositiveVariants : model->Event.NegativeVariants;
    auto effect = variants.at(static_cast<std::size_t>(choice.choiceIndex)).GetEffect(choice.variantIndex);
    if (!bribe) {
        AnalyticsManager::SetEventWithParams(
            AnalyticsKeys::random_event,
            {{AnalyticsKeys::event_id, id},
             {AnalyticsKeys::result_id, choice.choiceIndex},
             {AnalyticsKeys::effect_id, choice.variantIndex},
             {AnalyticsKeys::effect_value_x, effect.MinutesTime},
             {AnalyticsKeys::effect_value_y, effect.Coefficient},
             {AnalyticsKeys::reaction, result == EventResult::Positive ? AnalyticsKeys::yes : AnalyticsKeys::no}});
    }
    auto now = Time::UtcNow();
    AddReactiveModel(
        {.eventId = id, .startTime = now, .endTime = now + SecondsOf(effect.MinutesTime), .choice = choice}, true);
}

void EventsDataProxy::FinishBonusEvent(EventId id) {
    auto model = TakeOut(id);
    if (!model) return;
    _eventFinished.Publish({id, EventResult::Bribe, true});
    auto next = model->GetNextEvent();
    if (!next) return;
    auto choice = model->RawModel.choice.value_or(ChoiceModel{});
    // Copying the main result marks the follow-up as used: a Positive choice with index 1 runs
    // PostPositiveVariants[1], and when that ends GetNextEvent returns nothing.
    choice.additionalResult = choice.mainResult;
    choice.additionalVariantIndex = next->second->GetRandomEffectIndex();
    auto effect = next->second->GetEffect(choice.additionalVariantIndex);
    auto now = Time::UtcNow();
    AddReactiveModel(
        {.eventId = id, .startTime = now, .endTime = now + SecondsOf(effect.MinutesTime), .choice = choice}, true);
}

void EventsDataProxy::RefreshEvents() {
    // Finishing an event changes _activeEvents, so the loop walks a copy that also keeps the
    // models alive.
    std::vector<std::shared_ptr<ReactiveEventModel>> snapshot;
    for (const auto& [id, model] : _activeEvents) snapshot.push_back(model);
    for (const auto& model : snapshot) {
        auto id = model->Id();
        // An event is held back while it is watched. The last check skips one that a handler has
        // taken out during this loop.
        if (_watchedEvent == id || !model->IsFinished() || !IsEventActive(id)) continue;
        if (model->HasResponse()) {
            Log::Info("Events: Event {} bonuses", id);
            FinishBonusEvent(id);
        } else {
            Log::Info("Events: Event {} without response ended", id);
            // Running out of time without an answer counts as the negative answer.
            FinishAnswerRequestEvent(id, EventResult::Negative);
        }
    }
}

// An inactive id changes nothing. Test mode replaces the requested seconds with 10.
void EventsDataProxy::ExtendEventTime(EventId id, int seconds) {
    const auto* model = _activeEvents.Find(id);
    if (!model) return;
    (*model)->ExtendTime(_isTestMode ? 10 : seconds);
    // ExtendTime changes the model in place, so the new end time has to be copied to the saved
    // state here.
    WriteActive();
}

void EventsDataProxy::ClearEvents() {
    _awaitedEvent.Set(std::nullopt);
    // The ids are collected first because TakeOut removes entries from the map. No finish is
    // published, and the notification event is kept.
    std::vector<EventId> ids;
    for (const auto& [id, model] : _activeEvents) ids.push_back(id);
    for (auto id : ids) TakeOut(id);
}

void EventsDataProxy::RememberEventWatched(std::optional<EventId> id) {
    _watchedEvent = id;
    // Releasing the watch finishes an event whose time ran out meanwhile, as its timer has stopped
    // by then.
    if (!id) RefreshEvents();
}

ViewPositionId EventsDataProxy::GetIconBadgePosition(std::optional<EventEffectsTemplate> effect) {
    using enum EventEffectsTemplate;
    if (effect == Id3 || effect == Id5 || effect == Id6 || effect == Id7) return ViewPositionId::Position2;
    return ViewPositionId::Position1;
}

std::optional<BadgeViewInfo> EventsDataProxy::GetBadgeViewInfo(EventId id, const ReactiveEventModel& model,
                                                               bool previewMode) const {
    auto effect = model.Template();
    // An explicit Empty template hides the badge; a missing template does not and leads to the
    // person icon.
    if (effect == EventEffectsTemplate::Empty) return std::nullopt;
    BadgeViewInfo info{.Icon = model.HasResponse() && effect ? _sprites.GetIconForEvent(*effect)
                                                             : _sprites.GetJobIcons(model.Event.jobType).person,
                       .RemainTime = &model.RemainSeconds(),
                       .HasResponse = model.HasResponse(),
                       .Id = id,
                       .eventResult = model.Result(),
                       .viewPositionId = GetIconBadgePosition(effect)};
    if (previewMode) {
        // The preview gets its own copy of the time, which does not count down. The badge shares
        // ownership of it, so the pointer set below stays valid when the badge is copied.
        info.frozenTime = std::make_shared<Property<int>>(model.RemainSeconds().Value());
        info.RemainTime = info.frozenTime.get();
    }
    return info;
}

std::vector<BadgeViewInfo> EventsDataProxy::GenerateBadgesInfo() const {
    std::vector<const ReactiveEventModel*> models;
    for (const auto& [id, model] : _activeEvents) models.push_back(model.get());
    // Oldest first; the stable sort keeps events with the same start in map order.
    std::stable_sort(models.begin(), models.end(),
                     [](const auto* a, const auto* b) { return a->RawModel.startTime < b->RawModel.startTime; });
    std::vector<BadgeViewInfo> badges;
    for (const auto* model : models)
        if (auto badge = GetBadgeViewInfo(model->Id(), *model, false)) badges.push_back(std::move(*badge));
    return badges;
}

// RemainSeconds in the result points at the model's live countdown, so it is valid as long as that
// model exists.
std::optional<ActiveEventPopupViewInfo> EventsDataProxy::GetActiveEventPopupViewInfo(EventId id) const {
    const auto* found = _activeEvents.Find(id);
    if (!found) return std::nullopt;
    const auto& model = **found;
    auto effect = model.Template();
    return ActiveEventPopupViewInfo{
        .PopupTitle = model.Event.ResultTitle,
        .InfoTitle = model.Title2(),
        .InfoDescription = model.Description2(),
        .Icon = effect && *effect != EventEffectsTemplate::Empty ? _sprites.GetIconForEvent(*effect) : nullptr,
        .Id = id,
        .eventResult = model.Result(),
        .viewPositionId = GetIconBadgePosition(effect),
        .StartTime = model.RawModel.startTime,
        .EndTime = model.RawModel.endTime,
        .RemainSeconds = &model.RemainSeconds()};
}

std::optional<EventPopupViewInfo> EventsDataProxy::GetEventPopupViewInfo(EventId id) const {
    const auto* found = _activeEvents.Find(id);
    if (!found) return std::nullopt;
    const auto& model = **found;
    // An answered event takes its description from this variant; when the lookup gives null, the
    // event's own description is used.
    const auto* variant = _gameBalances.GetEventVariantData(model.RawModel);
    return EventPopupViewInfo{
        .Id = id,
        .Title = model.HasResponse() ? model.Event.ResultTitle : model.Event.Title,
        .Description = model.HasResponse() && variant ? variant->ResultDescription1 : model.Event.Description,
        .HowItWorkDescription = model.Event.HowItWorkDescription,
        .PositiveButtonText = model.Event.PositiveActionText,
        .NegativeButtonText = model.Event.NegativeActionText,
        .JobIcon = _sprites.GetJobIcons(model.Event.jobType).job,
        .JobPersonIcon = _sprites.GetJobIcons(model.Event.jobType).person,
        .Price = model.PriceToPay()};
}

std::optional<EventToastViewInfo> EventsDataProxy::GetToastInfo(EventId id) const {
    auto popup = GetEventPopupViewInfo(id);
    if (!popup) return std::nullopt;
    // Find is dereferenced without a check because the popup above exists only for an active
    // event.
    const auto& model = **_activeEvents.Find(id);
    return EventToastViewInfo{.Id = id,
                              .eventResult = model.Result(),
                              .Template = model.Template(),
                              .IsWithResponse = model.HasResponse(),
                              .RewardAmount = model.Reward(),
                              .Badge = GetBadgeViewInfo(id, model, true),
                              .Title = popup->Title,
                              .Description = popup->Description,
                              .ProfessionIcon = popup->JobIcon,
                              .PersonIcon = popup->JobPersonIcon};
}
