/*
 * Runs the popup that hires a manager for a conveyor, loader or truck. Showing it resolves the
 * object from the passed data, moves the camera there and stores the object's prices in _info,
 * which the purchase reads later. An empty _info means that there is nothing to buy. A purchase
 * checks the object and the balance again, and the hiring and its rewards happen only inside the
 * wallet's callback.
 */
#include "ui/screens/manager/manager_popup_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "data/balances/game_balances.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"

void ManagerPopupPresenter::OnPresenterAwake() {
    _subscriptions += View().CloseButtonClicked.Subscribe([this] { OnCloseClicked(); });
    _subscriptions += View().PurchaseClicked.Subscribe([this](bool useGold) { TryToPurchaseManager(useGold); });
}

void ManagerPopupPresenter::OnShowScreen(const std::any& extraData) {
    BaseScreenPresenter::OnShowScreen(extraData);  // the popup sound
    std::optional<ObjectId> id;
    // any_cast matches the exact stored type, so an id passed on its own and one wrapped in
    // ObjectId need separate tests. At most one of the four succeeds.
    if (const auto* conveyor = std::any_cast<ConveyorId>(&extraData)) id = *conveyor;
    if (const auto* loader = std::any_cast<LoaderId>(&extraData)) id = *loader;
    if (const auto* truck = std::any_cast<TruckId>(&extraData)) id = *truck;
    if (const auto* object = std::any_cast<ObjectId>(&extraData)) id = *object;
    // An ObjectId can also hold a room, which ObjectOf cannot resolve.
    if (!id || std::holds_alternative<RoomId>(*id)) {
        Log::Error("The manager popup needs a conveyor, loader or truck");
        // Clearing the previous object keeps a purchase click from hiring for whatever the popup
        // showed last.
        _info.reset();
        return;
    }
    _s.cameras.CallFocusOn(FocusRequest(FocusableObjectInfo{*id, FocusableParameters::IsManager}), std::nullopt);
    _info = CreateManagerViewInfo(*id);
    View().ConfigureView(*_info);
}

GameFlowObjectDataProxy& ManagerPopupPresenter::ObjectOf(GameLevelId level, const ObjectId& id) const {
    if (const auto* truck = std::get_if<TruckId>(&id)) return _s.trucks.GetObjectDataProxy(level, *truck);
    if (const auto* loader = std::get_if<LoaderId>(&id)) return _s.loaders.GetObjectDataProxy(level, *loader);
    // Whatever is neither truck nor loader is taken for a conveyor; a room would make std::get
    // throw, so callers have to exclude it first.
    return _s.conveyors.GetObjectDataProxy(level, std::get<ConveyorId>(id));
}

ManagerPopupViewInfo ManagerPopupPresenter::CreateManagerViewInfo(const ObjectId& id) const {
    const GameLevelId level = _s.levels.CurrentGameLevel();
    // Both prices come from this one dollar amount, the gold price being its conversion by the
    // wallet.
    const BigAmount price = ObjectOf(level, id).ManagerPrice();
    return {
        .Kind = std::holds_alternative<TruckId>(id)    ? ManagerType::Truck
                : std::holds_alternative<LoaderId>(id) ? ManagerType::Loader
                                                       : ManagerType::Conveyor,
        .BelongObject = id,
        .Experience = _s.balances.GetManagerPurchaseExperience(level, id),
        .HardPrice = _s.wallet.CalculatePriceInGoldBars(price, false),
        .SoftPrice = price,
        .DollarsBalance = &_s.wallet.DollarsBalance(),
    };
}

void ManagerPopupPresenter::TryToPurchaseManager(bool useGold) {
    // The last show had no valid object.
    if (!_info) return;
    const ObjectId id = _info->BelongObject;
    const GameLevelId level = _s.levels.CurrentGameLevel();
    auto& object = ObjectOf(level, id);
    // Only a bought object without a manager can take one; anything else would be paid for nothing.
    if (!object.IsPurchased() || object.HasManager()) {
        Log::Warning("No manager to hire for {}", ToString(id));
        return;
    }
    const CurrencyType currency = useGold ? CurrencyType::Gold : CurrencyType::Dollars;
    // The player pays the price stored when the popup opened, the one given to the view, not a
    // newly calculated one.
    const BigAmount price = useGold ? _info->HardPrice : _info->SoftPrice;
    if (!_s.wallet.HasRequired(currency, price)) {
        Log::Warning("Not enough resources {} {} to purchase conveyor!", currency, price.ToText());
        return;
    }
    // The callback captures local variables by reference, so it has to run before this method
    // returns.
    _s.wallet.TryConsume(currency, price, [&] {
        // The manager is hired before the experience and the action are reported, so whatever
        // reacts to those already finds it in place.
        object.PurchaseManager();
        const auto experience = _s.balances.GetManagerPurchaseExperience(level, id);
        // The experience animation starts at the popup's star, so its position is read before the
        // popup closes.
        const glm::vec2 star = View().Star().GetRect().Center();
        _s.playerLevel.AddExperienceWithAnimation(experience, {star, 0});
        // The action counts one hire and carries the specific id taken out of the variant, along
        // with the currency and price used.
        _s.actions.PerformActions(
            level, {GameActionData{
                       .GameActionType = TaskAction::HireManager,
                       .LargeAmount = BigAmount(1),
                       .Extra = std::visit([](auto specific) { return ActionExtra(specific); }, id),
                       .Track = true,
                       .CurrentGameLevel = level,
                       .OtherDataToTrack = {{AnalyticsKeys::price_type, currency}, {AnalyticsKeys::amount, price}},
                   }});
    });
    // The early returns above leave the popup open, so after a lack of money the player can still
    // choose the other currency.
    OnCloseClicked();
}
