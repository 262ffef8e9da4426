/*
 * Mirrors a manager seat's bought flag onto its view, which stops taking input once bought.
 */
#include "factory/legacy/older_views.h"

void ManagerPresenter::ConfigureManager(bool isPurchased) {
    _isPurchased = isPurchased;
    if (!isPurchased) {
        _view.SetPurchaseState(PurchaseState::Available);
        return;
    }
    _view.SetPurchaseState(PurchaseState::Purchased);
    _view.SetInteractable(false);
}
