#pragma once

#include "ui/screens/shop/shop_popup_presenter.h"

class Node;
class Theme;

/// The shop: a dialog whose list holds a section per group, each card named after its group and place
/// (`comboPacks1`), and the free cards `freeDollars` and `freeGold`. The catalogue decides how many cards
/// each group has.
void BuildShopPopup(Node& root, const Theme& theme, ShopPopupServices services);
