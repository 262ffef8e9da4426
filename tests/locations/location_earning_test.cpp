#include <gtest/gtest.h>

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
    ASSERT_TRUE(WaitUntil([&] { return place.IsTruckOnIdlePosition(); }, 90)) << "back from its trip";
    const glm::vec3 parked = place.Truck().ActiveTruck()->GetNode().WorldPosition();
    EXPECT_LT(glm::distance(parked, place.View().points.idlePoint.Position()), 0.05f);
    EXPECT_TRUE(test.errors.empty()) << test.errors.front();
    EXPECT_TRUE(test.warnings.empty()) << test.warnings.front();
}

INSTANTIATE_TEST_SUITE_P(Locations, LocationEarning,
                         ::testing::Combine(::testing::ValuesIn(AllRigs()), ::testing::Values(1.0, 4.0)));

}  // namespace
