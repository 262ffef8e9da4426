/*
 * Relays the popup's close tap and steers its list, which can be locked during a hold or sent to
 * either end.
 */
#include "ui/screens/pipeline/pipeline_popup_view.h"

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

void PipelinePopupView::OnAwake() {
    _subscriptions += _widgets.closeButton.Clicked.Subscribe([this] { ClickedCloseButton.Publish(); });
}

void PipelinePopupView::ChangeHoldStatus(bool holding) {
    Log::Info("hold status {} {}", holding, GetNode().Name());
    // The flag is turned round: a hold that starts switches scrolling off, and one that ends
    // switches it on again.
    SetIsScrollEnabled(!holding);
}

void PipelinePopupView::SetIsScrollEnabled(bool enabled) {
    _widgets.scroll.vertical = enabled;  // its cards stay pressable
}

// The offset counts down from the top of the content.
void PipelinePopupView::TryToScrollToTop() {
    _widgets.scroll.SetOffset({0, 0});
}
void PipelinePopupView::TryToScrollToBottom() {
    _widgets.scroll.SetOffset(_widgets.scroll.MaxOffset());
}
