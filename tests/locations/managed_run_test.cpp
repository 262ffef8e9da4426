/*
 * Runs a whole factory for twelve minutes of game time and keeps its own books beside it.
 * Subscriptions add up what enters the conveyors' storage and what leaves with the trucks, and
 * note when each object last did its work. At the end the times show that nothing has stalled, and
 * the two sums must agree once the value still on its way is counted.
 */
#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "locations/factory_fixture.h"
#include "locations/location_rigs.h"

namespace {

/// A fully bought and managed factory left alone for a long while: nothing stalls, and no value is lost
/// or made up between the conveyors and the trucks' departures.
class ManagedRun : public ::testing::TestWithParam<std::tuple<Rig, double, int>> {};

TEST_P(ManagedRun, EveryObjectKeepsWorkingAndTheValueProducedIsDeliveredOrOnItsWay) {
    TestEngine test;
    PlayerData data;
    auto [rig, timeScale, level] = GetParam();
    const GameLevelId location = rig.At(data);
    data.BuyEverything(location);
    data.HireEveryManager(location);
    if (level > 1) data.UpgradeEverythingTo(level, location);
    test.engine.SetTimeScale(timeScale);
    auto scene = std::make_unique<FactoryScene>(test, data, rig.rig());

    BigAmount produced;
    BigAmount delivered;
    std::map<ConveyorId, double> lastProduced;
    std::map<TruckId, double> lastDeparture;
    std::map<LoaderId, double> lastUnload;
    Subscriptions watches;
    for (auto id : EnumValues<ConveyorId>()) {
        auto& proxy = data.conveyors.GetObjectDataProxy(location, id);
        // The callback is given just the new amount, so each conveyor keeps its previous one here,
        // beyond the end of this loop pass.
        auto before = std::make_shared<BigAmount>(proxy.ProductsInStorage().Value());
        watches += proxy.ProductsInStorage().SubscribeChanges([&, id, before](const BigAmount& now) {
            // A fall is a pickup, not production. Storage going 10, 15, 0, 5 adds 5, nothing, then
            // 5 again; the fall must still update the previous amount, or that last 5 would be
            // missed.
            if (now > *before) {
                produced += now - *before;
                lastProduced[id] = Time::Now();
            }
            *before = now;
        });
    }
    for (auto id : EnumValues<TruckId>()) {
        watches += scene->Place(id).TruckLeft().Subscribe([&, id](const LeftTruckInfo& info) {
            delivered += info.collectedResources;
            lastDeparture[id] = Time::Now();
        });
        watches += scene->Place(id).Truck().AddedResources.Subscribe([&, id](bool) {
            // The unload is credited to the loader standing at the truck at that moment; with none
            // there, nothing is noted.
            if (auto* loader = scene->Place(id).InteractingLoader()) lastUnload[loader->Id] = Time::Now();
        });
    }

    constexpr double Minutes = 12;
    test.Run(Minutes * 60);
    double now = Time::Now();
    // An object that never worked has no entry, and operator[] then gives 0, which fails these
    // checks as well.
    for (auto id : EnumValues<ConveyorId>()) EXPECT_GT(lastProduced[id], now - 30) << ToString(id);
    for (auto id : EnumValues<TruckId>()) EXPECT_GT(lastDeparture[id], now - 180) << ToString(id);
    for (auto id : EnumValues<LoaderId>()) EXPECT_GT(lastUnload[id], now - 120) << ToString(id);
    EXPECT_GT(scene->services.deliveries, 10);
    EXPECT_FALSE(produced.IsZero());
    EXPECT_EQ(produced, delivered + scene->ValueInFlight());
    // Compared with the payments and not with the delivered sum, as a payment may include an
    // income multiplier.
    EXPECT_EQ(data.wallet.DollarsBalance().Value(), scene->services.paid);
    EXPECT_TRUE(test.errors.empty()) << test.errors.front();
    scene.reset();
}

INSTANTIATE_TEST_SUITE_P(LocationsTimeScalesAndLevels, ManagedRun,
                         ::testing::Combine(::testing::ValuesIn(AllRigs()), ::testing::Values(1.0, 4.0),
                                            ::testing::Values(1, 500)));

}  // namespace
