/*
 * Chooses how the dollar button looks from the price and the balances, or turns it into a way to
 * the energy popup. Both functions only set up a button that already exists.
 */
#include "ui/screens/common/upgrade_buttons.h"

#include <fmt/format.h>

#include "ui/framework/buttons/hold_to_upgrade_button.h"
#include "ui/framework/theme/theme.h"

void ConfigureSoftButton(HoldToUpgradeButton& soft, const Theme& theme, const SoftButtonPrice& price,
                         const BigAmount& dollars, const BigAmount& freeEnergy) {
    // Having exactly the price is enough. With a price of 100 and a balance of 40, a purchased
    // item offers an ad and one not purchased shows a red 100.
    const bool enough = dollars >= price.dollars;
    const bool adOffer = price.isPurchased && !enough;
    if (adOffer || price.energy <= BigAmount()) {
        soft.ConfigureEnergy(std::nullopt, true);
    } else {
        // Missing energy affects only the energy line; the main button's state still follows
        // dollars alone.
        soft.ConfigureEnergy(price.energy, freeEnergy >= price.energy);
    }
    if (adOffer) {
        soft.ConfigureMainButton(ButtonState::Ads, TextMaterialType::Purple);
    } else if (enough) {
        soft.ConfigureMainButton(ButtonState::Active, TextMaterialType::Green);
    } else {
        soft.ConfigureMainButton(ButtonState::Inactive, TextMaterialType::Red);
    }
    soft.SetText(adOffer ? theme.Text("Upgrade") : fmt::format("{} <sprite=0>", price.dollars.ToText()));
}

void ShowEnergyProceed(HoldToUpgradeButton& soft, const Theme& theme, std::function<void()> openEnergyPopup) {
    soft.ConfigureView({
        .buttonState = ButtonState::Active,
        .mainTextMaterial = TextMaterialType::Green,
        .mainText = theme.Text("Proceed"),
    });
    soft.DiscardHold();
    soft.SetClickAction(std::move(openEnergyPopup));
}
