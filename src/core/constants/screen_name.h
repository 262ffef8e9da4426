#pragma once

#include "core/named_enum.h"

/// The screens and popups. A member's name is also the name of the screen's template and of its node.
NAMED_ENUM(ScreenName, int, LoadingScreen = 0, MainScreen = 1, ContractsPopup = 2, NewContractsPopup = 3,
           CheatsPopup = 4, ManagerPopup = 5, WelcomeBackPopup = 6, PowerRoomPopup = 7, MarketingRoomPopup = 8,
           ConveyorPopup = 9, LoaderPopup = 10, TruckPopup = 11, TemporaryBoostPopup = 12, InstantCashPopup = 13,
           ShopPopup = 14, RateUsPopup = 15, TasksPopup = 16, EventPopup = 17, EventResultsPopup = 18,
           SettingsPopup = 19, ActiveEventPopup = 20, RatingInfoPopup = 21, NewLevelScreen = 22, LevelUpInfoPopup = 23);
