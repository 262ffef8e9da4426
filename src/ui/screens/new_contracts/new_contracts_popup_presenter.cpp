/*
 * Runs the popup that offers contracts for one truck. Showing it stores the truck and builds a
 * list of card infos, whose callbacks lead back here when the view's buttons are pressed. Signing
 * starts the contract for the stored truck, closes the popup and reports the action, while a
 * refresh renews the pool after an ad and builds the cards again. An active tutorial narrows the
 * offer and blocks closing, scrolling and refreshing.
 */
#include "ui/screens/new_contracts/new_contracts_popup_presenter.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/catalogues/sprites_assets.h"
#include "core/sound/sounds_manager.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/scene/node.h"
#include "ui/screens/new_contracts/new_contracts_popup_view.h"

void NewContractsPopupPresenter::OnAwake() {
    // The view is looked up on the presenter's own node, so it has to be there before this runs.
    _view = GetNode().Get<NewContractsPopupView>();
    UseFadeTransitions();
    _subscriptions += OnShowCallback.Subscribe([this](const std::any& data) { OnShowScreen(data); });
    _subscriptions += _view->ClickedCloseButton.Subscribe([this] { OnCloseClicked(); });
    _subscriptions += _view->ClickedRefreshButton.Subscribe([this] { OnRefreshClicked(); });
}

void NewContractsPopupPresenter::OnCloseClicked() {
    // Sign closes through here too, so this check also holds the popup open after a signing if a
    // tutorial is still active.
    if (_services.tutorial.HasActiveTutorial()) return;
    if (!_services.cameras.CallPreviousFocus()) _services.cameras.RequestClearFocus();
    CloseScreen();
}

void NewContractsPopupPresenter::OnShowScreen(const std::any& data) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing. The type must
    // be exactly TruckId; with anything else the truck and cards stay as they were.
    const auto* truck = std::any_cast<TruckId>(&data);
    if (!truck) return;
    _view->SetIsScrollEnabled(!_services.tutorial.HasActiveTutorial());
    _view->ScrollToTop();
    _truck = *truck;
    BuildCards();
    SoundsManager::PlaySound(AudioKey::Popup, 1);
}

void NewContractsPopupPresenter::BuildCards() {
    const bool tutorial = _services.tutorial.HasActiveTutorial();
    const GameLevelId level = _services.levels.CurrentGameLevel();
    std::vector<ContractId> offered;
    int open = 1;
    if (tutorial) {
        // With open left at 1, the tutorial shows this contract and four locked cards.
        offered = {ContractId::AeroXcel};
    } else {
        for (ContractId id : _services.contracts.GetContractsPool(level)) offered.push_back(id);
        // One opened truck gives 1 + 2 = 3 open offers; three trucks give 5, the whole list.
        open = _services.truckParkings.GetOpenedTrucksAmount(level) + OpenBeyondTrucks;
    }
    std::vector<NewContractCardViewInfo> cards;
    for (int i = 0; i < OfferedContracts; ++i) {
        NewContractCardViewInfo card;
        // Both limits apply: with five offers allowed but only four contracts in the pool, the
        // fifth card stays locked. This also keeps offered[i] below within range.
        card.IsOpened = i < open && i < static_cast<int>(offered.size());
        card.ProceedClicked = [this] {
            _services.cameras.CallFocusOn(FocusRequest{RoomId::TruckParking}, FocusRequest{RoomId::Contracts});
        };
        if (card.IsOpened) {
            const ContractId id = offered[i];
            card.IsSigned = _services.contracts.CheckIsContractSigned(level, id);
            card.Contract = _services.contracts.CreateContractViewInfo(level, id, tutorial);
            card.GradeColor = _services.sprites.GetAssetsForGrade(card.Contract->Grade()).color;
            // The level and contract are fixed when the card is built, but Sign reads _truck at
            // the press.
            card.ContractSignClicked = [this, level, id, tutorial] { Sign(level, id, tutorial); };
        }
        cards.push_back(std::move(card));
    }
    // Openness was already settled by pool position, so sorting changes only the display order.
    // Cards without a contract count as 0 and fall behind any positive multiplier. Being stable,
    // the sort keeps pool order among equals: 1.2, 1.5, 1.2 becomes 1.5, then the first 1.2, then
    // the second.
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) {
        const double left = a.Contract ? a.Contract->ValueMultiplier() : 0;
        const double right = b.Contract ? b.Contract->ValueMultiplier() : 0;
        return left > right;
    });
    _view->ShowCards(std::move(cards));
}

void NewContractsPopupPresenter::Sign(GameLevelId level, ContractId id, bool tutorial) {
    // Made now, not when the card was built: the contract's time runs from the signing.
    const ContractViewInfo contract = _services.contracts.CreateContractViewInfo(level, id, tutorial);
    _services.contracts.StartContract(level, _truck, contract);
    // Tracked before OnCloseClicked, which checks the tutorial state again and closes only if no
    // tutorial is active by then.
    if (_services.tutorial.HasActiveTutorial()) {
        _services.tutorial.TrackInteraction(TutorialAction::ClickUi, UiTargetId::SignContractButton);
    }
    OnCloseClicked();
    SoundsManager::PlaySound(AudioKey::SignContract, 0.85f);
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::contract_activated, {{AnalyticsKeys::rarity, contract.Rarity()},
                                                                             {AnalyticsKeys::name, contract.Title()}});
    GameActionData action;
    action.GameActionType = TaskAction::SignContract;
    action.LargeAmount = BigAmount(1);
    action.Extra = std::pair{_truck, contract.Rarity()};
    _services.gameActions.PerformActions(level, {action});
}

void NewContractsPopupPresenter::OnRefreshClicked() {
    if (_services.tutorial.HasActiveTutorial()) return;
    _services.showRewardedAd(AdsPlacement::refresh_contracts,
                             [this] {
                                 _view->ScrollToTop();
                                 // Runs only in the reward callback, so the current offers stay
                                 // until the ad pays out. The request must come before BuildCards,
                                 // which reads the pool anew.
                                 _services.contracts.RequestLevelPoolRefresh();
                                 BuildCards();
                             },
                             {});
}
