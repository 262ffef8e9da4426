#pragma once

#include "core/big_amount.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class EnchantedButton;
class ImageWidget;
class Node;
class TextWidget;
struct EventPopupViewInfo;

/// A visitor's request: who asks, what for and at what price, with the three answers.
class EventPopupView final : public ScreenView {
public:
    struct Widgets {
        Button& closeButton;
        TextWidget& titleText;
        TextWidget& priceText;
        TextWidget& descriptionText;
        TextWidget& howItWorksText;
        Node& priceBox;
        TextWidget& negativeButtonText;
        ImageWidget& jobIcon;
        ImageWidget& personIcon;
        EnchantedButton& positiveButton;
        Button& negativeButton;
        Button& ignoreButton;
    };
    explicit EventPopupView(Widgets widgets) : _widgets(widgets) {}

    Subject<> ClickedClose;
    Subject<> PositiveClicked;
    Subject<> NegativeClicked;
    Subject<> IgnoreClicked;

    void OnAwake() override;
    /// Shows the request; the pay button follows the balance against this record's price only.
    void ConfigureView(const EventPopupViewInfo& viewInfo, const Property<BigAmount>& dollars);
    const Widgets& GetWidgets() const { return _widgets; }

private:
    Widgets _widgets;
    Subscription _dollarsListener;  // replaced at every configuration
    Subscriptions _subscriptions;
};
