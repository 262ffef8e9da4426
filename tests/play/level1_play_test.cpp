#include <gtest/gtest.h>

#include "factory/parking/truck.h"
#include "locations/common/location_data.h"
#include "support/game.h"

namespace {

/// A new game at the Engine Shop, with its first line, loader and truck bought as the opening purchase does.
struct Level1Play : testing::Test {
    Level1Play() {
        game.PassTutorials();
        LocationData& data = game.Project().Location();
        data.conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor1).Purchase();
        data.loaders.GetObjectDataProxy(GameLevelId::Level1, LoaderId::Loader1).Purchase();
        data.trucks.GetObjectDataProxy(GameLevelId::Level1, TruckId::Truck1).Purchase();
        game.WaitUntil([&] { return game.Project().Scenes().ActiveScene() == SceneNames::Level1Scene; });
        game.Wait(1);
    }

    BigAmount Dollars() { return game.Dollars(); }
    void TouchAt(std::string_view path) { game.TouchWorld(path); }

    Game game;
};

// A regular delivery at a new factory pays what its products are worth.
TEST_F(Level1Play, ATappedProductIsCarriedToTheTruckAndSoldWhenTheTruckLeaves) {
    LocationData& data = game.Project().Location();
    auto& line = data.conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor1);
    const BigAmount price = line.ItemBasePrice().Value();
    ASSERT_GT(price, BigAmount());

    TouchAt("Conveyor1/TapArea");
    game.WaitUntil([&] { return line.ProductsInStorage().Value() >= price; });
    EXPECT_EQ(line.ProductsInStorage().Value(), price) << "one tap, one product";

    TouchAt("Loader1/Vehicle");
    auto& truck = *game.Project().Scenes().SceneRoot()->Find("Level1/Truck1/Vehicle")->Get<FactoryTrucksPresenter>();
    game.WaitUntil([&] { return truck.CollectedResources() == price; });  // the loader drives to the dock

    const BigAmount before = Dollars();
    TouchAt("Truck1/Vehicle/Milestone0");
    game.WaitUntil([&] { return Dollars() > before; });
    game.Wait(2);  // the coins fly to the counter, each crediting its share as it lands
    EXPECT_EQ(Dollars() - before, price);
}

}  // namespace
