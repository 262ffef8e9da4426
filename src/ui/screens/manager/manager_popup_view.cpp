/*
 * Shows one object's manager and turns button presses into events. The dialog texts are set once
 * per ConfigureView call, while the dollar button follows the wallet through a subscription that
 * lasts until the next call. The view decides no purchase itself; it only publishes which currency
 * was pressed.
 */
#include "ui/screens/manager/manager_popup_view.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/framework/theme/theme.h"

void ManagerPopupView::OnAwake() {
    _widgets.softButton.SetClickAction([this] { PurchaseClicked.Publish(false); });
    _widgets.hardButton.SetClickAction([this] { PurchaseClicked.Publish(true); });
    _subscriptions += _widgets.closeButton.Clicked.Subscribe([this] { CloseButtonClicked.Publish(); });
}

void ManagerPopupView::ConfigureView(const ManagerPopupViewInfo& info) {
    // Whichever id type the variant holds, its enum value counts from zero and the player sees it
    // from one: value 0 is shown as number 1.
    const int number = std::visit([](auto id) { return static_cast<int>(id) + 1; }, info.BelongObject);
    // The kind's text is the prefix of the localisation key, so a kind that formats as "Truck"
    // reads "TruckManagerTitle". A new kind needs all four keys.
    const auto key = [&](std::string_view suffix) { return fmt::format("{}{}", info.Kind, suffix); };
    _widgets.experienceText.SetText(
        fmt::format("+{} <sprite=4>", BigAmount(static_cast<double>(info.Experience)).ToText()));
    _widgets.title.SetText(_theme.Text(key("ManagerTitle")));
    _widgets.subtitle.SetText(_theme.Text(key("ManagerSubtitle")));
    _widgets.positionTitle.SetText(_theme.Text(key("ManagerPositionTitle"), {std::to_string(number)}));
    _widgets.positionDescription.SetText(_theme.Text(key("ManagerPositionDescription"), {std::to_string(number)}));
    _widgets.hardButton.ConfigureView({.buttonState = ButtonState::Gold,
                                       .mainTextMaterial = TextMaterialType::Yellow,
                                       .mainText = fmt::format("{} <sprite=1>", info.HardPrice.ToText())});
    // Dropped before the early return, so that the previous object's callback can't repaint the
    // button with its old price.
    _dollars = {};
    if (!info.DollarsBalance) return;
    const BigAmount price = info.SoftPrice;
    // The price is captured by value because the callback outlives info. An exact match is enough:
    // with a price of 500, a balance of 500 enables the button and 499 turns it inactive and red.
    _dollars = info.DollarsBalance->Subscribe([this, price](const BigAmount& dollars) {
        const bool enough = dollars >= price;
        _widgets.softButton.ConfigureView({.buttonState = enough ? ButtonState::Active : ButtonState::Inactive,
                                           .mainTextMaterial = enough ? TextMaterialType::Green : TextMaterialType::Red,
                                           .mainText = fmt::format("{} <sprite=0>", price.ToText())});
    });
}
