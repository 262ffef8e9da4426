#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/constants/constants.h"
#include "data/proxies/effects_data_proxy.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"

NAMED_ENUM(InAppOfferType, int, StarterPack = 0, UltimateOffer = 1, CashPacksSmall = 2, CashPacksMedium = 3,
           CashPacksLarge = 4, ComboPacksBasic = 5, ComboPacksStandart = 6, ComboPacksExtended = 7,
           GoldenBarsPacksSmall = 8, GoldenBarsPacksMedium = 9, GoldenBarsPacksLarge = 10);

/// One offer of the shop: its boosts, its gold bars and its dollars counted in gold bars.
struct ShopOfferViewInfo {
    std::vector<EffectPerformData> Effects;
    BigAmount GoldBars;
    BigAmount Dollars;
    int GoldBarsToDollars = 0;
    InAppOfferType Offer = InAppOfferType::StarterPack;
};

struct ExchangeBarsToCashViewInfo {
    int BarsAmount = 0;
    double ExchangeRate = 1;
    InAppOfferType Offer = InAppOfferType::StarterPack;
};

/// A free reward card: its claimed count and the end of its cooldown, shared with the proxy.
struct FreeContentViewModel {
    CurrencyType currencyType = CurrencyType::Dollars;
    int MaxAmount = Constants::MaxFreeVideos;
    const Property<int>* WatchedAmount = nullptr;
    const Property<int>* Timer = nullptr;  // the time the cooldown ends
};

/// The shop: free rewards, five in a row per currency before twelve hours of cooldown, and the fixed catalogue
/// of offers and exchanges.
class ShopDataProxy : public IDataProxy {
public:
    ShopDataProxy();

    void SetGameState(GameStateModel& state) override;
    FreeContentViewModel GetFreeContentData(CurrencyType currency) const;
    void ClaimFreeContent(CurrencyType currency);
    void ResetFreeContentModel(CurrencyType currency);

    ShopOfferViewInfo SpecialOffer;
    std::vector<ShopOfferViewInfo> SpecialOffersData;
    std::vector<ShopOfferViewInfo> ComboPacks;
    std::vector<ShopOfferViewInfo> GoldBarsPacks;
    std::vector<ShopOfferViewInfo> CashPacks;
    std::vector<ExchangeBarsToCashViewInfo> BarsToCashData;

private:
    void LoadFreeModel(std::map<CurrencyType, FreeShopModel>& models, CurrencyType currency);

    std::map<CurrencyType, Property<int>> _watchedVideos;
    std::map<CurrencyType, Property<int>> _timer;
    Subscriptions _subscriptions;
};
