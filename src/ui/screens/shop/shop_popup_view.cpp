/*
 * Shows the texts the shop's cards are given and relays their clicks. Each card subscribes to its
 * button once, on awake, and looks at `Clicked` only when a press comes, so the presenter can
 * replace or clear that function without subscribing again. The popup's close button is published
 * as a subject, through a throttle.
 */
#include "ui/screens/shop/shop_popup_view.h"

#include "core/utils/throttle.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/enchanted_button.h"

namespace {

// An empty text switches the whole node off, and a later text switches it on again, so a card can
// be configured many times.
void SetValue(TextWidget& widget, const std::string& text) {
    widget.SetText(text);
    widget.GetNode().SetActive(!text.empty());
}

}  // namespace

void ShowPurchasePanelView::OnAwake() {
    // The styled button throttles its clicks by itself.
    _clicks = _widgets.actionButton.ButtonClicked.Subscribe([this] {
        // Calling an empty std::function throws, and this one is empty until the card is first
        // configured.
        if (Clicked) Clicked(_widgets.actionTransform);
    });
}

void ShowPurchasePanelView::SetPriceButtonText(const std::string& text) {
    _widgets.buttonPrice.SetText(text);
}

void ShowPurchasePanelView::SetRewards(const std::string& primary, const std::string& secondary) {
    SetValue(_widgets.primaryValue, primary);
    SetValue(_widgets.secondaryValue, secondary);
}

void ShopFreePanelView::OnAwake() {
    _clicks = _widgets.actionButton.ButtonClicked.Subscribe([this] {
        // The function is cleared while the card is locked, so a press then does nothing.
        if (Clicked) Clicked(_widgets.actionTransform);
    });
}

void ShopFreePanelView::SetTitle(const std::string& text) {
    _widgets.title.SetText(text);
}

void ShopFreePanelView::SetIcon(const Sprite* icon) {
    _widgets.offerIcon.sprite = icon;
}

void ShopFreePanelView::SetRewards(const std::string& primary, const std::string& secondary) {
    SetValue(_widgets.primaryValue, primary);
    SetValue(_widgets.secondaryValue, secondary);
}

void ShopPopupView::OnAwake() {
    _close = ActionWithThrottle(_widgets.closeButton.Clicked, [this] { ClickedClose.Publish(); });
}
