#pragma once

#include "ui/screens/bank/bank_popups_presenter.h"

class Node;
class Theme;

/// The bank's two popups, bottom sheets like every room's: the picture, a line of what the offer gives,
/// the amount or the boost's time, and `watchButton`.
void BuildInstantCashPopup(Node& root, const Theme& theme, BankPopupServices services,
                           const InstantCashManager& instantCash, FlyingItemsController& flying);
void BuildTemporaryBoostPopup(Node& root, const Theme& theme, BankPopupServices services);
