/*
 * Runs the popup that lists the locations. Each show picks the welcome-back or the locations mode
 * from the passed value and rebuilds the cards; clicks come back through OnLevelClicked, which
 * claims income for an unlocked location and buys a locked one. Cards receive prices and the
 * unlocked state as values fixed at the build, but income, dollars and player level as properties
 * to listen to, which is why a purchase rebuilds them all. The subscriptions in _income last from
 * a show to the hide.
 */
#include "ui/screens/welcome_back/welcome_back_popup_presenter.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/sound/sounds_manager.h"
#include "core/utils/enum_steps.h"
#include "data/balances/game_balances.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/scene/node.h"
#include "services/ads/rewarded_ads.h"
#include "ui/framework/flying/flying_items_controller.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/welcome_back/welcome_back_popup_view.h"

namespace {

// The first row with this level wins; a level without a row gets a default BigAmount.
BigAmount DollarPriceOf(const GameBalances& balances, GameLevelId level) {
    for (const auto& row : balances.PriceForLevel)
        if (row.key == level) return row.value;
    return {};
}

}  // namespace

void WelcomeBackPopupPresenter::OnAwake() {
    _view = GetNode().Get<WelcomeBackPopupView>();
    UseFadeTransitions(0.5, 0.3);
    _subscriptions += OnShowCallback.Subscribe([this](const std::any& extra) { OnShowScreen(extra); });
    _subscriptions += OnHideCallback.Subscribe([this] { _income.Clear(); });
    _subscriptions += _view->ClickedClose.Subscribe([this] { CloseScreen(); });
}

void WelcomeBackPopupPresenter::OnShowScreen(const std::any& extraData) {
    SoundsManager::PlaySound(AudioKey::Popup, 1);
    _s.income.UpdatePopupShowDelay();
    // The pointer form of any_cast returns null for an empty value or another type instead of
    // throwing, so a show without a bool opens the locations mode.
    const bool* flag = std::any_cast<bool>(&extraData);
    _isWelcomeBack = flag && *flag;
    // Cleared here as well as on hide, so that a second show without a hide between does not leave
    // two sets of subscriptions.
    _income.Clear();
    if (_isWelcomeBack) {
        // Every location's income at once, and again on each change: a popup with nothing to claim closes.
        const auto closeWhenEmpty = [this] {
            // One location with income left is enough to keep the popup open.
            for (const auto& [level, income] : _s.income.GetAllLevelsIncome())
                if (!(income.Value() == BigAmount())) return;
            CloseScreen();
        };
        for (const auto& [level, income] : _s.income.GetAllLevelsIncome())
            _income += income.SubscribeChanges([closeWhenEmpty](const BigAmount&) { closeWhenEmpty(); });
    } else {
        AnalyticsManager::SetEventWithParams(AnalyticsKeys::location_opened);
    }
    _view->SetTitle(_theme.Text(_isWelcomeBack ? "WelcomeBack" : "Locations"));
    CreateLevelsCards();
    // The subscriptions above report later changes only, so a popup that opens with nothing to
    // claim has to be caught here.
    if (_isWelcomeBack) {
        bool any = false;
        for (const auto& [level, income] : _s.income.GetAllLevelsIncome())
            any = any || !(income.Value() == BigAmount());
        if (!any) CloseScreen();
    }
}

void WelcomeBackPopupPresenter::CreateLevelsCards() {
    const GameLevelId last = _s.levels.LastPurchasedLevel();
    const auto& balances = _s.upgrades.balances;
    for (auto level : EnumValues<GameLevelId>()) {
        auto& card = _view->Card(level);
        // Drops the callbacks and subscriptions of the previous build before the card is filled
        // again.
        card.Dispose();
        const bool unlocked = _s.levels.IsUnlocked(level);
        const int required = balances.GetRequiredPlayerLevelForLevel(level);
        // The upgraded levels of all four kinds are added up and divided by FullProgressLevels
        // below: a sum of 1500 gives 0.25, which the card shows as 25 percent.
        const float levels =
            _s.upgrades.conveyors.CountUpgradedLevels(level) + _s.upgrades.loaders.CountUpgradedLevels(level) +
            _s.upgrades.trucks.CountUpgradedLevels(level) + _s.upgrades.rooms.CountUpgradedLevels(level);
        BigAmount gold;
        // The gold price depends on the milestones completed in the location before, so the first
        // location, which has none before it, keeps the default amount.
        if (!unlocked && level != GameLevelId::Level1) {
            gold = _s.wallet
                       .CalculateGoldPriceForLevel(level, _upgrades.CalculateCompletedMilestones(Previous(level)), last)
                       .first;
        }
        const BigAmount dollars = DollarPriceOf(balances, level);
        const Sprite* pin = &(!unlocked        ? _theme.Icons().lock
                              : _isWelcomeBack ? _theme.Icons().dollar
                                               : _theme.Icons().locations);
        // IsPreviousUnlocked compares enum values, so it relies on GameLevelId listing the
        // locations in the order they are bought.
        LevelCardViewInfo info{
            .GameLevel = level,
            .IsUnlocked = unlocked,
            .IsWelcomeBackMode = _isWelcomeBack,
            .IsCurrent = _s.levels.CurrentGameLevel() == level,
            .IsPreviousUnlocked = last >= Previous(level),
            .Progress = levels / FullProgressLevels,
            .SoftPurchasePrice = dollars,
            .HardPurchasePrice = gold,
            .RequiredLevel = required,
            .AvailableIncome = &_s.income.ListenLevelIncome(level),
            .DollarsBalance = &_s.wallet.DollarsBalance(),
            .PlayerLevel = &_s.upgrades.playerLevel.LevelData(),
            .PinIconSprite = pin,
            .GoClicked = [this, level] { _s.levels.ChangedLevel(level); },
            .SoftClicked =
                [this, level, unlocked, required, dollars](Widget& button) {
                    // The captured copies belong to this build: a click acts on the price and
                    // unlocked state the card was built with.
                    OnLevelClicked(button, level, unlocked, required, CurrencyType::Dollars, dollars, 1);
                },
            .HardClicked =
                [this, level, unlocked, required, gold](Widget& button) {
                    // The multiplier matters only for a claim; the purchase branch ignores it, as
                    // the soft button's branch ignores the 1.
                    OnLevelClicked(button, level, unlocked, required, CurrencyType::Gold, gold, ThreefoldClaim);
                },
            .IconSprite = &_theme.LocationPicture(level),
        };
        card.Spawn(info);
    }
}

// Both buttons of both kinds of card end here: the unlocked state separates claim from purchase,
// then the multiplier or the currency separates the two buttons.
void WelcomeBackPopupPresenter::OnLevelClicked(Widget& button, GameLevelId level, bool isUnlocked, int requiredLevel,
                                               CurrencyType currency, const BigAmount& price, float multiplier) {
    // Taken before the ad, so the flying dollars start where the player tapped and the callback
    // need not hold the button.
    const glm::vec2 start = button.GetRect().Center();
    if (isUnlocked) {
        if (multiplier <= 1) {
            Claim(level, multiplier, start);
        } else {
            // Nothing is collected until the ad service runs the callback, so the income stays
            // with the location until then.
            _s.ads.ShowRewardedAds([this, level, multiplier, start] { Claim(level, multiplier, start); },
                                   AdsPlacement::claim_income_x3);
        }
        return;
    }
    // Gold bars skip the level requirement; dollars below it end the click without touching the
    // wallet.
    if (_s.upgrades.playerLevel.PlayerLevel() < requiredLevel && currency != CurrencyType::Gold) return;
    // The lambda captures by reference, so it relies on TryConsume running it before this method
    // returns.
    _s.wallet.TryConsume(currency, price, [&] {
        _s.levels.UnlockLevel(level);
        AnalyticsManager::SetEventWithParams(
            AnalyticsKeys::buy_object,
            {{AnalyticsKeys::location, _s.levels.CurrentGameLevel()}, {AnalyticsKeys::name, level}});
        // A gold purchase may come below the required level, so the previous location is upgraded
        // to make up for it, before the cards are rebuilt from the new state.
        if (currency == CurrencyType::Gold) _upgrades.UnlockContentForGoldLevel(Previous(level), requiredLevel);
        CreateLevelsCards();
    });
}

void WelcomeBackPopupPresenter::Claim(GameLevelId level, float multiplier, glm::vec2 start) {
    // The multiplier applies to the collected amount: 200 claimed threefold pays out 600.
    const BigAmount amount = _s.income.CollectIncome(level) * static_cast<double>(multiplier);
    _s.flyingItems.AddDollars(amount, EarnSource::offline, start);
}
