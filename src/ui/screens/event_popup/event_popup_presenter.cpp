/*
 * Runs the popup that asks the player to answer an event. Showing it stores a copy of the event's
 * record, adjusts the price and hands the result to the view; the three answers then work on that
 * stored copy. An answer does not close the popup itself: it finishes the event, and the finished
 * notification closes it, which also covers an event that ends elsewhere.
 */
#include "ui/screens/event_popup/event_popup_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "core/sound/sounds_manager.h"
#include "data/balances/game_balances.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "ui/screens/event_popup/event_popup_view.h"

void EventPopupPresenter::OnAwake() {
    _view = GetNode().Get<EventPopupView>();
    UseFadeTransitions();
    _subscriptions += OnShowCallback.Subscribe([this](const std::any& data) { OnShowScreen(data); });
    _subscriptions += _view->ClickedClose.Subscribe([this] {
        // While a tutorial is active the close button does nothing, so the player has to answer.
        if (!_services.tutorial.HasActiveTutorial()) CloseScreen();
    });
    _subscriptions += _view->PositiveClicked.Subscribe([this] { OnPositive(); });
    _subscriptions += _view->NegativeClicked.Subscribe([this] { OnNegative(); });
    _subscriptions += _view->IgnoreClicked.Subscribe([this] { OnBribe(); });
    _subscriptions += _services.events.EventFinished().Subscribe([this](const FinishedEventInfo& finished) {
        // The record stays stored after closing, so the active check keeps a hidden popup from
        // closing again.
        if (_viewInfo && finished.eventId == _viewInfo->Id && GetNode().IsActive()) CloseScreen();
    });
}

void EventPopupPresenter::OnShowScreen(const std::any& data) {
    SoundsManager::PlaySound(AudioKey::Popup, 1);
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::event_opened);
    _services.cameras.RequestClearFocus();
    const auto* info = std::any_cast<EventPopupViewInfo>(&data);
    if (!info) return;
    _services.tutorial.TrackInteraction(TutorialAction::Opened, info->Id);
    // A copy, so that the price can be changed without touching the data passed in.
    _viewInfo = *info;
    _viewInfo->Price =
        _viewInfo->Price * _services.balances.GetEventRatingBonusBonus(_services.playerLevel.PlayerLevel());
    const BigAmount& dollars = _services.wallet.DollarsBalance().Value();
    // In the events tutorial the price never exceeds the balance. With a stored price of 100, a
    // bonus of 1.5 and 120 dollars, 150 becomes 120, and the answer stays affordable.
    if (_services.tutorial.ActiveTutorialId() == TutorialScenarioId::EventsTutorial && _viewInfo->Price > dollars) {
        _viewInfo->Price = dollars;
    }
    _view->ConfigureView(*_viewInfo, _services.wallet.DollarsBalance());
}

void EventPopupPresenter::OnPositive() {
    if (!_viewInfo) return;
    const EventId id = _viewInfo->Id;
    // The event finishes only in the callback. The id is captured by value, so the callback does
    // not depend on the stored record.
    _services.wallet.TryConsume(CurrencyType::Dollars, _viewInfo->Price, [this, id] {
        Log::Info("Event: Positive button clicked");
        _services.events.FinishAnswerRequestEvent(id, EventResult::Positive);
    });
}

void EventPopupPresenter::OnNegative() {
    if (_viewInfo) _services.events.FinishAnswerRequestEvent(_viewInfo->Id, EventResult::Negative);
}

void EventPopupPresenter::OnBribe() {
    if (!_viewInfo) return;
    const EventId id = _viewInfo->Id;
    // The reward callback finishes the event; the empty last argument means that an ad ended
    // without a reward changes nothing here.
    _services.showRewardedAd(AdsPlacement::bribe_event,
                             [this, id] { _services.events.FinishAnswerRequestEvent(id, EventResult::Bribe); }, {});
}
