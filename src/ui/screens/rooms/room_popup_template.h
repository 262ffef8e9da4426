#pragma once

#include "ui/screens/rooms/upgradable_room_popup_presenter.h"

class MarketingDataProxy;
class Node;
class Theme;

/// The room popups: a sheet with the room's card, its figures and its two upgrade buttons, `softButton` and
/// `hardButton`, on which tutorials may point.
void BuildPowerRoomPopup(Node& root, const Theme& theme, RoomPopupServices services);
void BuildMarketingRoomPopup(Node& root, const Theme& theme, RoomPopupServices services,
                             const MarketingDataProxy& marketing);
