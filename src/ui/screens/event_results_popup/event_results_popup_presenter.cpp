#include "ui/screens/event_results_popup/event_results_popup_presenter.h"

#include <algorithm>

#include "core/sound/sounds_manager.h"
#include "data/proxies/events_data_proxy.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "ui/framework/navigation/screen_navigation_system.h"
#include "ui/screens/event_results_popup/event_results_popup_view.h"

void EventResultsPopupPresenter::ShowFor(EventScreensServices& services, EventId eventId) {
    auto info = services.events.GetToastInfo(eventId);
    if (!info) return;
    services.navigation.ExecuteNavigationCommand(
        NavigationCommand().ShowNextScreen(ScreenName::EventResultsPopup).WithExtraData(*info));
}

void EventResultsPopupPresenter::OnAwake() {
    _view = GetNode().Get<EventResultsPopupView>();
    UseFadeTransitions();
    _subscriptions += OnShowCallback.Subscribe([this](const std::any& data) { OnShowScreen(data); });
    _subscriptions += _view->ClickedClose.Subscribe([this] { CloseScreen(); });
    _subscriptions += OnHideCallback.Subscribe([this] { _hideTimer = Subscription(); });
    // The card is news for the main screen: it would cover a popup's header and close button, so a popup
    // that opens takes its place, and an event that starts under a popup is told by its badge alone.
    _subscriptions += _services.navigation.ScreenShowing().Subscribe([this](const ScreenName& name) {
        if (!IsOverMainScreen(name) && GetNode().IsActive()) CloseScreen();
    });
}

bool EventResultsPopupPresenter::IsOverMainScreen(ScreenName name) {
    return name == ScreenName::MainScreen || name == ScreenName::EventResultsPopup;
}

void EventResultsPopupPresenter::OnShowScreen(const std::any& data) {
    const auto* info = std::any_cast<EventToastViewInfo>(&data);
    const auto stack = _services.navigation.NavigationStack();
    // Nothing to announce (leaving the card up would show an earlier event with no way to go), or a popup
    // is open.
    if (!info || !std::ranges::all_of(stack, IsOverMainScreen)) {
        CloseScreen();
        return;
    }
    SoundsManager::PlaySound(AudioKey::Popup, 1);
    _view->ConfigureView(*info);
    const EventId id = info->Id;
    const bool answered = info->IsWithResponse;
    _view->SetToastClickAction([this, id, answered] {
        ShowEventPopup(_services, id, answered, false);
        CloseScreen();
    });
    _hideTimer = Engine::Current().ScaledTimers().After(HideDelay, [this] { CloseScreen(); });
}
