/*
 * Draws each location at three stages of building after a minute of play. Build fills the player
 * data, a FactoryScene made from that data runs, and the location's own camera renders the result
 * to the path ShotPath gave. The pictures are saved, not compared; the pass or fail rests on the
 * run logging no errors.
 */
#include <gtest/gtest.h>

#include "locations/location_rigs.h"
#include "support/pictures.h"

namespace {

/// How far the player has built a location.
enum class Stage { New, HalfBuilt, FullyBuilt };

void Build(PlayerData& data, GameLevelId level, Stage stage) {
    if (stage == Stage::New) {
        data.conveyors.Purchase(level, ConveyorId::Conveyor1);
        data.loaders.Purchase(level, LoaderId::Loader1);
        data.trucks.Purchase(level, TruckId::Truck1);
        return;
    }
    if (stage == Stage::HalfBuilt) {
        for (auto id : {ConveyorId::Conveyor1, ConveyorId::Conveyor2, ConveyorId::Conveyor3})
            data.conveyors.Purchase(level, id);
        data.loaders.Purchase(level, LoaderId::Loader1);
        data.trucks.Purchase(level, TruckId::Truck1);
        data.trucks.Purchase(level, TruckId::Truck2);
        auto& first = data.conveyors.GetObjectDataProxy(level, ConveyorId::Conveyor1);
        first.PurchaseManager();
        // Adds sixty levels to the current one rather than setting level 60.
        first.UpgradeLevel(60);
        return;
    }
    data.BuyEverything(level);
    data.HireEveryManager(level);
    data.UpgradeEverythingTo(500, level);
}

class LocationPicture : public PictureTest, public testing::WithParamInterface<std::tuple<Rig, Stage>> {};

// The living location as the player sees it after a minute of play: set RIVETWING_SHOT to a folder to save
// the pictures.
TEST_P(LocationPicture, AfterAMinute) {
    auto [rig, stage] = GetParam();
    // Indexed by the value of Stage, so the order must follow the enum: HalfBuilt is 1 and gives
    // "half", as in "EngineShop-half".
    static constexpr const char* Stages[] = {"new", "half", "full"};
    const auto path = ShotPath(fmt::format("{}-{}", rig.name, Stages[static_cast<int>(stage)]));
    // Skipping before RequireRenderer lets a run that saves nothing end here, with no renderer
    // asked for and no minute played.
    if (!path) GTEST_SKIP() << "set RIVETWING_SHOT to save the pictures";
    RequireRenderer();
    TestEngine test;
    PlayerData data;
    Build(data, rig.At(data), stage);
    FactoryScene scene(test, data, rig.rig());
    test.Run(60);
    Save(Draw(test.engine.Root(), scene.location->RenderCamera(), {540, 1170}), *path);
    EXPECT_TRUE(test.errors.empty()) << test.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Locations, LocationPicture,
                         testing::Combine(testing::ValuesIn(AllRigs()),
                                          testing::Values(Stage::New, Stage::HalfBuilt, Stage::FullyBuilt)));

}  // namespace
