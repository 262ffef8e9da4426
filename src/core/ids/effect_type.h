#pragma once

#include "core/named_enum.h"

/// The kinds of timed and instant effects. The values key the saved effects, so none may change;
/// 4, 18 and 19 are unused.
NAMED_ENUM(EffectType, int, InstantSoft = 0, InstantHard = 1, IncomeBoost = 2, ClientContractBonus = 3,
           MarketingRoomBonus = 5, ContractsChanceMultiplier = 6, PurchaseUpgradePriceMultiplier = 7,
           ConveyorSpeedMultiplier = 8, ConveyorProductPriceMultiplier = 9, LoaderCollectSpeedMultiplier = 10,
           LoaderCapacityMultiplier = 11, LoaderSpeedMultiplier = 12, TruckLoadSpeedMultiplier = 13,
           TruckCapacityMultiplier = 14, TruckSpeedMultiplier = 15, HighestUpgradePriceMultiplier = 16,
           InstantCashWithBoost = 17, IncomeBoostByAds = 20);
