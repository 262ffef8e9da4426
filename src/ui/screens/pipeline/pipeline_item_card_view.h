#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/big_amount.h"
#include "core/ids/milestones.h"
#include "core/ids/object_ids.h"
#include "data/proxies/energy_data_proxy.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "ui/framework/buttons/enchanted_button.h"

class HoldToUpgradeButton;
class ImageWidget;
class Slider;
class TextWidget;
class Theme;
class Widget;
struct Sprite;

/// Everything one card of the conveyor, loader or truck popup shows, and where its clicks go.
struct PipelineItemCardViewInfo {
    ObjectId Id;
    const Sprite* Icon = nullptr;
    std::string Title;
    VisualMilestone Milestone = VisualMilestone::Null;
    int Level = 0;  // 0 while not bought
    int RequiredLevel = 0;
    std::int64_t Experience = 0;  // of the next data milestone, or of the purchase
    int NextMilestoneLevel = 0;
    int LastMilestoneLevel = 0;
    const Sprite* Parameter1Icon = nullptr;
    BigAmount Parameter1Value;
    std::optional<BigAmount> Parameter1NextValue;
    const Sprite* Parameter2Icon = nullptr;
    double Parameter2Value = 0;
    std::optional<double> Parameter2NextValue;
    BigAmount HardPrice;
    BigAmount SoftPrice;
    BigAmount RequiredEnergy;
    std::function<void(Widget& button, ButtonState state)> OnSoftButtonClicked;
    std::function<void(Widget& button)> OnHardButtonClicked;
    std::function<void(bool holding)> OnHoldStateChanged;  // may be empty
    bool IsPurchased = false;
    bool IsUnlocked = false;
    const Property<BigAmount>* DollarsBalance = nullptr;
    const Property<EnergyData>* EnergyBalance = nullptr;
    const Sprite* StarIcon = nullptr;
    const Sprite* EmptyStarIcon = nullptr;

    bool IsMaxed() const;
    bool IsAvailable() const { return IsUnlocked || IsPurchased; }
};

/// One card: picture, name, level and milestone progress, two figures and two buttons. It only shows its
/// record and passes clicks and holds back; the popup decides everything about money, energy and levels.
class PipelineItemCardView final : public Component {
public:
    struct Widgets {
        ImageWidget& cardBackground;
        TextWidget& titleText;
        std::array<ImageWidget*, 4> activeStars;
        ImageWidget& iconImage;
        TextWidget& levelText;
        ImageWidget& parameter1Icon;
        TextWidget& parameter1Value;
        TextWidget& parameter1NextValue;
        ImageWidget& parameter2Icon;
        TextWidget& parameter2Value;
        TextWidget& parameter2NextValue;
        HoldToUpgradeButton& softButton;
        HoldToUpgradeButton& hardButton;
        Slider& progressSlider;
        ImageWidget& progressBackground;
        TextWidget& openPreviousText;
        Widget& reputationStar;  // where the experience stars fly from
        TextWidget& milestoneRewardText;
        TextWidget& milestoneRewardValue;
        TextWidget& maxedOutText;
    };
    PipelineItemCardView(Widgets widgets, const Theme& theme) : _widgets(widgets), _theme(theme) {}

    /// Shows a record as a freshly taken card: any "Proceed" of before is gone.
    void Spawn(const PipelineItemCardViewInfo& info);
    void ConfigureView(const PipelineItemCardViewInfo& info);
    /// The soft button becomes "Proceed" with the given action, and stops following the balances.
    void ShowEnergyProceedAction(std::function<void()> openEnergyPopup);
    Widget& ReputationStar() const { return _widgets.reputationStar; }
    HoldToUpgradeButton& SoftButton() const { return _widgets.softButton; }
    HoldToUpgradeButton& HardButton() const { return _widgets.hardButton; }

    void OnAwake() override;

private:
    void OnBalances(const BigAmount& dollars, const EnergyData& energy);
    void SetSoftToRelay();
    void Show(Widget& widget, bool shown) const;

    Widgets _widgets;
    const Theme& _theme;
    PipelineItemCardViewInfo _info;
    Subscriptions _balances;  // renewed by every configuration
    Subscriptions _subscriptions;
};
