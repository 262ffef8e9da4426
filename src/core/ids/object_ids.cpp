/*
 * Converts ids both ways through one table, searched from the top, and names an id of any kind.
 */
#include "core/ids/object_ids.h"

#include <stdexcept>

namespace {

struct Row {
    ObjectId id;
    AllGameObjects all;
};

// Each id and each list value appears once, so a listed pair converts there and back unchanged.
constexpr Row Rows[] = {
    {LoaderId::Loader1, AllGameObjects::Loader1},       {LoaderId::Loader2, AllGameObjects::Loader2},
    {ConveyorId::Conveyor1, AllGameObjects::Conveyor1}, {ConveyorId::Conveyor2, AllGameObjects::Conveyor2},
    {ConveyorId::Conveyor3, AllGameObjects::Conveyor3}, {ConveyorId::Conveyor4, AllGameObjects::Conveyor4},
    {ConveyorId::Conveyor5, AllGameObjects::Conveyor5}, {TruckId::Truck1, AllGameObjects::Truck1},
    {TruckId::Truck2, AllGameObjects::Truck2},          {TruckId::Truck3, AllGameObjects::Truck3},
    {RoomId::Marketing, AllGameObjects::MarketingRoom}, {RoomId::PowerRoom, AllGameObjects::PowerRoom},
};

}  // namespace

AllGameObjects ObjectsIdsConverter::ConvertToAllType(const std::optional<ObjectId>& id) {
    if (!id) return AllGameObjects::Null;
    // The comparison includes the kind: `LoaderId::Loader1` gives 1 and `ConveyorId::Conveyor1`
    // gives 3, though both are 0. `RoomId::Contracts` matches no row and gives `Null`, which
    // converts back to no id.
    for (const Row& row : Rows)
        if (row.id == *id) return row.all;
    return AllGameObjects::Null;
}

std::optional<ObjectId> ObjectsIdsConverter::ConvertSpecificId(AllGameObjects allId) {
    if (allId == AllGameObjects::Null) return std::nullopt;
    for (const Row& row : Rows)
        if (row.all == allId) return row.id;
    throw std::out_of_range(fmt::format("allId: {} is not a game object", ToUnderlying(allId)));
}

std::string_view ToString(const ObjectId& id) {
    // For the held enumeration the template `ToString` is an exact match and wins over converting
    // back to `ObjectId`, so this does not call itself.
    return std::visit([](auto value) { return ToString(value); }, id);
}
