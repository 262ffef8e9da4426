#include <gtest/gtest.h>

#include "locations/factory_fixture.h"
#include "locations/location_rigs.h"

namespace {

/// A running, managed chain raised by big jumps of level at once, as a held upgrade button does: every kind
/// of object changes its looks while products, boxes and trips are on their way, and the factory earns on.
class LevelJumps : public ::testing::TestWithParam<std::tuple<Rig, double>> {};

TEST_P(LevelJumps, ARunningChainRaisedByLargeJumpsKeepsEarningWithoutErrors) {
    TestEngine test;
    PlayerData data;
    auto [rig, timeScale] = GetParam();
    const GameLevelId location = rig.At(data);
    data.BuyEverything(location);
    data.HireEveryManager(location);
    data.UpgradeEverythingTo(10, location);
    test.engine.SetTimeScale(timeScale);
    auto scene = std::make_unique<FactoryScene>(test, data, rig.rig());
    test.Run(40);
    ASSERT_GT(scene->services.deliveries, 0);

    // One kind at a time and then all at once, each jump crossing milestones that swap the models.
    auto raise = [&](GameFlowObjectDataProxy& proxy, int to) { proxy.UpgradeLevel(to - proxy.Level().Value()); };
    for (int to : {150, 300, 500}) {
        for (auto id : EnumValues<ConveyorId>()) raise(data.conveyors.GetObjectDataProxy(location, id), to);
        test.Run(0.5);
        for (auto id : EnumValues<LoaderId>()) raise(data.loaders.GetObjectDataProxy(location, id), to);
        test.Run(0.5);
        for (auto id : EnumValues<TruckId>()) raise(data.trucks.GetObjectDataProxy(location, id), to);
        test.Run(2);
    }

    test.Run(20);
    const int before = scene->services.deliveries;
    const BigAmount paid = scene->services.paid;
    test.Run(120);
    EXPECT_GT(scene->services.deliveries, before + 2);
    EXPECT_GT(scene->services.paid, paid);
    EXPECT_FALSE(test.Warned("path")) << "every model found its way on";
    EXPECT_TRUE(test.errors.empty()) << test.errors.front();
    scene.reset();
}

INSTANTIATE_TEST_SUITE_P(LocationsAndTimeScales, LevelJumps,
                         ::testing::Combine(::testing::ValuesIn(AllRigs()), ::testing::Values(1.0, 4.0)));

}  // namespace
