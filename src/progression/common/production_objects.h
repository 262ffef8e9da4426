#pragma once

#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"

class ConveyorsDataProxy;
class GameFlowObjectDataProxy;
class LoadersDataProxy;
class RoomsDataProxy;
class TruckParkingsDataProxy;

/// The four groups of production objects, looked up by an id of any kind.
struct ProductionObjects {
    ConveyorsDataProxy& conveyors;
    LoadersDataProxy& loaders;
    TruckParkingsDataProxy& trucks;
    RoomsDataProxy& rooms;

    /// The object's proxy on the location; throws for one that has none.
    GameFlowObjectDataProxy& Get(GameLevelId level, const ObjectId& id) const;
};

/// The room whose popup shows the object: a conveyor's, loader's or truck's room, or the room itself.
RoomId RoomOf(const ObjectId& id);
