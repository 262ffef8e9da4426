/*
 * Fills the rating popup from the reputation data each time it is shown, and closes it when the
 * view asks.
 */
#include "ui/screens/rating_info/rating_info_popup_presenter.h"

#include "data/proxies/reputation_data_proxy.h"
#include "engine/scene/node.h"
#include "ui/screens/rating_info/rating_info_popup_view.h"

void RatingInfoPopupPresenter::OnAwake() {
    _view = GetNode().Get<RatingInfoPopupView>();
    UseFadeTransitions(0.5, 0.3);
    _subscriptions += _view->CloseClicked.Subscribe([this] { CloseScreen(); });
    // The values are read once per showing; a change while the popup is open appears only at the
    // next one.
    _subscriptions += OnShowCallback.Subscribe([this](const std::any&) {
        _view->ConfigureView({
            .Reputation = _reputation.ReputationLevel().Value(),
            .MaxReputation = MaxReputation,
            .BonusMoney = _reputation.ReputationIncomeMultiplier(),
            .RareContractsChance = _reputation.AdditionalReputationEpicContractChance(),
            .LegendaryContractsChance = _reputation.AdditionalReputationLegendaryContractChance(),
        });
    });
}
