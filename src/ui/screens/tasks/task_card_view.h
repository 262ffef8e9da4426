#pragma once

#include <functional>

#include "data/proxies/tasks_data_proxy.h"
#include "engine/scene/component.h"

class Button;
class EnchantedButton;
class ImageWidget;
class Slider;
class TextWidget;
class Theme;
class TutorialTargetView;
class Widget;

/// A task's card record: the task's own, with the popup's bar colour and actions.
struct TaskCardViewInfo {
    TaskViewInfo task;
    bool greenBar = false;  // finished and waiting for its claim
    std::function<void()> GoClicked;
    std::function<void(Widget& button, bool x3)> ClaimClicked;
};

/// One short task: what to do, how far along, the reward, and where to go, claim, or claim three times.
class TaskCardView final : public Component {
public:
    struct Widgets {
        ImageWidget& topBackground;
        ImageWidget& bottomBackground;
        Button& goButton;
        TextWidget& titleText;
        Slider& progressBar;
        ImageWidget& progressImage;
        TextWidget& progressText;
        TextWidget& rewardText;
        EnchantedButton& claimButton;
        EnchantedButton& claimX3Button;
        Widget& claimedMarkObject;
        std::vector<TutorialTargetView*> tutorialTargetViews;
    };
    TaskCardView(Widgets widgets, const Theme& theme) : _widgets(std::move(widgets)), _theme(theme) {}

    void OnAwake() override;
    void ConfigureTask(TaskCardViewInfo info);
    /// During the tasks tutorial the x3 claim is free, and says so.
    void ReplaceAdsOfferWithFree();
    bool HasTarget(UiTargetId target) const;
    bool CanClaim() const { return _info.task.IsFinished && !_info.task.IsClaimed; }

private:
    Widgets _widgets;
    const Theme& _theme;
    TaskCardViewInfo _info;
    Subscriptions _subscriptions;
};
