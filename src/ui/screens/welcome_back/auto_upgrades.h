#pragma once

#include "core/ids/level_ids.h"
#include "core/ids/milestones.h"
#include "core/ids/object_ids.h"

class ConveyorsDataProxy;
class EnergyDataProxy;
class GameFlowObjectDataProxy;
class GameActionsListenerDataProxy;
class GameBalances;
class LoadersDataProxy;
class PlayerLevelDataProxy;
class RoomsDataProxy;
class TruckParkingsDataProxy;

/// Buying a location with gold bars skips the play that would have led there: the objects of the location
/// before it are bought and raised, milestone by milestone down the designer's list, until the player reaches
/// the level the bought location asks for. Their experience comes as if earned.
class AutoUpgrades {
public:
    struct Services {
        ConveyorsDataProxy& conveyors;
        LoadersDataProxy& loaders;
        TruckParkingsDataProxy& trucks;
        RoomsDataProxy& rooms;
        EnergyDataProxy& energy;
        PlayerLevelDataProxy& playerLevel;
        GameActionsListenerDataProxy& actions;
        const GameBalances& balances;
    };
    explicit AutoUpgrades(Services services) : _s(services) {}

    void UnlockContentForGoldLevel(GameLevelId previous, int requiredLevel);
    /// Raises one object to the start of a data milestone; false when its level already passed that start.
    bool TryToUnlockProductionObject(GameLevelId level, const ObjectId& id, DataMilestone target);

    /// The entries of the list the location has already reached.
    int CalculateCompletedMilestones(GameLevelId level) const;

private:
    GameFlowObjectDataProxy& ObjectOf(GameLevelId level, const ObjectId& id) const;

    Services _s;
};
