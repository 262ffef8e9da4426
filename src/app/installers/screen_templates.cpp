#include "app/installers/screen_templates.h"

#include "ui/screens/bank/bank_popups_template.h"
#include "ui/screens/loading/loading_screen_template.h"
#include "ui/screens/main/main_screen_template.h"
#include "ui/screens/rooms/room_popup_template.h"
#include "ui/screens/shop/shop_popup_template.h"

namespace {

RoomPopupServices RoomServices(const SpendingServices& s) {
    return {{s.levels, s.wallet, s.energy, s.effects, s.cameras, s.tutorial, s.balances, s.playerLevel, s.actions,
             s.prices, s.ads, s.toasts},
            s.rooms};
}

BankPopupServices BankServices(const SpendingServices& s) {
    return {s.levels, s.effects, s.actions, s.ads, s.tutorial, s.cameras};
}

}  // namespace

std::map<ScreenName, ScreenTemplate> ScreenTemplates(const ScreenServices& services) {
    const ScreenServices s = services;  // references only: each template keeps its own copy
    return {
        {ScreenName::LoadingScreen, [s](Node& root) { BuildLoadingScreen(root, s.theme, s.loadingBackground); }},
        {ScreenName::MainScreen,
         [s](Node& root) { BuildMainScreen(root, s.theme, s.mainScreen(), s.navigation, s.coordinator); }},
        {ScreenName::PowerRoomPopup, [s](Node& root) { BuildPowerRoomPopup(root, s.theme, RoomServices(s.spending)); }},
        {ScreenName::MarketingRoomPopup,
         [s](Node& root) { BuildMarketingRoomPopup(root, s.theme, RoomServices(s.spending), s.spending.marketing); }},
        {ScreenName::InstantCashPopup,
         [s](Node& root) {
             BuildInstantCashPopup(root, s.theme, BankServices(s.spending), s.spending.instantCash, s.spending.flying);
         }},
        {ScreenName::TemporaryBoostPopup,
         [s](Node& root) { BuildTemporaryBoostPopup(root, s.theme, BankServices(s.spending)); }},
        {ScreenName::ShopPopup,
         [s](Node& root) {
             const SpendingServices& d = s.spending;
             BuildShopPopup(root, s.theme, {d.shop, d.playerLevel, d.wallet, d.balances, d.effects, d.flying, d.ads});
         }},
    };
}
