#pragma once

#include "core/big_amount.h"
#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"
#include "engine/reactive/subscription.h"

class TruckParkingsDataProxy;
class WalletDataProxy;
class LoadersDataProxy;
class ConveyorsDataProxy;
class RoomsDataProxy;
class LevelsDataProxy;
class EffectsDataProxy;

/// The price of an object's next step as the upgrade cards show it.
struct PipelineObjectUpgradeData {
    BigAmount Dollars;  // purchase or next level, with the price effect
    BigAmount Energy;   // purchase or next level, no effect
    BigAmount Gold;     // bars of the five-level gold upgrade (or of the purchase)
    int Level = 0;
    int NextLevel = 1;
    bool IsPurchased = false;
};

/// What the next step of an object of the current location costs, in dollars, energy and gold bars.
class PipelinesContentProvider {
public:
    static constexpr int GoldUpgradeLevels = 5;

    struct Dependencies {
        TruckParkingsDataProxy& trucks;
        WalletDataProxy& wallet;
        LoadersDataProxy& loaders;
        ConveyorsDataProxy& conveyors;
        RoomsDataProxy& rooms;
        LevelsDataProxy& levels;
        EffectsDataProxy& effects;
    };

    explicit PipelinesContentProvider(Dependencies dependencies) : _d(dependencies) {}

    void Initialize();
    /// Throws std::out_of_range naming "objectId" for no id.
    PipelineObjectUpgradeData GetUpgradeData(const std::optional<ObjectId>& objectId) const;

private:
    template <class Group, class Id>
    PipelineObjectUpgradeData Compute(const Group& group, Id id) const;

    Dependencies _d;
    GameLevelId _level = GameLevelId::Level1;
    Subscription _levelWatch;
};
