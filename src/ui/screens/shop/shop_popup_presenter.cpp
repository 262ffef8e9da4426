/*
 * Fills the shop's cards at each opening and grants what they give. Amounts are computed while a
 * card is configured and captured by its click handler, so a press grants the amount shown even if
 * the gold-bar price has moved since. Offers grant at once, exchange cards consume gold bars
 * first, and free cards show an ad first. A free card is configured again after a claim and, while
 * locked, when its cooldown ends or the game regains focus; each configuration first ends the
 * subscriptions of the one before.
 */
#include "ui/screens/shop/shop_popup_presenter.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/sound/sounds_manager.h"
#include "core/utils/time_texts.h"
#include "data/balances/game_balances.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"
#include "services/ads/rewarded_ads.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/framework/flying/flying_items_controller.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/shop/shop_popup_view.h"

namespace {

// The point that rewards fly from. The shop's cards pass their icon here, not their button.
glm::vec2 From(const Widget& widget) {
    return widget.GetRect().Center();
}

// Sprite 0 goes with dollars and sprite 1 with gold bars: an amount whose text is 250 gives
// "<sprite=0>  250" for dollars.
std::string Amount(int sprite, const BigAmount& amount) {
    return fmt::format("<sprite={}>  {}", sprite, amount.ToText());
}

}  // namespace

void ShopPopupPresenter::OnAwake() {
    _view = GetNode().Get<ShopPopupView>();
    UseFadeTransitions(0.5, 0.3);
    _subscriptions += OnShowCallback.Subscribe([this](const std::any&) { OnShowScreen(); });
    _subscriptions += _view->ClickedClose.Subscribe([this] { CloseScreen(); });
}

void ShopPopupPresenter::OnShowScreen() {
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::shop_opened);
    SoundsManager::PlaySound(AudioKey::ShopOpen, 1);
    // Ends the free cards' subscriptions from the previous opening. The other cards hold none
    // here: their handlers are simply overwritten.
    _contentDisposable.Clear();
    const auto& cards = _view->Cards();
    ConfigureShopOffers(_s.shop.SpecialOffersData, cards.specialOffersCards, false, true);
    ConfigureShopOffers(_s.shop.ComboPacks, cards.comboPacksCards, true, false);
    ConfigureShopOffers(_s.shop.GoldBarsPacks, cards.goldBarsCards, false, false);
    ConfigureShopOffers(_s.shop.CashPacks, cards.cashPacksCards, false, false);
    ConfigureExchangeBarsToCashCards();
    ConfigureFreeModel(_s.shop.GetFreeContentData(CurrencyType::Dollars), cards.freeDollarsCard);
    ConfigureFreeModel(_s.shop.GetFreeContentData(CurrencyType::Gold), cards.freeGoldCard);
}

void ShopPopupPresenter::ConfigureShopOffers(const std::vector<ShopOfferViewInfo>& offersData,
                                             const std::vector<ShowPurchasePanelView*>& offersCards,
                                             bool newLinesForPrices, bool bigIcons) {
    // With both flags off the format is "{0}  {1}"; newLinesForPrices alone gives "{0}<br>{1}",
    // and bigIcons alone "<size=70>{0}</size>  {1}".
    const std::string format =
        std::string(bigIcons ? "<size=70>{0}</size>" : "{0}") + (newLinesForPrices ? "<br>" : "  ") + "{1}";
    // Stops at the shorter of the two lists, as card i shows row i and either may run out first.
    for (std::size_t i = 0; i < offersData.size() && i < offersCards.size(); ++i) {
        const ShopOfferViewInfo& row = offersData[i];
        ShowPurchasePanelView& card = *offersCards[i];
        // Part of the dollars may be given as a number of gold bars, valued at the current price:
        // at a price of 20, 3 bars plus 100 dollars make 160.
        const BigAmount dollars = _s.wallet.GoldBarPrice * row.GoldBarsToDollars + row.Dollars;
        const BigAmount gold = row.GoldBars;
        const auto text = [&format](std::string_view sprite, const BigAmount& amount) {
            // A zero amount gives an empty text, which hides that value on the card. The format is
            // put together at run time, so fmt needs the runtime wrapper to accept it.
            return amount > BigAmount() ? fmt::format(fmt::runtime(format), sprite, amount.ToText()) : std::string();
        };
        card.SetRewards(text("<sprite=0>", dollars), text("<sprite=1>", gold));
        // The handler outlives this loop, so it captures copies and not the references to the row
        // and the format.
        card.Clicked = [this, effects = row.Effects, dollars, gold](Widget& from) {
            if (!effects.empty()) _s.effects.AddEffect(EventId::None, effects);
            _s.flying.AddDollars(dollars, EarnSource::purchase, From(from));
            _s.flying.AddGold(gold, EarnSource::shop, From(from));
        };
    }
}

void ShopPopupPresenter::ConfigureExchangeBarsToCashCards() {
    const auto& rows = _s.shop.BarsToCashData;
    const auto& cards = _view->Cards().exchangeBarsToCashCards;
    for (std::size_t i = 0; i < rows.size() && i < cards.size(); ++i) {
        const int bars = rows[i].BarsAmount;
        // At a price of 20, 5 bars at a rate of 2 give 200 dollars.
        const BigAmount reward = _s.wallet.GoldBarPrice * bars * rows[i].ExchangeRate;
        ShowPurchasePanelView& card = *cards[i];
        card.SetPriceButtonText(fmt::format("<sprite=1>  {}", bars));
        card.SetRewards(Amount(0, reward), "");
        card.Clicked = [this, bars, reward](Widget& from) {
            // The event and the reward sit in the callback, which ties them to the consumption. It
            // captures by reference, so it has to run before TryConsume returns.
            _s.wallet.TryConsume(CurrencyType::Gold, BigAmount(bars), [&] {
                AnalyticsManager::SetEventWithParams(AnalyticsKeys::hard_exchanged,
                                                     {{AnalyticsKeys::price, bars}, {AnalyticsKeys::amount, reward}});
                _s.flying.AddDollars(reward, EarnSource::purchase, From(from));
            });
        };
    }
}

void ShopPopupPresenter::ConfigureFreeModel(const FreeContentViewModel& viewModel, ShopFreePanelView& card) {
    const CurrencyType currency = viewModel.currencyType;
    // The map creates the entry at the first use, and adding the other currency's entry later does
    // not move it.
    auto& timers = _timers[currency];
    // Comes first, so that no tick or focus handler of the previous configuration acts on the new
    // state.
    timers.Clear();
    const int watched = viewModel.WatchedAmount->Value();
    const int limit = viewModel.MaxAmount;
    const int playerLevel = _s.playerLevel.PlayerLevel();
    const bool gold = currency == CurrencyType::Gold;
    // Gold depends on the player's level alone. Dollars also follow the gold-bar price: a price of
    // 20, a dependency of 3 and a level bonus of 2 give 120.
    const BigAmount reward = gold ? BigAmount(_s.balances.GetShopFreeGoldByReputationModifier(playerLevel))
                                  : _s.wallet.GoldBarPrice * _s.balances.ShopFreeCashToGoldDependency *
                                        _s.balances.GetShopCashRatingBonus(playerLevel);

    card.SetTitle(_theme.Text(ToString(currency)));
    card.SetIcon(_theme.Sprites().GetIcon(gold ? IconType::FreeGold : IconType::FreeDollar));
    card.SetRewards(Amount(gold ? 1 : 0, reward), "");
    // With a limit of 5, counts 0 to 4 offer an ad and a count of 5 locks the card.
    const bool offering = watched < limit;
    card.ActionButton().ConfigureView({
        .buttonState = offering ? ButtonState::Ads : ButtonState::Inactive,
        .mainTextMaterial = offering ? TextMaterialType::Purple : TextMaterialType::Gray,
    });

    // Each subscription ends with the next opening or with the card's next configuration, whichever first.
    const auto keep = [this, &timers](Subscription subscription) {
        // Two sets must be able to end one subscription, so they share it: whichever is cleared
        // first empties it, and the other then only empties it again.
        auto shared = std::make_shared<Subscription>(std::move(subscription));
        _contentDisposable += Subscription([shared] { *shared = {}; });
        timers += Subscription([shared] { *shared = {}; });
    };
    if (offering) {
        keep(viewModel.WatchedAmount->Subscribe(
            [&card, limit](int value) { card.ActionButton().SetText(fmt::format("<sprite=2> {}/{}", value, limit)); }));
        // The pressed widget is ignored, since the reward comes only after the ad; the start of
        // the flight is read from the card then.
        card.Clicked = [this, currency, gold, reward, &card](Widget&) {
            _s.ads.ShowRewardedAds(
                [this, currency, gold, reward, &card] {
                    // Claimed before the card is configured again below, so that the new
                    // configuration reads the model as the claim left it.
                    _s.shop.ClaimFreeContent(currency);
                    const glm::vec2 from = From(card.ActionTransform());
                    if (gold) {
                        _s.flying.AddGold(reward, EarnSource::shop, from);
                    } else {
                        _s.flying.AddDollars(reward, EarnSource::free_soft, from);
                    }
                    ConfigureFreeModel(_s.shop.GetFreeContentData(currency), card);
                },
                AdsPlacement::free_shop);
        };
        // The ticking and the focus handler below serve only a locked card.
        return;
    }
    card.Clicked = nullptr;
    // The property is kept and not its value, so each tick reads the end time afresh.
    const Property<int>* end = viewModel.Timer;
    auto tick = [this, currency, end, &card] {
        // The timer holds the moment the card unlocks, not a duration: an end of 1000 at time 940
        // leaves 60. Exactly 0 counts as over.
        const int remaining = end->Value() - Time::UtcNow();
        if (remaining > 0) {
            card.ActionButton().SetText(GenerateTimeText(remaining));
            return;
        }
        // The reset must come before the configuration. With the count still at the limit, the
        // card would lock again and its closing tick would lead straight back here, without end.
        _s.shop.ResetFreeContentModel(currency);
        ConfigureFreeModel(_s.shop.GetFreeContentData(currency), card);
    };
    keep(Time::EveryUnscaled(1, tick, 1));
    // Held in the card's timers alone, which is enough because the next opening configures the
    // card too and clears them. On return to the game the card is brought up to date without
    // waiting for a tick.
    timers += Engine::Current().FocusChanged().Subscribe([this, currency, &card](bool hasFocus) {
        if (hasFocus) ConfigureFreeModel(_s.shop.GetFreeContentData(currency), card);
    });
    tick();  // last: a cooldown already over configures the card again at once
}
