#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/big_amount.h"
#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/tutorial_screen_presenters.h"

class CamerasDataProxy;
class ContractCardView;
class ContractViewInfo;
class ContractsDataProxy;
class EffectsDataProxy;
class FlyingItemsController;
class GameActionsListenerDataProxy;
class GameBalances;
class IRewardedAds;
class IScreenNavigation;
class LevelsDataProxy;
class MarketingDataProxy;
class NewReputationDataProxy;
class PlayerLevelDataProxy;
class RoomsDataProxy;
class TruckParkingsDataProxy;
class TutorialDataProxy;
class WalletDataProxy;
class Widget;
struct Sprite;
struct SpritesAssets;

/// What the contracts popup reads and changes.
struct ContractsPopupServices {
    LevelsDataProxy& levels;
    ContractsDataProxy& contracts;
    const SpritesAssets& sprites;
    EffectsDataProxy& effects;
    const MarketingDataProxy& marketing;
    CamerasDataProxy& cameras;
    WalletDataProxy& wallet;
    IRewardedAds& ads;
    FlyingItemsController& flyingItems;
    TruckParkingsDataProxy& truckParkings;
    RoomsDataProxy& rooms;
    const GameBalances& balances;
    NewReputationDataProxy& reputation;
    GameActionsListenerDataProxy& gameActions;
    TutorialDataProxy& tutorial;
    PlayerLevelDataProxy& playerLevel;
    IScreenNavigation& navigation;
    /// A client's logo by the contract's `Icon` key; none shows no logo.
    std::function<const Sprite*(const std::string& icon)> clientLogo;
};

/// The contract of each truck of the location: a running one with its countdown and a speed-up that pays
/// gold bars for the rest of its income at once; a finished one to renew by an ad or replace; the regular
/// one to replace; a truck not bought yet, with the way to the trucks.
class ContractsPopupPresenter final : public ScreenWithTutorialPresenter {
public:
    struct SpeedUp {
        BigAmount gold;
        BigAmount dollars;
    };

    explicit ContractsPopupPresenter(ContractsPopupServices services)
        : ScreenWithTutorialPresenter(services.tutorial, services.cameras), _s(std::move(services)) {}

    void OnAwake() override;
    /// The gold-bar price of the contract's remaining income, and the dollars that pays; nothing once finished.
    SpeedUp CalculateSpeedUp(const ContractViewInfo& contract, const BigAmount& capacity) const;

private:
    void OnShowScreen(const std::any& extraData) override;
    void GenerateItems();
    void OnAddContractClicked(TruckId truck);
    void OnRenewContract(TruckId truck);
    void OnProceedClicked();
    void OnSpeedUpClicked(TruckId truck, Widget& button);
    BigAmount WithIncomeModifiers(const BigAmount& value, bool withMarketing) const;

    ContractsPopupServices _s;
    GameLevelId _level = GameLevelId::Level1;
    std::array<ContractCardView*, 3> _cards{};
    Subscription _goldListener;  // renewed by every build
    Subscriptions _subscriptions;
};
