#pragma once

#include <optional>

#include "data/proxies/events_data_proxy.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/screens/event_popup/event_screens.h"

class EventPopupView;

/// A visitor's request: pay its price (positive), refuse (negative), or bribe with an ad (positive too).
/// The popup closes when the event it shows finishes, answered here or elsewhere, or run out.
class EventPopupPresenter final : public ScreenPresenter {
public:
    explicit EventPopupPresenter(EventScreensServices& services) : _services(services) {}

    void OnAwake() override;
    void OnShowScreen(const std::any& data);
    /// The price charged: the stored price times the player level's event bonus, capped at the balance
    /// during the events tutorial.
    const BigAmount& Price() const { return _viewInfo->Price; }
    /// The event the popup shows.
    EventId ShownEventId() const { return _viewInfo ? _viewInfo->Id : EventId::None; }

private:
    void OnPositive();
    void OnNegative();
    void OnBribe();

    EventScreensServices& _services;
    EventPopupView* _view = nullptr;
    std::optional<EventPopupViewInfo> _viewInfo;
    Subscriptions _subscriptions;
};
