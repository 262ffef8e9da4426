#pragma once

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;

/// Asks for a rating: yes, or no (the close button also means no).
class RateUsPopupView final : public ScreenView {
public:
    struct Widgets {
        Button& yesButton;
        Button& noButton;
        Button& closeButton;
    };
    explicit RateUsPopupView(Widgets widgets) : _widgets(widgets) {}

    Subject<> ClickedYes;
    Subject<> ClickedNo;

    void OnAwake() override;

private:
    Widgets _widgets;
    Subscriptions _subscriptions;
};
