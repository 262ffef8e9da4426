/*
 * Checks ids that can hold a conveyor, loader, truck or room, and their conversion to and from one
 * flat enum of all objects. Going from the flat enum to an id and back loses nothing. The other
 * way is partial, since some ids have no flat counterpart and become Null.
 */
#include "core/ids/object_ids.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ObjectId, IdsOfDifferentKindsNeverMatch) {
    // The kind is part of the comparison, so equal numbers in two enums would not make two ids
    // equal.
    EXPECT_NE(ObjectId(ConveyorId::Conveyor1), ObjectId(LoaderId::Loader1));
    EXPECT_EQ(ObjectId(ConveyorId::Conveyor1), ObjectId(ConveyorId::Conveyor1));
    EXPECT_EQ(fmt::format("{}", ObjectId(RoomId::Marketing)), "Marketing");
}

TEST(ObjectsIdsConverter, ConvertsEveryObjectBothWays) {
    const std::pair<ObjectId, AllGameObjects> rows[] = {
        {LoaderId::Loader1, AllGameObjects::Loader1},       {LoaderId::Loader2, AllGameObjects::Loader2},
        {ConveyorId::Conveyor1, AllGameObjects::Conveyor1}, {ConveyorId::Conveyor5, AllGameObjects::Conveyor5},
        {TruckId::Truck1, AllGameObjects::Truck1},          {TruckId::Truck3, AllGameObjects::Truck3},
        {RoomId::Marketing, AllGameObjects::MarketingRoom}, {RoomId::PowerRoom, AllGameObjects::PowerRoom},
    };
    for (const auto& [id, all] : rows) {
        EXPECT_EQ(ObjectsIdsConverter::ConvertToAllType(id), all);
        EXPECT_EQ(ObjectsIdsConverter::ConvertSpecificId(all), id);
    }
    // Covers the members not in the rows above. Null takes part too: it becomes an empty id, which
    // converts back to Null.
    for (auto all : EnumValues<AllGameObjects>()) {
        auto id = ObjectsIdsConverter::ConvertSpecificId(all);
        EXPECT_EQ(ObjectsIdsConverter::ConvertToAllType(id), all);
    }
}

TEST(ObjectsIdsConverter, UnlistedIdsGiveNullAndUnknownValuesThrow) {
    EXPECT_EQ(ObjectsIdsConverter::ConvertToAllType(RoomId::Conveyor), AllGameObjects::Null);
    // The cast makes a truck id outside the listed ones. It gives Null, whereas an unknown flat
    // value throws.
    EXPECT_EQ(ObjectsIdsConverter::ConvertToAllType(static_cast<TruckId>(7)), AllGameObjects::Null);
    EXPECT_EQ(ObjectsIdsConverter::ConvertToAllType(std::nullopt), AllGameObjects::Null);
    EXPECT_EQ(ObjectsIdsConverter::ConvertSpecificId(AllGameObjects::Null), std::nullopt);
    EXPECT_THROW(ObjectsIdsConverter::ConvertSpecificId(static_cast<AllGameObjects>(13)), std::out_of_range);
}
