#include <gtest/gtest.h>

#include "locations/common/location_data.h"
#include "support/game.h"

namespace {

// A player who spends everything on one link must not stall the factory. A managed truck waits a few seconds
// after each load before it leaves, and each load starts the wait again; were the wait longer than a
// loader's round, a truck far larger than its loaders' flow would never leave and nothing would be earned.
TEST(CarelessPlayer, AnOversizedManagedTruckStillLeavesAndPays) {
    struct Chain {
        int conveyor, loader, truck;
    };
    for (const Chain chain : {Chain{1, 1, 50}, Chain{50, 1, 50}, Chain{300, 5, 300}}) {
        Game game;
        LocationData& data = game.Project().Location();
        auto& conveyor = data.conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor1);
        auto& loader = data.loaders.GetObjectDataProxy(GameLevelId::Level1, LoaderId::Loader1);
        auto& truck = data.trucks.GetObjectDataProxy(GameLevelId::Level1, TruckId::Truck1);
        conveyor.UpgradeLevel(chain.conveyor);
        loader.UpgradeLevel(chain.loader);
        truck.UpgradeLevel(chain.truck);
        conveyor.PurchaseManager();
        loader.PurchaseManager();
        truck.PurchaseManager();
        game.Wait(30);  // the first loads are on their way

        const double before = data.wallet.DollarsBalance().Value().ToDouble();
        game.Wait(120);
        const double earned = data.wallet.DollarsBalance().Value().ToDouble() - before;
        // More than the first load or two: the trucks keep going.
        const double load = std::min(loader.Capacity().Value().ToDouble(), truck.Capacity().Value().ToDouble());
        EXPECT_GT(earned, 2 * load) << "conveyor " << chain.conveyor << ", loader " << chain.loader << ", truck "
                                    << chain.truck;
    }
}

}  // namespace
