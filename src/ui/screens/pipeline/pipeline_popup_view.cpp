#include "ui/screens/pipeline/pipeline_popup_view.h"

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_widget.h"

void PipelinePopupView::OnAwake() {
    _subscriptions += _widgets.closeButton.Clicked.Subscribe([this] { ClickedCloseButton.Publish(); });
    HideNoEnergyToast();
}

void PipelinePopupView::ChangeHoldStatus(bool holding) {
    Log::Info("hold status {} {}", holding, GetNode().Name());
    SetIsScrollEnabled(!holding);
}

void PipelinePopupView::SetIsScrollEnabled(bool enabled) {
    _widgets.scroll.interactable = enabled;
}

// The offset counts down from the top of the content.
void PipelinePopupView::TryToScrollToTop() {
    _widgets.scroll.SetOffset({0, 0});
}
void PipelinePopupView::TryToScrollToBottom() {
    _widgets.scroll.SetOffset(_widgets.scroll.MaxOffset());
}

void PipelinePopupView::ShowNoEnergyToast(const Widget& button) {
    auto& toast = _widgets.noEnergyToast;
    toast.GetNode().SetActive(true);
    const Rect& rect = button.GetRect();
    toast.SetCanvasPosition({(rect.min.x + rect.max.x) / 2, rect.max.y + toast.size.y / 2});
    _toastTimer = Time::After(ToastSeconds, [this] { HideNoEnergyToast(); });
}

void PipelinePopupView::HideNoEnergyToast() {
    _toastTimer = {};
    _widgets.noEnergyToast.GetNode().SetActive(false);
}

bool PipelinePopupView::IsNoEnergyToastShown() const {
    return _widgets.noEnergyToast.GetNode().IsActiveSelf();
}
