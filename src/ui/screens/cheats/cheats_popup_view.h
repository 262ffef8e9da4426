/*
 * Holds the cheat panel's widgets and the events they raise, so listeners need not deal with
 * single buttons. The widgets come in through the constructor, OnAwake connects them, and
 * listeners subscribe to the public subjects. Events without a payload, such as AddEffect, leave
 * the listener to read the dropdown and the inputs through GetWidgets.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class Dropdown;
class TextInput;

/// The developers' panel of test builds: one event per kind of control, each button with its fixed argument.
class CheatsPopupView final : public ScreenView {
public:
    // The members are references: each must be bound when the struct is made, the widgets must
    // outlive the view, and a filled Widgets cannot be assigned over later.
    struct Widgets {
        Button& closeButton;
        Button& skip10IdleMinutes;
        Button& skip30IdleMinutes;
        Button& skip60IdleMinutes;
        Button& skip1OfflineMinutes;
        Button& skip10OfflineMinutes;
        Button& skip30OfflineMinutes;
        Button& skip60OfflineMinutes;
        Button& skip105OfflineMinutes;
        Button& add1Rating;
        Button& add12Rating;  // takes one star away
        Button& effectTest;
        Button& addIncomeEffect1;
        Button& watchAdsButton;
        Button& completeDelivery;
        Button& completeEvents;
        Button& speed1;
        Button& speed2;
        Button& speed4;
        Button& clearEventsButton;
        Button& skipTasksGroup;
        Button& backTasksGroup;
        Button& fulfillLevelButton;
        Button& showAds;
        Dropdown& EffectsDropdown;
        TextInput& EffectMultiplierInputField;
        TextInput& EffectMinutesInputField;
        TextInput& SoftCurrencyCoefficientInputField;
        TextInput& SoftCurrencyMagnitudeInputField;
        TextInput& HardCurrencyCoefficientInputField;
        TextInput& HardCurrencyMagnitudeInputField;
    };
    explicit CheatsPopupView(Widgets widgets) : _widgets(widgets) {}

    Subject<> CloseClicked;
    Subject<int> IdleTimeSkipClicked;     // minutes
    Subject<int> OfflineTimeSkipClicked;  // minutes
    Subject<int> RatingAdded;             // stars, negative to take away
    Subject<> CheckEffect;
    Subject<> AddEffect;
    Subject<> WatchAdsClicked;
    Subject<> DeliveryCompleted;
    Subject<> EventsCompleted;
    Subject<double> SpeedChanged;  // the time scale
    Subject<> ClearEventsClicked;
    Subject<> SkipGroup;
    Subject<> BackGroup;
    Subject<> FulfillLevelClicked;
    Subject<> ShowAdsConsole;
    Subject<> SoftCurrencyUpdated;
    Subject<> HardCurrencyUpdated;

    // Const covers only the struct; the widgets behind its references can still be changed by the
    // caller.
    const Widgets& GetWidgets() const { return _widgets; }
    void SetEffects(std::vector<std::string> names);

    void OnAwake() override;

private:
    Widgets _widgets;
    // Declared after the subjects and so destroyed before them, because the click handlers hold
    // references to those subjects.
    Subscriptions _subscriptions;
};
