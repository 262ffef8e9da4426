/*
 * Turns throttled presses of the close button into the ClickedClose event.
 */
#include "ui/screens/tasks/tasks_popup_view.h"

#include "core/utils/throttle.h"
#include "engine/ui/button.h"

void TasksPopupView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.closeButton.Clicked, [this] { ClickedClose.Publish(); });
}
