#pragma once

#include <functional>

#include "core/big_amount.h"

class HoldToUpgradeButton;
class Theme;

/// What the dollar button of an object or room shows for the balances: its price in green, in red while
/// short and not yet bought, or, once bought and short, one level for an ad. The energy cost shows only
/// beside a price.
struct SoftButtonPrice {
    bool isPurchased = false;
    BigAmount dollars;
    BigAmount energy;
};
void ConfigureSoftButton(HoldToUpgradeButton& soft, const Theme& theme, const SoftButtonPrice& price,
                         const BigAmount& dollars, const BigAmount& freeEnergy);

/// Out of energy: the dollar button offers the power room until configured again.
void ShowEnergyProceed(HoldToUpgradeButton& soft, const Theme& theme, std::function<void()> openEnergyPopup);
