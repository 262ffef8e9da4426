/*
 * Turns the three buttons into two answers, throttled so that quick repeated taps do not answer
 * again.
 */
#include "ui/screens/rate_us/rate_us_popup_view.h"

#include "core/utils/throttle.h"
#include "engine/ui/button.h"

void RateUsPopupView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.yesButton.Clicked, [this] { ClickedYes.Publish(); });
    _subscriptions += ActionWithThrottle(_widgets.noButton.Clicked, [this] { ClickedNo.Publish(); });
    // The presenter cannot tell this from the no button, so it is reported as a no.
    _subscriptions += ActionWithThrottle(_widgets.closeButton.Clicked, [this] { ClickedNo.Publish(); });
}
