#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "locations/location_rigs.h"

namespace {

class LocationEarning : public ::testing::TestWithParam<std::tuple<Rig, double>> {
protected:
    /// Steps until `done` holds, failing after `limit` seconds of game.
    bool WaitUntil(const std::function<bool()>& done, double limit) {
        const double end = Time::Now() + limit;
        while (!done() && Time::Now() < end) test.engine.Step();
        return done();
    }

    TestEngine test;
    PlayerData data;
};

// A new factory's first product, made by a tap, carried by a tapped loader into the first truck and paid for
// when the tapped truck leaves; the truck then drives its trip and parks at its bay again.
TEST_P(LocationEarning, ATappedProductIsCarriedToTheTruckAndPaidWhenTheTruckLeaves) {
    auto [rig, timeScale] = GetParam();
    const GameLevelId level = rig.At(data);
    data.conveyors.Purchase(level, ConveyorId::Conveyor1);
    data.loaders.Purchase(level, LoaderId::Loader1);
    data.trucks.Purchase(level, TruckId::Truck1);
    test.engine.SetTimeScale(timeScale);
    FactoryScene scene(test, data, rig.rig());
    auto& line = data.conveyors.GetObjectDataProxy(level, ConveyorId::Conveyor1);
    const BigAmount price = line.ItemBasePrice().Value();

    scene.Tap(scene.Conveyor(ConveyorId::Conveyor1).View());
    ASSERT_TRUE(WaitUntil([&] { return line.ProductsInStorage().Value() == price; }, 30)) << "made";
    scene.Tap(scene.Loader(LoaderId::Loader1).View());
    auto& place = scene.Place(TruckId::Truck1);
    ASSERT_TRUE(WaitUntil([&] { return place.Truck().CollectedResources() == price; }, 60)) << "carried";
    EXPECT_TRUE(line.ProductsInStorage().Value().IsZero());
    // A crane hands its cargo over partway through its work; the truck leaves once the crane has gone.
    ASSERT_TRUE(WaitUntil([&] { return place.InteractingLoader() == nullptr; }, 30)) << "the loader left";

    place.Truck().ActiveTruck()->Tap();
    EXPECT_EQ(scene.services.deliveries, 1);
    EXPECT_EQ(scene.services.paid, price * BigAmount(data.reputation.ReputationIncomeMultiplier()));
    EXPECT_FALSE(place.IsTruckOnIdlePosition());
    // From the moment it starts to park, it keeps its nose to the street: no turning about on the spot.
    Node& truck = place.Truck().ActiveTruck()->GetNode();
    const glm::vec3 street = place.View().points.idlePoint.GetNode().Forward();
    bool parking = false;
    float worst = 0;
    Subscription parks = place.Truck().TruckStartedParking.Subscribe([&](bool) { parking = true; });
    // Out on the street, away from its bay, it keeps to the lane it drives.
    const glm::vec3 bay = place.View().points.idlePoint.Position();
    const float lane = scene.root.Find("Waypoints/CityExit")->WorldPosition().z;
    float offLane = 0;
    ASSERT_TRUE(WaitUntil(
        [&] {
            if (!rig.rig().planeTrucks && std::abs(truck.WorldPosition().x - bay.x) > 16)
                offLane = std::max(offLane, std::abs(truck.WorldPosition().z - lane));
            if (parking)
                worst = std::max(worst,
                                 glm::degrees(std::acos(std::clamp(glm::dot(truck.Forward(), street), -1.0f, 1.0f))));
            return place.IsTruckOnIdlePosition();
        },
        90))
        << "back from its trip";
    EXPECT_LT(worst, 100.0f);
    EXPECT_LT(offLane, 1.5f);
    EXPECT_LT(glm::distance(truck.WorldPosition(), place.View().points.idlePoint.Position()), 0.05f);
    EXPECT_GT(glm::dot(truck.Forward(), street), 0.999f) << "parked straight";
    EXPECT_TRUE(test.errors.empty()) << test.errors.front();
    EXPECT_TRUE(test.warnings.empty()) << test.warnings.front();
}

// A line at work: sparks at its feeder as a product starts, and at each build station the product stops at,
// whose arm dips to it; dust where the finished product lands in storage.
TEST(LineAtWork, ThrowsSparksAtItsFeederAndStationsAndDustInStorage) {
    TestEngine test;
    PlayerData data;
    data.conveyors.Purchase(GameLevelId::Level1, ConveyorId::Conveyor1);
    FactoryScene scene(test, data);
    auto& line = scene.Conveyor(ConveyorId::Conveyor1);
    Node& node = line.GetNode();
    const auto playing = [&](std::string_view path) { return node.Find(path)->Get<ParticleSystem>()->IsPlaying(); };
    const glm::vec3 arm = node.Find("Milestone0/Arm1")->LocalPosition();
    EXPECT_FALSE(playing("Milestone0/Work/Particles"));
    scene.Tap(line.View());
    test.engine.Step();
    EXPECT_TRUE(playing("Milestone0/Work/Particles"));
    bool sparked = false, dipped = false;
    for (int i = 0; i < 600 && !(sparked && dipped); ++i) {
        test.engine.Step();
        sparked = sparked || playing("Station1/Sparks");
        dipped = dipped || node.Find("Milestone0/Arm1")->LocalPosition().y < arm.y - 0.1f;
    }
    EXPECT_TRUE(sparked);
    EXPECT_TRUE(dipped);
    // The product rides the line under the line's own node.
    std::vector<ParticleSystem*> landings;
    node.Find("ProductsParent")->GetAllInChildren(landings);
    ASSERT_FALSE(landings.empty());
    bool landed = false;
    for (int i = 0; i < 1200 && !landed; ++i) {
        test.engine.Step();
        for (ParticleSystem* dust : landings) landed = landed || dust->IsPlaying();
    }
    EXPECT_TRUE(landed);
}

// A new location, however it was bought, offers its whole first line from its signs, each of which opens its
// card; bought piece by piece while the location is on screen, the line stands ready at once and earns by touch.
TEST(NewLocation, OffersItsFirstLineOnItsSignsAndEarnsByTouchOnceBought) {
    for (const Rig& rig : AllRigs()) {
        SCOPED_TRACE(rig.name);
        TestEngine test;
        PlayerData data;
        const GameLevelId level = rig.At(data);
        FactoryScene scene(test, data, rig.rig());
        test.Run(1);
        const auto node = [&](std::string_view path) -> Node& { return *scene.root.Find(path); };
        const std::pair<const char*, std::pair<ScreenName, ObjectId>> signs[] = {
            {"Conveyor1/BuyMe", {ScreenName::ConveyorPopup, ConveyorId::Conveyor1}},
            {"Loader1/Vehicle/BuyMe", {ScreenName::LoaderPopup, LoaderId::Loader1}},
            {"Truck1/Vehicle/BuyMe", {ScreenName::TruckPopup, TruckId::Truck1}},
        };
        EXPECT_TRUE(node("Conveyor1/Locked").IsActive()) << "the empty bay";
        for (const auto& [path, popup] : signs) {
            SCOPED_TRACE(path);
            ASSERT_TRUE(node(path).IsActive()) << "for sale";
            scene.services.screens.clear();
            ASSERT_TRUE(scene.TouchWorld(node(path)));
            ASSERT_EQ(scene.services.screens.size(), 1u);
            EXPECT_EQ(scene.services.screens[0].first, popup.first);
            EXPECT_EQ(std::any_cast<ObjectId>(scene.services.screens[0].second), popup.second);
        }

        data.conveyors.Purchase(level, ConveyorId::Conveyor1);
        data.loaders.Purchase(level, LoaderId::Loader1);
        data.trucks.Purchase(level, TruckId::Truck1);
        test.Run(1.5);
        for (const auto& [path, popup] : signs) EXPECT_FALSE(node(path).IsActive()) << path;
        EXPECT_FALSE(node("Conveyor1/Locked").IsActive());
        EXPECT_TRUE(node("Conveyor1/Milestone0").IsActive());
        EXPECT_TRUE(node("Conveyor1/Manager").IsActive()) << "the manager's seat";
        auto& place = scene.Place(TruckId::Truck1);
        EXPECT_TRUE(place.IsTruckOnIdlePosition()) << "the new truck stands at its bay";
        scene.services.screens.clear();
        ASSERT_TRUE(scene.TouchWorld(node("Conveyor1/TapArea")));
        test.Run(30);
        ASSERT_TRUE(scene.TouchWorld(node("Loader1/Vehicle")));
        test.Run(40);
        ASSERT_FALSE(place.Truck().CollectedResources().IsZero()) << "loaded";
        ASSERT_TRUE(scene.TouchWorld(place.Truck().ActiveTruck()->GetNode()));
        EXPECT_EQ(scene.services.deliveries, 1);
        EXPECT_FALSE(scene.services.paid.IsZero());
        EXPECT_TRUE(scene.services.screens.empty()) << "no popup on the way";
        EXPECT_TRUE(test.errors.empty()) << test.errors.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, LocationEarning,
                         ::testing::Combine(::testing::ValuesIn(AllRigs()), ::testing::Values(1.0, 4.0)));

}  // namespace
