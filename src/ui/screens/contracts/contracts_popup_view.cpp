/*
 * Passes the close button's clicks on, throttled, through the view's own subject.
 */
#include "ui/screens/contracts/contracts_popup_view.h"

#include "core/utils/throttle.h"
#include "engine/ui/button.h"

void ContractsPopupView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.closeButton.Clicked, [this] { ClickedCloseButton.Publish(); });
}
