#pragma once

#include <any>

#include "core/ids/currency.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/screens/welcome_back/auto_upgrades.h"
#include "ui/screens/welcome_back/level_card_view.h"

class FlyingItemsController;
class IncomeDataProxy;
class IRewardedAds;
class LevelsDataProxy;
class Theme;
class WalletDataProxy;
class WelcomeBackPopupView;

struct WelcomeBackPopupServices {
    LevelsDataProxy& levels;
    WalletDataProxy& wallet;
    IncomeDataProxy& income;
    FlyingItemsController& flyingItems;
    IRewardedAds& ads;
    AutoUpgrades::Services upgrades;
};

/// One card per location. Shown with `true` it welcomes the player back: each location's offline income is
/// claimed once, or three times for an ad, and the popup closes when none is left. Shown otherwise it is
/// where the player moves between locations. In both, a locked location is bought with dollars at the
/// required player level, or with gold bars at any level.
class WelcomeBackPopupPresenter final : public ScreenPresenter {
public:
    static constexpr float FullProgressLevels = 6000;  // the summed object levels of a location done
    static constexpr float ThreefoldClaim = 3;

    WelcomeBackPopupPresenter(WelcomeBackPopupServices services, const Theme& theme)
        : _s(services), _upgrades(services.upgrades), _theme(theme) {}

    bool IsWelcomeBack() const { return _isWelcomeBack; }

    void OnAwake() override;

private:
    void OnShowScreen(const std::any& extraData);
    void CreateLevelsCards();
    void OnLevelClicked(Widget& button, GameLevelId level, bool isUnlocked, int requiredLevel, CurrencyType currency,
                        const BigAmount& price, float multiplier);
    void Claim(GameLevelId level, float multiplier, glm::vec2 start);

    WelcomeBackPopupServices _s;
    AutoUpgrades _upgrades;
    const Theme& _theme;
    WelcomeBackPopupView* _view = nullptr;
    bool _isWelcomeBack = false;
    Subscriptions _income;  // welcome-back mode, from the show to the hide
    Subscriptions _subscriptions;
};
