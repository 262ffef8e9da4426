#include <gtest/gtest.h>

#include "factory/movement/pathfinder.h"
#include "locations/location_rigs.h"

namespace {

class Roads : public testing::TestWithParam<Rig> {
protected:
    Roads() {
        const GameLevelId level = GetParam().At(data);
        data.BuyEverything(level);
        scene = std::make_unique<FactoryScene>(test, data, GetParam().rig());
    }
    Waypoint& At(std::string_view path) { return *scene->root.Find(path)->Get<Waypoint>(); }
    bool Route(Waypoint& from, Waypoint& to) { return Pathfinder::FindPath(from, to).has_value(); }

    TestEngine test;
    PlayerData data;
    std::unique_ptr<FactoryScene> scene;
};

// Every route the factory and the town can ask for exists: nothing stands for ever for want of a way.
TEST_P(Roads, LeadEveryMoverWhereverTheFactoryAndTheTownSendIt) {
    // A loader goes between any two of its points: rest, collect, check, queue and unload.
    std::vector<Waypoint*> loaderPoints;
    for (auto id : EnumValues<LoaderId>()) loaderPoints.push_back(&At(fmt::format("{}/IdlePosition", ToString(id))));
    for (auto id : EnumValues<ConveyorId>())
        for (auto point : {"CollectPoint", "CheckPoint", "QueuePoint"})
            loaderPoints.push_back(&At(fmt::format("{}/{}", ToString(id), point)));
    for (auto id : EnumValues<TruckId>())
        for (auto point : {"UnloadPoint", "CheckPoint", "QueuePoint"})
            loaderPoints.push_back(&At(fmt::format("{}/{}", ToString(id), point)));
    if (!GetParam().rig().gantryCranes) {  // a crane slides straight from point to point
        for (Waypoint* from : loaderPoints)
            for (Waypoint* to : loaderPoints)
                EXPECT_TRUE(Route(*from, *to)) << from->GetNode().Path() << " to " << to->GetNode().Path();
    }

    // A truck leaves its bay for the town's exit, and from the town's return point comes back into its bay.
    for (auto id : EnumValues<TruckId>()) {
        const std::string truck(ToString(id));
        Waypoint& parking = At(truck + "/ParkingPoint");
        if (GetParam().rig().planeTrucks) {
            EXPECT_TRUE(Route(parking, *scene->city->planeExitPoint)) << truck << ": its jet flies off";
            continue;
        }
        EXPECT_TRUE(Route(At(truck + "/IdlePoint"), At("Waypoints/CityExit"))) << truck;
        EXPECT_TRUE(Route(At("Waypoints/CityReturn"), At(truck + "/ParkingStartPoint"))) << truck;
        EXPECT_TRUE(Route(At(truck + "/ParkingStartPoint"), parking)) << truck;
    }

    // The town's cars drive their lanes, and its people walk between any two of their spots.
    ASSERT_FALSE(scene->city->vehiclePaths.empty());
    for (const PathPair& path : scene->city->vehiclePaths) EXPECT_TRUE(Route(*path.start, *path.end));
    ASSERT_GE(scene->city->citizenTargets.size(), 2u);
    for (Waypoint* from : scene->city->citizenTargets)
        for (Waypoint* to : scene->city->citizenTargets) EXPECT_TRUE(Route(*from, *to));
    for (const auto& [start, end] : scene->city->eventCharactersPoints) EXPECT_TRUE(Route(*start, *end));
    EXPECT_FALSE(test.Warned("Failed to find a path"));
}

INSTANTIATE_TEST_SUITE_P(Locations, Roads, testing::ValuesIn(AllRigs()));

}  // namespace
