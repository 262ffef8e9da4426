#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/big_amount.h"
#include "core/ids/milestones.h"
#include "data/proxies/energy_data_proxy.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class HoldToUpgradeButton;
class ImageWidget;
class Slider;
class TextWidget;
class Theme;
class Widget;
struct Sprite;

/// Everything a room popup shows, rebuilt at every refresh. The last six figures belong to one room each.
struct UpgradableRoomPopupViewInfo {
    bool IsPurchased = false;
    VisualMilestone Milestone = VisualMilestone::Null;
    const Sprite* MainImage = nullptr;
    const Sprite* StarIcon = nullptr;
    const Sprite* EmptyStarIcon = nullptr;
    int Level = 0;  // 0 while not bought
    int NextMilestoneLevel = 0;
    int LastMilestoneLevel = 0;
    std::int64_t Experience = 0;  // of the next data milestone, or of the purchase
    BigAmount EnergyPrice;
    BigAmount SoftPrice;
    BigAmount HardPrice;
    std::function<void(Widget& button, ButtonState state)> OnSoftClicked;
    std::function<void(Widget& button)> OnHardClicked;
    const Property<BigAmount>* DollarsBalance = nullptr;
    const Property<EnergyData>* EnergyBalance = nullptr;
    // The power room
    BigAmount UsedEnergy;
    BigAmount AvailableEnergy;
    BigAmount NextLevelEnergy;
    // The marketing room, in percent
    double IncomeBonus = 0;
    double NextLevelIncomeBonus = 0;
    double LegendaryContractChance = 0;
    double NextLevelLegendaryContractChance = 0;

    bool IsMaxed() const;
};

/// The one room of a room popup: its picture and stars, the level's way to the next milestone and what that
/// milestone pays, and two hold buttons (dollars and energy, or an ad once bought; gold bars for five levels).
class UpgradableRoomPopupView : public ScreenView {
public:
    static constexpr float MinSliderValue = 0.05f;

    struct Widgets {
        ImageWidget& mainImage;
        std::array<ImageWidget*, 4> activeStars;
        Button& closeButton;
        TextWidget& milestoneRewardText;
        TextWidget& milestoneRewardValue;
        Widget& milestoneRewardIcon;  // where the experience stars fly from
        TextWidget& progressLevelText;
        Slider& progressSlider;
        HoldToUpgradeButton& softButton;
        HoldToUpgradeButton& hardButton;
    };
    UpgradableRoomPopupView(Widgets widgets, const Theme& theme) : _theme(theme), _widgets(widgets) {}

    Subject<> CloseButtonClicked;

    virtual void ConfigureView(const UpgradableRoomPopupViewInfo& info);
    /// The soft button becomes "Proceed" with the given action, and stops following the balances.
    void ShowEnergyProceedAction(std::function<void()> openEnergyPopup);
    Widget& MilestoneRewardIcon() const { return _widgets.milestoneRewardIcon; }
    HoldToUpgradeButton& SoftButton() const { return _widgets.softButton; }
    HoldToUpgradeButton& HardButton() const { return _widgets.hardButton; }

    void OnAwake() override;

protected:
    const Theme& _theme;

private:
    void OnBalances(const BigAmount& dollars, const EnergyData& energy);
    void SetSoftToRelay();

    Widgets _widgets;
    UpgradableRoomPopupViewInfo _info;
    Subscriptions _balances;  // renewed by every configuration
    Subscriptions _subscriptions;
};

/// The power room: the location's energy, used of available, and what the next level adds.
class PowerRoomPopupView final : public UpgradableRoomPopupView {
public:
    struct Figures {
        TextWidget& powerText;
        TextWidget& newLevelPower;
    };
    PowerRoomPopupView(Widgets widgets, Figures figures, const Theme& theme)
        : UpgradableRoomPopupView(widgets, theme), _figures(figures) {}

    void ConfigureView(const UpgradableRoomPopupViewInfo& info) override;
    /// A tutorial points at the gold button: it costs nothing this time.
    void ReplaceHardWithFree();

private:
    Figures _figures;
};

/// The marketing room: its income bonus and its chance of legendary contracts, each with the next level's gain.
class MarketingRoomPopupView final : public UpgradableRoomPopupView {
public:
    struct Figures {
        TextWidget& incomeText;
        TextWidget& newIncomeLevelText;
        TextWidget& legendaryText;
        TextWidget& newLegendaryLevelText;
    };
    MarketingRoomPopupView(Widgets widgets, Figures figures, const Theme& theme)
        : UpgradableRoomPopupView(widgets, theme), _figures(figures) {}

    void ConfigureView(const UpgradableRoomPopupViewInfo& info) override;

private:
    Figures _figures;
};
