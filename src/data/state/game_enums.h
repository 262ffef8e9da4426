#pragma once

#include "core/named_enum.h"

// Enumerations that the saved state and the designer data share. Saved by value: the numbers are part of the
// save format and must never change.

/// One-shot flags of the whole run, kept in `completedActions`.
NAMED_ENUM(GameActionId, int, OpenTasks = 1, FirstRateUsShowed = 2, PositiveRateUsAnswered = 4);

/// A client whose contract a truck carries; `Default` is the regular trip without contract.
NAMED_ENUM(ContractId, int, StarWing = 0, AeroXpress = 1, BoeAir = 2, Doeing = 3, WingX = 4, WingStar = 5, AirFleet = 6,
           SkyCraft = 7, FlyForce = 8, SpaceY = 9, NebulaAirlines = 10, Aeroflux = 11, NebulaAir = 12, AeroStream = 13,
           AviaTech = 14, AstroWings = 15, AirJet = 16, AeroDyne = 17, StellarX = 18, AeroXcel = 19, Default = 20);

NAMED_ENUM(ContractRarity, int, Common = 0, Rare = 1, Epic = 2, Legendary = 3);

NAMED_ENUM(GradeType, int, D = 0, C = 1, B = 2, A = 3, S = 4);

NAMED_ENUM(EventId, int, None = 0, Event1 = 1, Event2 = 2, Event3 = 3, Event4 = 4, Event5 = 5, Event6 = 6, Event7 = 7,
           Event8 = 8);

/// The answer to an event; in a saved choice 0 stands for "no result" as well.
NAMED_ENUM(EventResult, int, Bribe = 0, Positive = 1, Negative = 2);

NAMED_ENUM(TutorialScenarioId, int, FirstTutorial = 0, MilestoneTutorial = 1, AfterFirstTutorialTutorial = 2,
           NoEnergyTutorial = 3, ShortTasksTutorial = 4, None = 5, EventsTutorial = 6);

/// A usable good counted by `Use` actions.
NAMED_ENUM(GoodType, int, InstantCash = 0, IncomeBoost = 1, RenewContract = 2, FreeDollarsShop = 3, FreeGoldShop = 4,
           FreeAnyCurrencyShop = 5);

/// The kind of a counted player action, and of the short task that waits for it.
NAMED_ENUM(TaskAction, int, Upgrade = 0, BuyObject = 1, HireManager = 2, CompleteDelivery = 3, SignContract = 4,
           SpeedUpContract = 5, CompleteEvent = 6, Use = 7, Earn = 8, Spend = 9, WatchRewardedInTotal = 10,
           ReachMilestone = 11);
