#pragma once

#include <map>
#include <vector>

#include "core/ids/currency.h"
#include "data/proxies/shop_data_proxy.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class EffectsDataProxy;
class FlyingItemsController;
class GameBalances;
class IRewardedAds;
class PlayerLevelDataProxy;
class ShopFreePanelView;
class ShopPopupView;
class ShowPurchasePanelView;
class Theme;
class WalletDataProxy;

struct ShopPopupServices {
    ShopDataProxy& shop;
    const PlayerLevelDataProxy& playerLevel;
    WalletDataProxy& wallet;
    const GameBalances& balances;
    EffectsDataProxy& effects;
    FlyingItemsController& flying;
    IRewardedAds& ads;
};

/// The shop. Its offers are granted at a press, without payment (the game takes none); the exchange cards
/// turn gold bars into dollars at the gold-bar price of the opening; the free cards pay for ads, five times,
/// then wait twelve hours. Every amount is taken when the popup opens, or when a free card is configured.
class ShopPopupPresenter final : public ScreenPresenter {
public:
    ShopPopupPresenter(ShopPopupServices services, const Theme& theme) : _s(services), _theme(theme) {}

    void OnAwake() override;

private:
    void OnShowScreen();
    void ConfigureShopOffers(const std::vector<ShopOfferViewInfo>& offersData,
                             const std::vector<ShowPurchasePanelView*>& offersCards, bool newLinesForPrices,
                             bool bigIcons);
    void ConfigureExchangeBarsToCashCards();
    void ConfigureFreeModel(const FreeContentViewModel& viewModel, ShopFreePanelView& cardView);

    ShopPopupServices _s;
    const Theme& _theme;
    ShopPopupView* _view = nullptr;
    std::map<CurrencyType, Subscriptions> _timers;  // of each free card, renewed by its configuration
    Subscriptions _contentDisposable;               // of the current opening
    Subscriptions _subscriptions;
};
