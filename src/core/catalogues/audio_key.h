#pragma once

#include "core/named_enum.h"

/// The game's sounds and music; every key that is played has a clip in the audio catalogue. 19 is unused.
NAMED_ENUM(AudioKey, int, MainMenuMusic1 = 0, MainMenuMusic2 = 1, GameSceneMusic = 2, BlockedButton = 3,
           ButtonClose = 4, ButtonGold = 5, ButtonHoldToUpgrade = 6, ButtonTap = 7, Cash = 8, GoldCounter = 9,
           JetSound = 10, Milestone = 11, NewTasks = 12, Popup = 13, ShopOpen = 14, SignContract = 15, StarFly = 16,
           TaskCompletedClaimReward = 17, TruckDeparture = 18, ConveyorOut = 20, BoxIn = 21, BoxOut = 22);
