#pragma once

#include "core/constants/screen_name.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/screens/event_popup/event_screens.h"

class EventResultsPopupView;

/// Announces an event as it starts, over the main screen only; a tap opens its popup, and it closes by itself
/// after `HideDelay` or when a popup opens.
class EventResultsPopupPresenter final : public ScreenPresenter {
public:
    static constexpr double HideDelay = 15;  // seconds

    explicit EventResultsPopupPresenter(EventScreensServices& services) : _services(services) {}

    /// Opens the card for an event that has something to show; an event that is not active (a bonus of
    /// zero minutes) opens nothing.
    static void ShowFor(EventScreensServices& services, EventId eventId);

    void OnAwake() override;

private:
    static bool IsOverMainScreen(ScreenName name);
    void OnShowScreen(const std::any& data);

    EventScreensServices& _services;
    EventResultsPopupView* _view = nullptr;
    Subscription _hideTimer;
    Subscriptions _subscriptions;
};
