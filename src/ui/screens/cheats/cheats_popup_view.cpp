/*
 * Turns clicks and text edits on the cheat panel into the view's typed events. OnAwake ties each
 * button to one event, with a fixed argument where the event carries one, and keeps the
 * subscriptions in the view. What an event leads to is up to its listeners.
 */
#include "ui/screens/cheats/cheats_popup_view.h"

#include "core/utils/throttle.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"

void CheatsPopupView::SetEffects(std::vector<std::string> names) {
    _widgets.EffectsDropdown.SetOptions(std::move(names));
}

void CheatsPopupView::OnAwake() {
    // The event is captured by reference because it is a member of this view, while the arguments
    // are copied into the handler. Without an argument the pack is empty, which fits a Subject<>.
    const auto wire = [this](Button& button, auto& event, auto... argument) {
        _subscriptions += ActionWithThrottle(button.Clicked, [&event, argument...] { event.Publish(argument...); });
    };
    // The const does not reach the widgets: the members are references, so w still yields mutable
    // buttons and inputs.
    const Widgets& w = _widgets;
    wire(w.closeButton, CloseClicked);
    wire(w.skip10IdleMinutes, IdleTimeSkipClicked, 10);
    wire(w.skip30IdleMinutes, IdleTimeSkipClicked, 30);
    wire(w.skip60IdleMinutes, IdleTimeSkipClicked, 60);
    wire(w.skip1OfflineMinutes, OfflineTimeSkipClicked, 1);
    wire(w.skip10OfflineMinutes, OfflineTimeSkipClicked, 10);
    wire(w.skip30OfflineMinutes, OfflineTimeSkipClicked, 30);
    wire(w.skip60OfflineMinutes, OfflineTimeSkipClicked, 60);
    wire(w.skip105OfflineMinutes, OfflineTimeSkipClicked, 105);
    wire(w.add1Rating, RatingAdded, 1);
    wire(w.add12Rating, RatingAdded, -1);
    wire(w.effectTest, CheckEffect);
    wire(w.addIncomeEffect1, AddEffect);
    wire(w.watchAdsButton, WatchAdsClicked);
    wire(w.completeDelivery, DeliveryCompleted);
    wire(w.completeEvents, EventsCompleted);
    wire(w.speed1, SpeedChanged, 1.0);
    wire(w.speed2, SpeedChanged, 2.0);
    wire(w.speed4, SpeedChanged, 4.0);
    wire(w.clearEventsButton, ClearEventsClicked);
    wire(w.skipTasksGroup, SkipGroup);
    wire(w.backTasksGroup, BackGroup);
    wire(w.fulfillLevelButton, FulfillLevelClicked);
    wire(w.showAds, ShowAdsConsole);
    // Either field raises the same event and the typed text is dropped, so a listener has to read
    // both fields through GetWidgets.
    for (TextInput* input : {&w.SoftCurrencyCoefficientInputField, &w.SoftCurrencyMagnitudeInputField}) {
        _subscriptions += input->Changed.Subscribe([this](const std::string&) { SoftCurrencyUpdated.Publish(); });
    }
    for (TextInput* input : {&w.HardCurrencyCoefficientInputField, &w.HardCurrencyMagnitudeInputField}) {
        _subscriptions += input->Changed.Subscribe([this](const std::string&) { HardCurrencyUpdated.Publish(); });
    }
}
