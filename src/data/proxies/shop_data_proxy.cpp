/*
 * Holds the shop's fixed catalogue and runs the free rewards of each currency. The constructor
 * fills the catalogue; SetGameState must run before the free reward methods, because it creates
 * the per-currency properties they look up. From then on a claim or reset only sets those
 * properties, and subscriptions copy the new values into the save.
 */
#include "data/proxies/shop_data_proxy.h"

#include "engine/time/time.h"

namespace {

// Without boost minutes the offer has no effect at all, as with the plain gold and cash packs;
// otherwise it gets one income boost of 1.5 for that many minutes.
ShopOfferViewInfo Offer(InAppOfferType offer, int goldBars, int barsToDollars, std::optional<int> boostMinutes) {
    ShopOfferViewInfo info{.GoldBars = goldBars, .GoldBarsToDollars = barsToDollars, .Offer = offer};
    if (boostMinutes) info.Effects.emplace_back(EffectType::IncomeBoostByAds, 1.5, *boostMinutes);
    return info;
}

}  // namespace

ShopDataProxy::ShopDataProxy() {
    using enum InAppOfferType;
    SpecialOffer = Offer(StarterPack, 1850, 450, 1500);
    SpecialOffersData = {Offer(StarterPack, 150, 50, 120), Offer(UltimateOffer, 600, 160, 400)};
    ComboPacks = {Offer(ComboPacksBasic, 35, 10, 20), Offer(ComboPacksStandart, 100, 35, 60),
                  Offer(ComboPacksExtended, 270, 80, 150)};
    GoldBarsPacks = {Offer(GoldenBarsPacksSmall, 50, 0, std::nullopt),
                     Offer(GoldenBarsPacksMedium, 180, 0, std::nullopt),
                     Offer(GoldenBarsPacksLarge, 450, 0, std::nullopt)};
    CashPacks = {Offer(CashPacksSmall, 0, 60, std::nullopt), Offer(CashPacksMedium, 0, 210, std::nullopt),
                 Offer(CashPacksLarge, 0, 580, std::nullopt)};
    BarsToCashData = {{10, static_cast<double>(0.7f)}, {100, 1.0}, {250, static_cast<double>(1.3f)}};
}

void ShopDataProxy::SetGameState(GameStateModel& state) {
    state.freeShopModels[CurrencyType::Dollars];
    state.freeShopModels[CurrencyType::Gold];
    LoadFreeModel(state.freeShopModels, CurrencyType::Dollars);
    LoadFreeModel(state.freeShopModels, CurrencyType::Gold);
}

void ShopDataProxy::LoadFreeModel(std::map<CurrencyType, FreeShopModel>& models, CurrencyType currency) {
    auto& model = models[currency];
    // Without a running cooldown every start begins a fresh series of free rewards.
    if (model.lastVideoTime < Time::UtcNow()) model = {};
    auto& watched = _watchedVideos[currency];
    watched.Set(model.watchedAmount);
    // The lambda keeps a reference to the map entry. Adding other currencies to a std::map leaves
    // it valid, but the entry must outlive the subscription.
    _subscriptions += watched.SubscribeChanges([&model](int value) { model.watchedAmount = value; });
    auto& timer = _timer[currency];
    timer.Set(model.lastVideoTime);
    _subscriptions += timer.SubscribeChanges([&model](int value) { model.lastVideoTime = value; });
}

FreeContentViewModel ShopDataProxy::GetFreeContentData(CurrencyType currency) const {
    // The card gets pointers to this proxy's own properties, so it follows later claims but must
    // not outlive the proxy.
    return {currency, Constants::MaxFreeVideos, &_watchedVideos.at(currency), &_timer.at(currency)};
}

void ShopDataProxy::ClaimFreeContent(CurrencyType currency) {
    auto& watched = _watchedVideos.at(currency);
    watched.Set(watched.Value() + 1);
    // With a maximum of 5, the claim that raises the count from 4 to 5 starts the cooldown. The
    // count stays at 5 until it is reset.
    if (watched.Value() > Constants::MaxFreeVideos - 1) {
        _timer.at(currency).Set(Time::UtcNow() + Constants::FreeVideosRestoreTime);
    }
}

void ShopDataProxy::ResetFreeContentModel(CurrencyType currency) {
    _watchedVideos.at(currency).Set(0);
    _timer.at(currency).Set(0);
}
