/*
 * Fills the three truck cards from the data proxies and carries out what their buttons ask for.
 * Showing the screen or regaining focus runs GenerateItems, which hands each card a fresh record
 * with callbacks bound to its truck, then subscribes to the gold balance to keep speed-up prices
 * current. Speeding up and renewing change the contract first and then build the cards again, so
 * the cards always show stored state. Hiding the popup stops the gold listener and the countdowns.
 */
#include "ui/screens/contracts/contracts_popup_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "core/catalogues/sprites_assets.h"
#include "core/sound/sounds_manager.h"
#include "data/balances/game_balances.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"
#include "services/ads/rewarded_ads.h"
#include "ui/framework/flying/flying_items_controller.h"
#include "ui/framework/navigation/screen_navigation.h"
#include "ui/screens/contracts/contract_card_view.h"
#include "ui/screens/contracts/contracts_popup_view.h"

namespace {
// The index here is also the index into _cards, so the length has to match that array's size of
// three.
constexpr std::array Trucks{TruckId::Truck1, TruckId::Truck2, TruckId::Truck3};
constexpr float SignSoundVolume = 0.85f;
}  // namespace

void ContractsPopupPresenter::OnAwake() {
    // The view must sit on the same node as this presenter, since the result is used without a
    // check.
    auto* view = GetNode().Get<ContractsPopupView>();
    for (std::size_t i = 0; i < Trucks.size(); ++i) _cards[i] = &view->Card(Trucks[i]);
    UseFadeTransitions();
    // Another popup may have changed a contract while this one was out of focus, so the records
    // are read again.
    _subscriptions += OnGotFocusCallback.Subscribe([this] { GenerateItems(); });
    _subscriptions += OnHideCallback.Subscribe([this] {
        _goldListener = Subscription();
        for (ContractCardView* card : _cards) card->StopCountdown();
    });
    _subscriptions += view->ClickedCloseButton.Subscribe([this] { OnCloseClicked(); });
}

void ContractsPopupPresenter::OnShowScreen(const std::any& extraData) {
    // GenerateItems and the price calculation read _level, so it has to be set before them.
    _level = _s.levels.CurrentGameLevel();
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::contracts_opened);
    GenerateItems();
    ScreenWithTutorialPresenter::OnShowScreen(extraData);
}

void ContractsPopupPresenter::GenerateItems() {
    // The old listener goes first, so a balance change during the build cannot price cards that
    // are only partly configured.
    _goldListener = Subscription();
    for (std::size_t i = 0; i < Trucks.size(); ++i) {
        const TruckId truck = Trucks[i];
        const auto& parking = _s.truckParkings.GetObjectDataProxy(_level, truck);
        // The contract is filled in for each truck, bought or not, and the lines below rely on
        // that when they dereference it. The card itself checks IsOpened before showing it.
        ContractCardViewInfo info{
            .IsOpened = parking.IsPurchased(),
            .truckId = truck,
            .TruckCapacity = parking.Capacity().Value(),
            .Contract = _s.contracts.GetActiveTruckContract(_level, truck).Value(),
        };
        // A capacity of 200 with a multiplier of 1.5 gives 300, which the card shows only while
        // the contract runs.
        info.BoostedTruckCapacity = info.TruckCapacity * info.Contract->ValueMultiplier();
        info.GradeColor = _s.sprites.GetAssetsForGrade(info.Contract->Grade()).color;
        if (_s.clientLogo) info.ClientLogo = _s.clientLogo(info.Contract->Icon());
        info.AddContractClicked = [this, truck] { OnAddContractClicked(truck); };
        info.RenewContractClicked = [this, truck] { OnRenewContract(truck); };
        info.SpeedUpContractClicked = [this, truck](Widget& button) { OnSpeedUpClicked(truck, button); };
        info.OpenTruckClicked = [this] { OnProceedClicked(); };
        _cards[i]->ConfigureView(std::move(info));
    }
    // The shown prices follow the builds and the gold balance, not the countdown; a click charges the
    // price of its own moment.
    _goldListener = _s.wallet.GoldBalance().Subscribe([this](const BigAmount&) {
        for (ContractCardView* card : _cards) {
            const auto& parking = _s.truckParkings.GetObjectDataProxy(_level, card->GetTruckId());
            const auto& contract = _s.contracts.GetActiveTruckContract(_level, card->GetTruckId()).Value();
            card->SetSpeedUpPrice(CalculateSpeedUp(contract, parking.Capacity().Value()).gold);
        }
    });
}

ContractsPopupPresenter::SpeedUp ContractsPopupPresenter::CalculateSpeedUp(const ContractViewInfo& contract,
                                                                           const BigAmount& capacity) const {
    // The default amounts tell OnSpeedUpClicked that there is nothing to sell.
    if (contract.IsFinished()) return {};
    // Capacity times multiplier times the minutes left, scaled for the player's level: 100 x 2 x
    // 30 with a modifier of 1 is 6000, before the income modifiers.
    BigAmount price = capacity * contract.ValueMultiplier() * contract.GetRemainMinutes() *
                      _s.balances.GetSpeedUpRatingModifier(_s.playerLevel.PlayerLevel());
    price = WithIncomeModifiers(price, true);
    const BigAmount gold = _s.wallet.CalculatePriceInGoldBars(price, false);
    const BigAmount goldWorth = gold * _s.wallet.GoldBarPrice;
    // The payout is the lower of the income and the worth of the gold. With an income of 5000, 3
    // bars at 1000 each pay 3000, while 10 bars pay 5000.
    return {gold, goldWorth < price ? goldWorth : price};
}

BigAmount ContractsPopupPresenter::WithIncomeModifiers(const BigAmount& value, bool withMarketing) const {
    // The truck income's own modifiers, the client-contract effect excepted.
    double factor =
        _s.reputation.ReputationIncomeMultiplier() * _s.effects.GetEffectBonus(EffectType::IncomeBoostByAds, 1);
    if (withMarketing) {
        factor *= _s.marketing.GetMarketingIncomeMultiplier(_level, _s.rooms.GetRoomLevel(_level, RoomId::Marketing)) *
                  _s.effects.GetEffectBonus(EffectType::MarketingRoomBonus, 1);
    }
    return value * factor;
}

void ContractsPopupPresenter::OnSpeedUpClicked(TruckId truck, Widget& button) {
    const auto& contract = _s.contracts.GetActiveTruckContract(_level, truck).Value();
    const auto& parking = _s.truckParkings.GetObjectDataProxy(_level, truck);
    const SpeedUp speedUp = CalculateSpeedUp(contract, parking.Capacity().Value());
    // Covers a click that lands after the contract has run out but before the card's next tick has
    // hidden the button.
    if (speedUp.gold.IsExactly(BigAmount(0))) return;
    // The id and the button's centre are taken before the purchase, because finishing the contract
    // and rebuilding the cards may change what both are read from.
    const ContractId id = contract.GetContractId();
    const glm::vec2 start = button.GetRect().Center();
    // The callback borrows this call's local variables by reference, so it has to run before the
    // function returns. Within it the contract is finished before GenerateItems, or the card would
    // be built as still running.
    _s.wallet.TryConsume(CurrencyType::Gold, speedUp.gold, [&] {
        _s.flyingItems.AddDollars(speedUp.dollars, EarnSource::truck_speedup, start);
        SoundsManager::PlaySound(AudioKey::SignContract, SignSoundVolume);
        _s.contracts.FinishContract(_level, id);
        GenerateItems();
        GameActionData action{.GameActionType = TaskAction::SpeedUpContract, .LargeAmount = BigAmount(1), .Extra = id};
        _s.gameActions.PerformActions(_level, {action});
    });
}

void ContractsPopupPresenter::OnRenewContract(TruckId truck) {
    _s.ads.ShowRewardedAds(
        [this, truck] {
            // The reward arrives after the ad, so the level is read at that moment, and this and
            // truck are captured by value instead of borrowing locals.
            const GameLevelId level = _s.levels.CurrentGameLevel();
            _s.contracts.TryToRenewContract(level, truck);
            GenerateItems();
            SoundsManager::PlaySound(AudioKey::SignContract, SignSoundVolume);
            GameActionData action{
                .GameActionType = TaskAction::Use, .LargeAmount = BigAmount(1), .Extra = GoodType::RenewContract};
            _s.gameActions.PerformActions(level, {action});
        },
        AdsPlacement::renew_contract);
}

void ContractsPopupPresenter::OnAddContractClicked(TruckId truck) {
    CloseScreen();
    // The contracts room becomes the previous focus, so closing the offers brings this popup back.
    _s.cameras.CallFocusOn(std::nullopt, FocusRequest{RoomId::Contracts});
    // The truck travels as extra data, so the next popup knows which truck the new contract is
    // for.
    _s.navigation.ExecuteNavigationCommand(
        NavigationCommand().ShowNextScreen(ScreenName::NewContractsPopup).WithExtraData(truck));
}

void ContractsPopupPresenter::OnProceedClicked() {
    // The first request is where to go and the second is the focus to come back to, here the
    // contracts room.
    _s.cameras.CallFocusOn(FocusRequest{RoomId::TruckParking}, FocusRequest{RoomId::Contracts});
}
