#pragma once

#include <functional>

#include "core/big_amount.h"
#include "core/ids/level_ids.h"
#include "data/proxies/reputation_data_proxy.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"

class Button;
class EnchantedButton;
class ImageWidget;
class Slider;
class TextWidget;
class Theme;
class Widget;
struct Sprite;

/// What one location's card shows, and where its buttons go.
struct LevelCardViewInfo {
    GameLevelId GameLevel = GameLevelId::Level1;
    bool IsUnlocked = false;
    bool IsWelcomeBackMode = false;
    bool IsCurrent = false;
    bool IsPreviousUnlocked = false;
    float Progress = 0;  // 0 to 1
    BigAmount SoftPurchasePrice;
    BigAmount HardPurchasePrice;
    int RequiredLevel = 0;
    const Property<BigAmount>* AvailableIncome = nullptr;
    const Property<BigAmount>* DollarsBalance = nullptr;
    const Property<PlayerLevelData>* PlayerLevel = nullptr;
    const Sprite* PinIconSprite = nullptr;
    std::function<void()> GoClicked;
    std::function<void(Widget& button)> SoftClicked;  // claim, or buy with dollars
    std::function<void(Widget& button)> HardClicked;  // claim three times, or buy with gold bars
    const Sprite* IconSprite = nullptr;
};

/// One location on the welcome-back and locations popup: an unlocked one with its progress, its income and
/// the two claim buttons; a locked one with its requirement and the two prices.
class LevelCardView final : public Component {
public:
    struct Widgets {
        ImageWidget& background;
        ImageWidget& icon;
        TextWidget& titleText;
        Widget& progressObject;
        Slider& progressBar;
        TextWidget& progressText;
        TextWidget& descriptionText;
        Widget& pin;
        ImageWidget& pinIcon;
        TextWidget& pinText;
        TextWidget& requiredOrIncomeTitleText;
        TextWidget& incomeText;
        TextWidget& requiredLevelText;
        TextWidget& openPreviousText;
        Button& goButton;
        EnchantedButton& softButton;
        EnchantedButton& hardButton;
    };
    LevelCardView(Widgets widgets, const Theme& theme) : _widgets(widgets), _theme(theme) {}

    void Spawn(const LevelCardViewInfo& info);
    /// Hidden and idle until spawned again.
    void Dispose();
    EnchantedButton& SoftButton() const { return _widgets.softButton; }
    EnchantedButton& HardButton() const { return _widgets.hardButton; }
    Button& GoButton() const { return _widgets.goButton; }

    void OnAwake() override;

private:
    void ConfigureIncome(const BigAmount& income);
    void ConfigureLocked();

    Widgets _widgets;
    const Theme& _theme;
    LevelCardViewInfo _info;
    Subscriptions _live;  // the income of an unlocked card, or the balances of a locked one
    Subscriptions _subscriptions;
};
