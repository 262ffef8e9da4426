/*
 * Fills the event request popup from a record and turns its button clicks into subjects for the
 * presenter. Configuring it also subscribes to the dollar balance, so the positive button's look
 * keeps following what the player can afford while the popup is open.
 */
#include "ui/screens/event_popup/event_popup_view.h"

#include <fmt/core.h>

#include "core/utils/throttle.h"
#include "data/proxies/events_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/enchanted_button.h"

void EventPopupView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.closeButton.Clicked, [this] { ClickedClose.Publish(); });
    _subscriptions += ActionWithThrottle(_widgets.negativeButton.Clicked, [this] { NegativeClicked.Publish(); });
    _subscriptions += ActionWithThrottle(_widgets.ignoreButton.Clicked, [this] { IgnoreClicked.Publish(); });
    // The positive button takes a single click action of its own instead of a throttled
    // subscription like the others.
    _widgets.positiveButton.SetClickAction([this] { PositiveClicked.Publish(); });
}

void EventPopupView::ConfigureView(const EventPopupViewInfo& viewInfo, const Property<BigAmount>& dollars) {
    _widgets.jobIcon.sprite = viewInfo.JobIcon;
    _widgets.personIcon.sprite = viewInfo.JobPersonIcon;
    _widgets.priceText.SetText(fmt::format("{}  <size=52><sprite=0></size>", viewInfo.Price.ToText()));
    // A price of exactly zero hides the box, so a free request shows no price at all.
    _widgets.priceBox.SetActive(!viewInfo.Price.IsExactly(BigAmount(0)));
    _widgets.titleText.SetText(viewInfo.Title);
    _widgets.descriptionText.SetText(viewInfo.Description);
    _widgets.howItWorksText.SetText(viewInfo.HowItWorkDescription);
    _widgets.negativeButtonText.SetText(viewInfo.NegativeButtonText);
    _widgets.positiveButton.SetText(viewInfo.PositiveButtonText);
    // One listener at a time: an earlier showing's price must not drive the button any more.
    _dollarsListener = dollars.Subscribe([this, price = viewInfo.Price](const BigAmount& balance) {
        // A balance equal to the price is enough: 120 dollars against a price of 120 gives the
        // active, green look.
        const bool affordable = balance >= price;
        _widgets.positiveButton.ConfigureMainButton(affordable ? ButtonState::Active : ButtonState::Inactive,
                                                    affordable ? TextMaterialType::Green : TextMaterialType::Red);
    });
}
