#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "factory/city/static_car_parking_view.h"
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
            // The delivered jet sets off from where the tug starts to back into its bay.
            EXPECT_TRUE(Route(At(truck + "/ParkingStartPoint"), *scene->city->planeExitPoint))
                << truck << ": its jet flies off";
            EXPECT_TRUE(Route(parking, *scene->city->planeExitPoint)) << truck;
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

// The town's cars drive their own lanes from end to end on their wheels: never beside them, never across.
TEST_P(Roads, KeepTheTownsCarsInTheirLanes) {
    const FloorPlan& plan = GetParam().rig().scene.Plan();
    Node& traffic = *scene->root.Find("City/Traffic");
    float worst = 0;
    int seen = 0;
    for (int second = 0; second < 60; ++second) {
        test.Run(1);
        for (const auto& car : traffic.Children()) {
            if (!car->IsActive()) continue;
            const glm::vec3 at = car->WorldPosition();
            if (std::abs(at.x) > plan.cityExit.x - 4) continue;  // turning in or out at the town's edge
            float off = std::numeric_limits<float>::max();
            for (std::size_t i = 1; i < plan.carLanes.size(); ++i)
                off = std::min(off, std::abs(at.z - plan.carLanes[i].from.z));
            worst = std::max(worst, off);
            ++seen;
        }
    }
    EXPECT_GT(seen, 100) << "cars on the road";
    EXPECT_LT(worst, 0.9f) << "metres off the middle of a lane";
    EXPECT_TRUE(test.errors.empty()) << test.errors.front();
}

// The car park's bays each hold one car, nose in or out, or stand empty; the choice is the bay's own.
TEST_P(Roads, ParkOneCarOrNoneInEachBay) {
    const Node& bays = *scene->root.Find("City/ParkedCars");
    ASSERT_EQ(bays.Children().size(), GetParam().rig().scene.Plan().parkedCars.size());
    int parked = 0;
    for (const auto& bay : bays.Children()) {
        ASSERT_NE(bay->Get<StaticCarParkingView>(), nullptr) << bay->Name();
        int shown = 0;
        for (const auto& body : bay->Children()) {
            if (!body->IsActiveSelf()) continue;
            ++shown;
            EXPECT_GT(std::abs(glm::dot(body->Forward(), bay->Forward())), 0.999f) << "straight in its bay";
            EXPECT_LT(glm::distance(body->WorldPosition(), bay->WorldPosition()), 1e-3f);
        }
        EXPECT_LE(shown, 1) << bay->Name();
        if (bay->IsActiveSelf() && shown == 1) ++parked;
    }
    EXPECT_GT(parked, 0);
}

INSTANTIATE_TEST_SUITE_P(Locations, Roads, testing::ValuesIn(AllRigs()));

}  // namespace
