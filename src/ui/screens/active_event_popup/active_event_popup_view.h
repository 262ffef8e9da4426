#pragma once

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class ImageWidget;
class Node;
class Slider;
class TextWidget;
class Theme;
struct ActiveEventPopupViewInfo;

/// A running bonus of an answered event: its effect, the time left of the time it runs, and one ad that
/// lengthens a good bonus or ends a bad one.
class ActiveEventPopupView final : public ScreenView {
public:
    struct Widgets {
        ImageWidget& icon;
        Node& positiveResultIcon;
        Node& negativeResultIcon;
        Button& closeButton;
        Button& watchButton;
        TextWidget& watchButtonText;
        TextWidget& popupTitle;
        TextWidget& infoTitle;
        TextWidget& infoDescription;
        TextWidget& remainTime;
        TextWidget& totalTime;
        Slider& progress;
        Node& ratingUp;
        Node& ratingDown;
        Node& positiveHint;
        Node& negativeHint;
    };
    ActiveEventPopupView(Widgets widgets, const Theme& theme) : _widgets(widgets), _theme(theme) {}

    Subject<> CloseClicked;
    Subject<> WatchClicked;

    void OnAwake() override;
    void ConfigureView(const ActiveEventPopupViewInfo& viewInfo);
    void UpdateContentByTime(int seconds, int total);
    /// The events tutorial's free go: the ad button says so.
    void ReplaceAdsWithFree();
    const Widgets& GetWidgets() const { return _widgets; }

private:
    Widgets _widgets;
    const Theme& _theme;
    Subscription _countdown;  // replaced at every configuration
    Subscriptions _subscriptions;
};
