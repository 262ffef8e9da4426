/*
 * Sends an id of any kind to the one answer that fits its type: a data proxy from the matching
 * group, or a room. Both functions visit the id with a functor that has one overload per id type,
 * so a kind added to `ObjectId` needs an overload in each.
 */
#include "progression/common/production_objects.h"

#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"

GameFlowObjectDataProxy& ProductionObjects::Get(GameLevelId level, const ObjectId& id) const {
    // A local struct cannot use the method's own `this` or parameters, so the groups and the level
    // are handed in as members.
    struct Finder {
        const ProductionObjects& groups;
        GameLevelId level;
        GameFlowObjectDataProxy& operator()(ConveyorId id) const {
            return groups.conveyors.GetObjectDataProxy(level, id);
        }
        GameFlowObjectDataProxy& operator()(LoaderId id) const { return groups.loaders.GetObjectDataProxy(level, id); }
        GameFlowObjectDataProxy& operator()(TruckId id) const { return groups.trucks.GetObjectDataProxy(level, id); }
        GameFlowObjectDataProxy& operator()(RoomId id) const { return groups.rooms.GetObjectDataProxy(level, id); }
    };
    return std::visit(Finder{*this, level}, id);
}

RoomId RoomOf(const ObjectId& id) {
    struct Room {
        RoomId operator()(ConveyorId) const { return RoomId::Conveyor; }
        RoomId operator()(LoaderId) const { return RoomId::Loader; }
        RoomId operator()(TruckId) const { return RoomId::TruckParking; }
        RoomId operator()(RoomId room) const { return room; }
    };
    return std::visit(Room{}, id);
}
