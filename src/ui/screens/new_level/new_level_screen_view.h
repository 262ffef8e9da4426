#pragma once

#include "core/big_amount.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/screens/new_level/unlocked_object_view.h"

class Button;
class TextWidget;
class Widget;

struct NewLevelScreenViewInfo {
    int Level = 0;
    BigAmount Gold;
    BigAmount Cash;
    std::vector<UnlockedItemViewInfo> RewardsInfo;
};

/// The congratulations of a new player level: the level, its dollars and gold bars, what it unlocks, and the
/// claim, once or three times for an ad.
class NewLevelScreenView final : public ScreenView {
public:
    struct Widgets {
        Widget& animatedRoot;
        Button& closeButton;
        Button& adsX3Button;
        Button& simpleClaimButton;
        TextWidget& levelText;
        TextWidget& cashText;
        TextWidget& goldText;
        UnlockedCards cards;
    };
    explicit NewLevelScreenView(Widgets widgets) : _widgets(std::move(widgets)) {}

    Subject<> CloseButtonClicked;
    Subject<bool> RewardClaimed;  // three times

    void ConfigureScreen(const NewLevelScreenViewInfo& info);
    Widget& AnimatedRoot() const { return _widgets.animatedRoot; }
    Button& AdsButton() const { return _widgets.adsX3Button; }
    Button& ClaimButton() const { return _widgets.simpleClaimButton; }

    void OnAwake() override;

private:
    Widgets _widgets;
    Subscriptions _subscriptions;
};
