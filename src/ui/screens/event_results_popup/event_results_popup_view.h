/*
 * Holds the widgets of one event card and the two ways it answers its owner: ClickedClose, a
 * subject that can have several subscribers, and a single stored click action. The event's data
 * comes in through ConfigureView, apart from construction, so the same view can be configured
 * again.
 */
#pragma once

#include <functional>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class ImageWidget;
class Node;
class TextWidget;
struct EventToastViewInfo;

/// The card that announces an event: a visitor's request as it begins, or an answered event's bonus.
class EventResultsPopupView final : public ScreenView {
public:
    // References, not owned: these widgets must outlive the view.
    struct Widgets {
        Button& closeButton;
        Button& clickZone;
        TextWidget& titleText;
        TextWidget& shortDescription;
        TextWidget& longDescription;
        Node& rewardBlock;
        Node& effectBlock;
        ImageWidget& professionIcon;
        ImageWidget& personIcon;
        TextWidget& rewardAmount;
        ImageWidget& effectIcon;
        Node& ratingUp;
        Node& ratingDown;
    };
    explicit EventResultsPopupView(Widgets widgets) : _widgets(widgets) {}

    Subject<> ClickedClose;

    void OnAwake() override;
    void ConfigureView(const EventToastViewInfo& viewInfo);
    // Replaces the action set before, so the view holds one at a time; an empty function clears
    // it.
    void SetToastClickAction(std::function<void()> action) { _clickAction = std::move(action); }

private:
    Widgets _widgets;
    std::function<void()> _clickAction;
    Subscriptions _subscriptions;
};
