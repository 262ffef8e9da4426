#pragma once

#include <string>
#include <vector>

#include "core/big_amount.h"
#include "data/proxies/effects_data_proxy.h"

// Records that data proxies and designer data hand to the screens; none is saved. Sprites are named by their
// key in the sprite catalogue.

/// One item a player level unlocks.
struct UnlockedItemViewInfo {
    std::string Icon;
    std::string Name;
    std::string LevelName;
};

/// The new-level screen.
struct NewLevelScreenViewInfo {
    int Level = 0;
    BigAmount Gold;
    BigAmount Cash;
    std::vector<UnlockedItemViewInfo> RewardsInfo;
};

/// The outcome of a random event: the effects to add, and whether the old ones go.
struct FinishedEventData {
    EventId Id = EventId::None;
    bool ClearEffects = false;
    EventResult Result = EventResult::Bribe;
    std::vector<EffectPerformData> EffectsToAdd;
};
