#pragma once

#include <ostream>
#include <vector>

#include "locations/factory_fixture.h"
#include "locations/level1/level1_location.h"
#include "locations/level2/level2_location.h"
#include "locations/level3/level3_location.h"

/// One of the three locations, for tests that run on each.
struct Rig {
    const char* name;
    GameLevelId level;
    const LocationRig& (*rig)();

    /// Makes the location the player's current one; its level.
    GameLevelId At(PlayerData& data) const {
        data.levels.UnlockLevel(level);
        data.levels.ChangedLevel(level);
        return level;
    }
    friend std::ostream& operator<<(std::ostream& out, const Rig& rig) { return out << rig.name; }
};

inline std::vector<Rig> AllRigs() {
    return {{"EngineShop", GameLevelId::Level1, &Level1Rig},
            {"AirframePlant", GameLevelId::Level2, &Level2Rig},
            {"FinalAssembly", GameLevelId::Level3, &Level3Rig}};
}
