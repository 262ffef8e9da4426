/*
 * Runs the popup of an event whose bonus is active. Showing it passes in the event's info, which
 * ConfigureView stores and hands to the view; later effect updates and the end of an ad fetch
 * fresh info by the stored id. The watch button leads to GiveReward, through an ad or, in the
 * events tutorial, directly. Closing is refused while a tutorial is active.
 */
#include "ui/screens/active_event_popup/active_event_popup_presenter.h"

#include "core/sound/sounds_manager.h"
#include "data/balances/tutorial_data.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "ui/screens/active_event_popup/active_event_popup_view.h"

void ActiveEventPopupPresenter::OnAwake() {
    _view = GetNode().Get<ActiveEventPopupView>();
    UseFadeTransitions();
    _subscriptions += OnShowCallback.Subscribe([this](const std::any& data) {
        SoundsManager::PlaySound(AudioKey::Popup, 1);
        _services.cameras.RequestClearFocus();
        // The pointer form of any_cast gives null for a payload of another type, so such a call
        // leaves the view as it was.
        if (const auto* info = std::any_cast<ActiveEventPopupViewInfo>(&data)) ConfigureView(*info);
    });
    _subscriptions += _view->CloseClicked.Subscribe([this] { CloseUnlessTutorial(); });
    _subscriptions += _view->WatchClicked.Subscribe([this] { OnWatch(); });
    _subscriptions += _services.events.EventFinished().Subscribe([this](const FinishedEventInfo& finished) {
        // Other events may finish while this popup is open, so only the one on show closes it.
        if (finished.eventId == _eventId && GetNode().IsActive()) CloseUnlessTutorial();
    });
    _subscriptions += _services.effects.EffectsUpdated().Subscribe([this](bool) {
        if (GetNode().IsActive()) Reconfigure();
    });
}

void ActiveEventPopupPresenter::CloseUnlessTutorial() {
    if (!_services.tutorial.HasActiveTutorial()) CloseScreen();
}

void ActiveEventPopupPresenter::Reconfigure() {
    // When there is no info for the event any more, the view keeps its last contents.
    if (auto info = _services.events.GetActiveEventPopupViewInfo(_eventId)) ConfigureView(*info);
}

void ActiveEventPopupPresenter::ConfigureView(const ActiveEventPopupViewInfo& viewInfo) {
    _eventId = viewInfo.Id;
    // ConfigureView also runs on refreshes, so Opened is reported then too, not just when the
    // popup appears.
    _services.tutorial.TrackInteraction(TutorialAction::Opened, _eventId);
    _isPositive = viewInfo.eventResult == EventResult::Positive;
    _view->ConfigureView(viewInfo);
    if (_services.tutorial.ActiveTutorialId() != TutorialScenarioId::EventsTutorial) return;
    // Assigning replaces the listener of an earlier call, so refreshes during the tutorial do not
    // pile up listeners.
    _stepsListener = _services.tutorial.CurrentStep().Subscribe([this](const TutorialStepSo* step) {
        if (!step || step->PointersInfo.empty()) return;
        const bool pointsAtAd =
            std::any_of(step->PointersInfo.begin(), step->PointersInfo.end(),
                        [](const PointerInfo& p) { return p.uiTargetId == UiTargetId::AdsBoostButton; });
        if (pointsAtAd) {
            _view->ReplaceAdsWithFree();
        } else if (auto info = _services.events.GetActiveEventPopupViewInfo(_eventId)) {
            // A step that points at something else fills the view from current info again, in
            // place of the free offer.
            _view->ConfigureView(*info);
        }
    });
    _tutorialFinish = _services.tutorial.TutorialFinished().Subscribe([this](TutorialScenarioId id) {
        if (id == TutorialScenarioId::EventsTutorial) _stepsListener = Subscription();
    });
}

void ActiveEventPopupPresenter::OnWatch() {
    if (_services.tutorial.ActiveTutorialId() == TutorialScenarioId::EventsTutorial) {
        GiveReward();
        return;
    }
    std::function<void()> onEnded;
    // For a negative event onEnded stays an empty function and no watched mark is set.
    if (_isPositive) {
        // The event may not end while its ad plays, but only while that ad plays: the mark goes with the ad,
        // watched, closed early or never shown, and whatever ran out meanwhile then ends.
        const EventId id = _eventId;
        _services.events.RememberEventWatched(id);
        onEnded = [this, id] {
            _services.events.RememberEventWatched(std::nullopt);
            // By now the event may be gone or the popup hidden; in either case there is nothing to
            // redraw.
            if (auto info = _services.events.GetActiveEventPopupViewInfo(id); info && GetNode().IsActive()) {
                ConfigureView(*info);
            }
        };
    }
    _services.showRewardedAd(
        AdsPlacement::event_ads, [this] { GiveReward(); }, std::move(onEnded));
}

void ActiveEventPopupPresenter::GiveReward() {
    Log::Info("Ads watched. Give bonus");
    if (!_isPositive) {
        // The copy keeps both calls on the same event even if _eventId changes while the first one
        // runs.
        const EventId id = _eventId;
        _services.events.FinishBonusEvent(id);
        _services.effects.RemoveEventEffects(id);
        return;
    }
    // Event and effects are extended by the same 600 s so that they stay in step: a bonus with 90
    // s left goes on for 690 s.
    _services.events.ExtendEventTime(_eventId, ExtensionSeconds);
    _services.effects.ExtendEventEffects(_eventId, ExtensionSeconds);
}
