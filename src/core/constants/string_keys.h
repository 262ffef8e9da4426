#pragma once

#include <string_view>

#include "core/named_enum.h"

/// Text keys of the screens; a key's text is its member's name (see `GetTranslation`).
NAMED_ENUM(StringKeys, int, Free, FreeX3, Upgrade, Add10Min, Resolve, New, LevelShort, Build, Claim, OpenNow, Claimed,
           CompletedWithPercents, CompletedWithValues, MultiplyX3, LocationRequirementsDescription, Locked, YouAreHere,
           OfflineIncome, IncomeTitle, RequiredTitle, LockedWithIcon, X5Upgrade, BuyNow, BuyToUnlock,
           ReachLevelToUnlock, OpenLocation, Max, Proceed, Version, NewLocation, MaxedOut, MilestoneReward,
           UnlockingReward);

// Inline sprites of the text renderer.
inline constexpr std::string_view DollarIconCode = "<sprite=0>";
inline constexpr std::string_view GoldIconCode = "<sprite=1>";
inline constexpr std::string_view EnergyIconCode = "<sprite=5>";
