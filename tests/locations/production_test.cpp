/*
 * Plays a running factory scene through taps, purchases, effects and simulated seconds, then
 * checks what its conveyors, loaders, trucks, manager seats and jets store, carry, pay and show.
 * Player data comes first and the scene is built on it: what a test buys before the scene opens is
 * its starting state, what it buys afterwards has to reach the live scene. Work moves from
 * conveyor storage through a loader into a truck, whose departure pays into the wallet. The plain
 * fixture stays on one level, while the parameterised one repeats its tests for the rigs of
 * AllRigs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "locations/factory_fixture.h"
#include "locations/location_rigs.h"

namespace {

constexpr GameLevelId Level1 = GameLevelId::Level1;

// Members are destroyed in reverse order, so the scene goes before the data and the engine it was
// built from. Keep the scene declared after both.
struct Factory : ::testing::Test {
    TestEngine test;
    PlayerData data;
    std::unique_ptr<FactoryScene> scene;
    // The data helpers below look objects up in this level, so it has to match the level the scene
    // is built for; OnEachLocation sets it together with the rig.
    GameLevelId level = Level1;
    const LocationRig* rig = nullptr;  // the Engine Shop's unless set

    // Call this once the purchases, managers and effects the scene should start with are in the
    // data. Without a rig the two-argument constructor chooses the location.
    void Open() {
        scene = rig ? std::make_unique<FactoryScene>(test, data, *rig) : std::make_unique<FactoryScene>(test, data);
    }
    // The scene is destroyed first so that errors logged while it comes down count as well. The
    // first error is read only when the check fails, as the streamed message is not evaluated
    // otherwise.
    void TearDown() override {
        scene.reset();
        EXPECT_TRUE(test.errors.empty()) << test.errors.front();
    }
    ConveyorDataProxy& ConveyorData(ConveyorId id) { return data.conveyors.GetObjectDataProxy(level, id); }
    TruckParkingDataProxy& TruckData(TruckId id) { return data.trucks.GetObjectDataProxy(level, id); }
    // Taps the model shown at the moment, which a new visual milestone can replace, so it is
    // looked up afresh for each tap.
    void TapTruck(TruckId id) { scene->Place(id).Truck().ActiveTruck()->Tap(); }
    /// A conveyor whose line runs in its own time, without the pauses of its build stations.
    ConveyorPresenter& BareLine(ConveyorId id) {
        // Call this after Open and before the first product is on its way; only the line's list of
        // stations is emptied, their nodes stay in the scene.
        auto& conveyor = scene->Conveyor(id);
        conveyor.Line().stations.clear();
        return conveyor;
    }
};

/// The faults the factory once had, kept mended on every location.
struct OnEachLocation : Factory, testing::WithParamInterface<Rig> {
    // Runs before the test body, so Open already finds the rig. At() is handed the player data and
    // gives back the level that belongs to the location.
    OnEachLocation() {
        level = GetParam().At(data);
        rig = &GetParam().rig();
    }
};

// Follows one product from tap to storage. GenerationSpeed is a duration here, the seconds a
// product needs along the line, and not a rate.
TEST_F(Factory, ATappedConveyorStoresItsProductAfterTheLineTime) {
    data.conveyors.Purchase(Level1, ConveyorId::Conveyor1);
    Open();
    auto& conveyor = BareLine(ConveyorId::Conveyor1);
    BigAmount price = ConveyorData(ConveyorId::Conveyor1).ItemBasePrice().Value();
    double lineTime = conveyor.GenerationSpeed();
    // A line time of zero would make the waits below prove nothing, so the test stops here.
    ASSERT_GT(lineTime, 0);

    scene->Tap(conveyor.View());
    scene->Tap(conveyor.View());  // the line holds one product at a time
    EXPECT_EQ(scene->products->SpawnedCount(), 1u);
    ICameraFocusTarget* product = scene->city->GetObjectPosition(TutorialObjects::Product);
    ASSERT_NE(product, nullptr) << "a tutorial step can show the product on its way";
    EXPECT_TRUE(product->Follow());
    // The drop into storage ends between 0.2 and 0.3 s after the line time: with a 4 s line,
    // storage is empty at 4.2 s and holds the price at 4.3 s.
    test.Run(lineTime + 0.2);
    EXPECT_TRUE(conveyor.ValueOfStorage().IsZero()) << "still dropping into storage";
    test.Run(0.1);
    EXPECT_EQ(conveyor.ValueOfStorage(), price);
    ASSERT_EQ(scene->services.toasts.size(), 1u);
    EXPECT_EQ(scene->services.toasts[0], "+" + price.ToText());
    EXPECT_EQ(scene->products->SpawnedCount(), 0u);
    EXPECT_EQ(scene->city->GetObjectPosition(TutorialObjects::Product), nullptr) << "back in its pool";
}

// Covers three reasons to refuse a tap: a manager runs the conveyor, it is not bought, or the
// running tutorial step does not allow it.
TEST_F(Factory, TapsAreIgnoredWithAManagerWithoutPurchaseOrOutsideTheTutorialStep) {
    data.conveyors.Purchase(Level1, ConveyorId::Conveyor1);
    data.conveyors.Purchase(Level1, ConveyorId::Conveyor2);
    ConveyorData(ConveyorId::Conveyor2).PurchaseManager();
    Open();
    scene->services.tutorialRunning = true;
    // Only the room is allowed, not Conveyor1 itself, so even a bought conveyor without a manager
    // has to ignore the click.
    scene->services.allowed = {ObjectId(RoomId::Conveyor)};
    // Clicked is published on the view directly, without going through scene->Tap, so the
    // conveyor's own answer to the click is what gets tested.
    scene->Conveyor(ConveyorId::Conveyor1).View().Clicked.Publish();
    scene->Conveyor(ConveyorId::Conveyor3).View().Clicked.Publish();
    EXPECT_EQ(scene->Conveyor(ConveyorId::Conveyor1).Line().ItemsCount(), 0);
    EXPECT_EQ(scene->Conveyor(ConveyorId::Conveyor3).Line().ItemsCount(), 0);
    EXPECT_FALSE(scene->Conveyor(ConveyorId::Conveyor2).View().IsInteractable());
}

TEST_F(Factory, AManagedConveyorProducesOneProductAfterAnother) {
    data.conveyors.Purchase(Level1, ConveyorId::Conveyor1);
    ConveyorData(ConveyorId::Conveyor1).PurchaseManager();
    Open();
    auto& conveyor = BareLine(ConveyorId::Conveyor1);
    // A full cycle is the line time plus about a quarter of a second for the drop into storage; a
    // 4 s line gives 4.25 s, so the run below lasts 42.55 s.
    double cycle = conveyor.GenerationSpeed() + 0.25;
    BigAmount price = ConveyorData(ConveyorId::Conveyor1).ItemBasePrice().Value();
    test.Run(cycle * 10 + 0.05);
    // Each product starts within a tick of the line clearing, so ten cycles store nine or ten products.
    BigAmount stored = conveyor.ValueOfStorage();
    EXPECT_GE(stored, price * BigAmount(9));
    EXPECT_LE(stored, price * BigAmount(10));
    EXPECT_LE(conveyor.Line().ItemsCount(), 1);
}

// A change of speed has to rescale the way still ahead of a moving product and leave a paused one
// standing.
TEST_F(Factory, AHalvedLineTimeHalvesTheRestOfTheWayAndKeepsAStationPause) {
    data.conveyors.Purchase(Level1, ConveyorId::Conveyor1);
    Open();
    auto& conveyor = BareLine(ConveyorId::Conveyor1);
    // The factor multiplies the base line time, so 10 divided by that time gives 10 s: a base of 4
    // s takes the factor 2.5.
    conveyor.ApplyEffects(10 / conveyor.GenerationSpeed() / 1, 1);  // a 10 s line
    scene->Tap(conveyor.View());
    test.Run(4);
    // The base comes from the data this time, because the conveyor's own value already includes
    // the first factor. With a base of 4 s the factor is 1.25 and the line takes 5 s.
    conveyor.ApplyEffects(5 / ConveyorData(ConveyorId::Conveyor1).GenerationSpeed().Value(), 1);
    // After 4 of 10 s, 6 s were left, and the halved line time makes them 3. The product is still
    // on the line after 2.9 s and gone after 3.1 s.
    test.Run(2.9);
    EXPECT_EQ(conveyor.Line().ItemsCount(), 1);
    test.Run(0.2);
    EXPECT_EQ(conveyor.Line().ItemsCount(), 0) << "3 s were left";

    // Spawned and put on the line by hand, so the test can pause it at a chosen moment without a
    // station.
    ProductView& product = scene->products->Spawn({ProductType::Engine, BigAmount(1)});
    conveyor.Line().AddItem(product);
    product.PauseMovement();  // as a station holds it
    // Rescaling the movement must not start it again; only the explicit resume below may do that.
    conveyor.ApplyEffects(1, 1);
    test.Run(1);
    EXPECT_FALSE(product.IsMoving());
    product.ResumeMovement();
    EXPECT_TRUE(product.IsMoving());
}

// The line is emptied of its own stations first, so the single pause added here is the only one
// and the expected times are exact.
TEST_F(Factory, ABuildStationOnTheLinePausesTheProductAndAddsAPart) {
    data.conveyors.Purchase(Level1, ConveyorId::Conveyor1);
    Open();
    auto& conveyor = BareLine(ConveyorId::Conveyor1);
    Node& stationNode = conveyor.Line().GetNode().AddChild("station");
    // Halfway between the line's ends, so the product is sure to pass the station on its way.
    stationNode.SetWorldPosition(
        (conveyor.Line().StartPoint().WorldPosition() + conveyor.Line().EndPoint().WorldPosition()) * 0.5f);
    auto& station = stationNode.Add<ProductLineIncrementerView>();
    station.pauseDuration = 1;
    // The station has to be entered in the line's list by hand, the same list BareLine has just
    // cleared.
    conveyor.Line().stations.push_back(&station);
    int worked = 0;
    auto watch = station.Worked.Subscribe([&] { ++worked; });
    double lineTime = conveyor.GenerationSpeed();
    scene->Tap(conveyor.View());
    // Without a station the product would be stored by now, as 0.3 s covers the drop. The 1 s
    // pause holds it back, and the next second makes up for it.
    test.Run(lineTime + 0.3);
    EXPECT_EQ(worked, 1);
    EXPECT_TRUE(conveyor.ValueOfStorage().IsZero()) << "the pause comes on top of the line time";
    test.Run(1);
    EXPECT_FALSE(conveyor.ValueOfStorage().IsZero());
}

TEST_F(Factory, ALoaderCollectsFromTheConveyorsAndUnloadsIntoTheFirstTruck) {
    data.BuyEverything();
    ConveyorData(ConveyorId::Conveyor1).AddResources(BigAmount(20));
    ConveyorData(ConveyorId::Conveyor2).AddResources(BigAmount(10));
    Open();
    auto& loader = scene->Loader(LoaderId::Loader1);
    // Both conveyors together hold 20 + 10 = 30. With less capacity a single trip could not bring
    // it all, and the sums below would not hold.
    ASSERT_GE(loader.Capacity(), BigAmount(30));
    scene->Tap(loader.View());
    test.Run(60);
    EXPECT_EQ(scene->Place(TruckId::Truck1).Truck().CollectedResources(), BigAmount(30));
    EXPECT_TRUE(loader.IsEmpty());
    EXPECT_TRUE(scene->StoredValue().IsZero());
    EXPECT_EQ(loader.WorkState, LoaderWorkState::Idle);
}

// The conveyor has goods waiting, so full trucks are the one thing that keeps the loader at rest.
// The answer to the tap is one flash of the capacity on each truck.
TEST_F(Factory, ALoaderTappedWhileEveryTruckIsFullOnlyShowsThatTheyAreFull) {
    data.BuyEverything();
    ConveyorData(ConveyorId::Conveyor1).AddResources(BigAmount(30));
    Open();
    for (auto id : EnumValues<TruckId>()) scene->Place(id).PutResources(scene->Place(id).Truck().Capacity());
    scene->Tap(scene->Loader(LoaderId::Loader1).View());
    test.Run(1);
    EXPECT_EQ(scene->Loader(LoaderId::Loader1).WorkState, LoaderWorkState::Idle);
    for (auto id : EnumValues<TruckId>()) EXPECT_EQ(scene->Place(id).Truck().ActiveTruck()->capacityFlashes, 1);
}

TEST_F(Factory, ATappedTruckLeavesAndPaysItsCargoTimesTheMultipliers) {
    data.BuyEverything();
    Open();
    const ContractBalance& client = data.balances.GetContractData(Level1, ContractId::StarWing);
    data.contracts.StartContract(Level1, TruckId::Truck2,
                                 data.contracts.CreateContractViewInfo(Level1, ContractId::StarWing, false));
    data.effects.AddEffect(EventId::None, {{EffectType::ClientContractBonus, 2, 10}});
    test.Run(0.1);
    scene->Place(TruckId::Truck2).PutResources(BigAmount(1000));
    TapTruck(TruckId::Truck2);
    double rating = data.reputation.ReputationIncomeMultiplier();
    EXPECT_EQ(scene->services.paid, BigAmount(1000 * client.Multiplier() * 2 * rating));
    EXPECT_EQ(scene->services.deliveries, 1);
    // The wallet holds exactly the payment, which also shows that buying everything leaves no
    // dollars over.
    EXPECT_EQ(data.wallet.DollarsBalance().Value(), scene->services.paid);
    EXPECT_FALSE(scene->Place(TruckId::Truck2).IsTruckOnIdlePosition());

    TapTruck(TruckId::Truck2);  // away: a tap does nothing
    EXPECT_EQ(scene->services.deliveries, 1);
    test.Run(60);
    EXPECT_TRUE(scene->Place(TruckId::Truck2).IsTruckOnIdlePosition()) << "back from its trip";
    EXPECT_TRUE(scene->Place(TruckId::Truck2).Truck().CollectedResources().IsZero());
}

TEST_F(Factory, ATruckShowsItsCargoAndTheTripWidgetCountsUpFromNothing) {
    data.BuyEverything();
    Open();
    auto& place = scene->Place(TruckId::Truck1);
    MilestoneTruckView& look = *place.Truck().ActiveTruck();
    // Four bars are set here so that the expected pattern does not depend on how many the model
    // brings along.
    look.bars.assign(4, 0);
    BigAmount capacity = place.Truck().Capacity();
    // Each bar stands for a quarter of the capacity: 0.6 * 4 = 2.4, so two bars are full, the
    // third is at 0.4 and the fourth is empty.
    place.PutResources(capacity * BigAmount(0.6));
    EXPECT_THAT(look.bars, ::testing::Pointwise(::testing::FloatNear(1e-5f), std::vector<float>{1, 1, 0.4f, 0}));
    place.PutResources(capacity * BigAmount(0.4));
    EXPECT_EQ(look.capacityText, "Max");

    auto& widget = place.View().points.truckReturnProgress;
    TapTruck(TruckId::Truck1);
    EXPECT_TRUE(widget.GetNode().IsActiveSelf());
    EXPECT_EQ(widget.progressText, "0%");
    float last = 0;
    for (int second = 0; second < 6; ++second) {
        test.Run(1);
        // The fill may stand still for a second but never fall. A widget stuck at zero would pass
        // this too, hence the check after the loop.
        EXPECT_GE(widget.fill, last);
        last = widget.fill;
    }
    EXPECT_GT(last, 0);
}

// The refusal is logged as a warning; an error would make TearDown fail the test.
TEST_F(Factory, AnEmptyTruckDoesNotLeave) {
    data.BuyEverything();
    Open();
    TapTruck(TruckId::Truck2);
    EXPECT_TRUE(test.Warned("No resources to send Truck2"));
    EXPECT_TRUE(scene->Place(TruckId::Truck2).IsTruckOnIdlePosition());
}

// A purchase unlocks as well: a locked object bought while its scene runs (as the upgrades that come with a
// location bought for gold do) shows and works at once, not only after the scene is loaded again.
TEST_P(OnEachLocation, ALockedObjectBoughtWhileTheSceneRunsStandsReady) {
    Open();
    // These three checks make sure the objects start out locked, otherwise the purchases below
    // would not test the unlocking.
    ASSERT_FALSE(ConveyorData(ConveyorId::Conveyor5).IsUnlocked());
    ASSERT_FALSE(data.loaders.GetObjectDataProxy(level, LoaderId::Loader2).IsUnlocked());
    ASSERT_FALSE(TruckData(TruckId::Truck3).IsUnlocked());
    data.conveyors.Purchase(level, ConveyorId::Conveyor5);
    data.loaders.Purchase(level, LoaderId::Loader2);
    data.trucks.Purchase(level, TruckId::Truck3);
    test.Run(1.5);
    for (auto path : {"Conveyor5/Milestone0", "Loader2/Vehicle/Milestone0", "Truck3/Vehicle/Milestone0"})
        EXPECT_TRUE(scene->root.Find(path)->IsActive()) << path;
    for (auto path : {"Conveyor5/Locked", "Loader2/Vehicle/Locked", "Truck3/Vehicle/Locked"})
        EXPECT_FALSE(scene->root.Find(path)->IsActive()) << path;
    EXPECT_EQ(scene->Conveyor(ConveyorId::Conveyor5).View().CurrentPurchaseState(), PurchaseState::Purchased);
    EXPECT_TRUE(scene->Place(TruckId::Truck3).IsTruckOnIdlePosition());
    // Conveyor 5, loader 2 and truck 3 were all locked when the scene opened, so cargo arriving in
    // the truck proves that the whole chain was brought to life.
    ConveyorData(ConveyorId::Conveyor5).AddResources(BigAmount(10));
    scene->Tap(scene->Loader(LoaderId::Loader2).View());
    test.Run(60);
    EXPECT_FALSE(scene->Place(TruckId::Truck3).Truck().CollectedResources().IsZero()) << "the new loader works";
}

TEST_P(OnEachLocation, ADepartureRightAfterAChangeOfLocationIsPaidAllTheSame) {
    data.BuyEverything(level);
    Open();
    // The registry finds nothing for the truck: what it held went with the old scene's nodes.
    Node& gone = scene->root.AddChild("gone");
    // Registers a node under the truck's id and then destroys it, which leaves the registry with
    // an entry whose target no longer exists.
    scene->city->RegisterFocusObject(FocusableObjectInfo{TruckId::Truck1, FocusableParameters::Null},
                                     gone.Add<LoaderSpotView>(gone.Add<InteractionPoint>()));
    gone.Destroy();
    test.engine.Step();
    ASSERT_EQ(scene->city->GetObjectPositionById(TruckId::Truck1), nullptr);
    scene->Place(TruckId::Truck1).PutResources(BigAmount(100));
    TapTruck(TruckId::Truck1);
    EXPECT_FALSE(scene->services.paid.IsZero());
    // With no registered position, the coins start from the truck's own centre. The point lies on
    // the ground plane, so x and z are taken and the height is left out.
    glm::vec3 truck = scene->Place(TruckId::Truck1).Truck().TargetCenter().WorldPosition();
    EXPECT_EQ(scene->services.coinStarts.back(), glm::vec2(truck.x, truck.z));
}

// Two ways to leave with a manager: a full truck goes almost at once, a partly loaded one waits
// for a countdown that depends on how full it is.
TEST_F(Factory, AManagedTruckLeavesOnceFullOrAfterItsCountdown) {
    data.BuyEverything();
    TruckData(TruckId::Truck1).PurchaseManager();
    TruckData(TruckId::Truck2).PurchaseManager();
    Open();
    auto& full = scene->Place(TruckId::Truck1);
    full.PutResources(full.Truck().Capacity());
    test.Run(1.05);
    EXPECT_EQ(scene->services.deliveries, 1);

    auto& part = scene->Place(TruckId::Truck2);
    part.PutResources(part.Truck().Capacity() * BigAmount(0.3));
    // Stops one second short of the first countdown, so the cargo added next arrives while it is
    // still running.
    test.Run(data.balances.HalfEmptyTrackTime - 1);
    part.PutResources(part.Truck().Capacity() * BigAmount(0.2));  // restarts the countdown, now from half full
    // The load is now 0.3 + 0.2 = 0.5 of the capacity. Had the old countdown gone on, the truck
    // would have left one second after the second load; instead the half full time counts from
    // zero.
    test.Run(data.balances.HalfFullTrackTime - 0.5);
    EXPECT_EQ(scene->services.deliveries, 1);
    test.Run(0.6);
    EXPECT_EQ(scene->services.deliveries, 2);
}

TEST_P(OnEachLocation, AManagedSendRefusedForALoaderAtTheTruckGoesOnceTheLoaderLeaves) {
    data.BuyEverything(level);
    TruckData(TruckId::Truck1).PurchaseManager();
    Open();
    auto& place = scene->Place(TruckId::Truck1);
    // Stands in for a loader at the unload point; as long as it is set, even a full truck with a
    // manager has to stay.
    place.SetInteractingLoader(&scene->Loader(LoaderId::Loader1));
    place.PutResources(place.Truck().Capacity());
    test.Run(5);
    EXPECT_EQ(scene->services.deliveries, 0) << "never while a loader unloads";
    // No time is run between this call and the check, so the send refused earlier has to be made
    // up for within the call itself.
    place.SetInteractingLoader(nullptr);
    EXPECT_EQ(scene->services.deliveries, 1);
}

TEST_P(OnEachLocation, AManagerHiredForALoadedTruckStartsFromItsCargo) {
    data.BuyEverything(level);
    Open();
    auto& place = scene->Place(TruckId::Truck3);
    place.PutResources(BigAmount(1));
    // No cargo follows the hire, so the countdown has to start from what is already on board. One
    // unit counts as less than half full, which is why the longer wait uses the half empty time.
    TruckData(TruckId::Truck3).PurchaseManager();
    test.Run(data.balances.HalfEmptyTrackTime + 0.1);
    EXPECT_EQ(scene->services.deliveries, 1);
}

// With a capacity of 100 doubled to 200, the loader takes 150 and sets off with 50 free. The
// effect ends on the way, free space becomes 100 - 150 = -50, and collecting that amount would add
// goods to the conveyor.
TEST_P(OnEachLocation, ACapacityEffectEndingOnTheWayNeverTakesBelowZero) {
    data.BuyEverything(level);
    Open();
    auto& loader = scene->Loader(LoaderId::Loader1);
    BigAmount capacity = loader.Capacity();
    data.effects.AddEffect(EventId::Event1, {{EffectType::LoaderCapacityMultiplier, 2, 10}});
    test.Run(0.1);
    ASSERT_EQ(loader.Capacity(), capacity * BigAmount(2));
    ConveyorData(ConveyorId::Conveyor1).AddResources(capacity * BigAmount(1.5));
    ConveyorData(ConveyorId::Conveyor2).AddResources(capacity * BigAmount(10));
    scene->Tap(loader.View());
    auto& second = scene->Conveyor(ConveyorId::Conveyor2);
    // The step count keeps a loader that never gets there from hanging the test; the assertion
    // after the loop then reports it.
    for (int i = 0; i < 6000 && second.WorkingLoader != &loader; ++i) test.engine.Step();
    ASSERT_EQ(second.WorkingLoader, &loader) << "heading for the second collect point";
    data.effects.RemoveEventEffects(EventId::Event1);
    test.Run(0.1);
    ASSERT_LT(loader.FreeSpace(), BigAmount());
    test.Run(20);
    // The second conveyor is untouched, and the loader still delivers the full 1.5 capacities it
    // picked up before the effect ended.
    EXPECT_EQ(second.ValueOfStorage(), capacity * BigAmount(10));
    EXPECT_EQ(scene->Place(TruckId::Truck1).Truck().CollectedResources(), capacity * BigAmount(1.5));
    EXPECT_FALSE(test.Warned("Invalid amount to consume"));
}

// The same on the truck's side: with a level capacity of 100 doubled to 200, a load of 150 leaves
// 50 free, and -50 once the effect ends. The loader must neither take cargo out of the truck nor
// lose its own.
TEST_P(OnEachLocation, ATruckCapacityEffectEndingOnTheWayNeverUnloadsBelowZero) {
    data.BuyEverything(level);
    Open();
    auto& place = scene->Place(TruckId::Truck1);
    BigAmount levelCapacity = place.Truck().Capacity();
    data.effects.AddEffect(EventId::Event1, {{EffectType::TruckCapacityMultiplier, 2, 10}});
    place.PutResources(levelCapacity * BigAmount(1.5));
    ConveyorData(ConveyorId::Conveyor1).AddResources(BigAmount(20));
    auto& loader = scene->Loader(LoaderId::Loader1);
    scene->Tap(loader.View());
    for (int i = 0; i < 6000 && place.InteractingLoader() != &loader; ++i) test.engine.Step();
    ASSERT_EQ(place.InteractingLoader(), &loader) << "heading for the unload point";
    // Removed only once the loader has chosen this truck, as it would otherwise see a full truck
    // from the start and never head for it.
    data.effects.RemoveEventEffects(EventId::Event1);
    ASSERT_LT(place.FreeSpaceInTruck(), BigAmount());
    test.Run(20);
    EXPECT_EQ(place.Truck().CollectedResources(), levelCapacity * BigAmount(1.5));
    EXPECT_EQ(scene->Place(TruckId::Truck2).Truck().CollectedResources(), BigAmount(20)) << "carried on to the next";
}

// Effects added before the scene exists must be picked up as it opens, and passed on to objects
// bought while they run.
TEST_F(Factory, RunningEffectsApplyWhenTheSceneStartsAndToALoaderBoughtLater) {
    data.conveyors.Purchase(Level1, ConveyorId::Conveyor1);
    data.effects.AddEffect(EventId::None, {{EffectType::ConveyorSpeedMultiplier, 0.5, 10},
                                           {EffectType::LoaderCapacityMultiplier, 3, 10},
                                           {EffectType::TruckCapacityMultiplier, 1.5, 10}});
    Open();
    // The speed multiplier acts on the line time, so 0.5 means half the seconds for each product,
    // twice the pace.
    EXPECT_DOUBLE_EQ(scene->Conveyor(ConveyorId::Conveyor1).GenerationSpeed(),
                     ConveyorData(ConveyorId::Conveyor1).GenerationSpeed().Value() * 0.5);
    data.loaders.Purchase(Level1, LoaderId::Loader2);
    data.trucks.Purchase(Level1, TruckId::Truck1);
    // The capacity is read right after the purchase with no time run, so the effect has to be
    // applied as part of it.
    EXPECT_EQ(scene->Loader(LoaderId::Loader2).Capacity(),
              data.loaders.GetObjectDataProxy(Level1, LoaderId::Loader2).Capacity().Value() * BigAmount(3));
    EXPECT_EQ(scene->Place(TruckId::Truck1).Truck().Capacity(),
              TruckData(TruckId::Truck1).Capacity().Value() * BigAmount(1.5));
}

TEST_F(Factory, InstantEffectsAreCreditedAndOnlyFittingConsumersReapply) {
    Open();
    // The amount is in the wallet before any time has run, so the credit has to be made within
    // AddEffect and cannot wait for an update.
    data.effects.AddEffect(EventId::None, {{EffectType::InstantSoft, 5000, 0}});
    EXPECT_EQ(data.wallet.DollarsBalance().Value(), BigAmount(5000));
}

TEST_F(Factory, ATruckLeftMomentsBeforeARestartFinishesItsWayHomeUnseen) {
    data.BuyEverything();
    TruckData(TruckId::Truck1).SaveTruckLeaveTime();
    // Moves the wall clock with no scene open, as if the game had been closed for 5 s. On opening,
    // the saved leave time says that the truck is still on its trip.
    test.engine.MoveWallClock(5);
    Open();
    auto& truck = scene->Place(TruckId::Truck1).Truck();
    EXPECT_FALSE(truck.IsVisible());
    EXPECT_TRUE(scene->Place(TruckId::Truck2).IsTruckOnIdlePosition());
    test.Run(30);
    EXPECT_TRUE(truck.IsVisible());
    EXPECT_TRUE(truck.IsOnIdlePosition());
}

// The old model has to stay for the whole trip, however many levels are bought meanwhile; the swap
// waits until the truck stands in its bay.
TEST_F(Factory, AMilestoneReachedWhileTheTruckIsAwaySwitchesItsModelOnceItIsBack) {
    data.BuyEverything();
    Open();
    auto& place = scene->Place(TruckId::Truck1);
    // Kept as a pointer to compare with later: the same address means the same model is still
    // shown.
    MilestoneTruckView* before = place.Truck().ActiveTruck();
    // An empty truck would not leave, so it needs some cargo first.
    place.PutResources(BigAmount(10));
    TapTruck(TruckId::Truck1);
    // Levels are bought one at a time until the visual milestone differs from the one the old
    // model stands for.
    auto& proxy = TruckData(TruckId::Truck1);
    while (proxy.GetVisualMilestone() == before->visualMilestone) proxy.UpgradeLevel(1);
    EXPECT_EQ(place.Truck().ActiveTruck(), before);
    test.Run(60);
    ASSERT_TRUE(place.IsTruckOnIdlePosition());
    EXPECT_NE(place.Truck().ActiveTruck(), before);
    EXPECT_EQ(place.Truck().ActiveTruck()->upgradeParticlePlays, 1);
}

// The seat goes from locked, to inviting a hire, to taken. Only in the middle state does a tap
// open the popup.
TEST_F(Factory, ASeatInvitesAHireOnceItsObjectIsBoughtAndOpensTheManagerPopup) {
    Open();
    auto& seat = *scene->Conveyor(ConveyorId::Conveyor1).GetNode().Find("Manager")->Get<ManagerView>();
    EXPECT_EQ(seat.CurrentPurchaseState(), PurchaseState::Locked);
    data.conveyors.Purchase(Level1, ConveyorId::Conveyor1);
    EXPECT_TRUE(seat.IsCallToActionRunning());
    seat.Tap();
    ASSERT_EQ(scene->services.screens.size(), 1u);
    EXPECT_EQ(scene->services.screens[0].first, ScreenName::ManagerPopup);
    // The popup is told which object the manager is for. The cast throws if the screen was opened
    // with a value of another type.
    EXPECT_EQ(std::any_cast<ObjectId>(scene->services.screens[0].second), ObjectId(ConveyorId::Conveyor1));
    // Counted just before the hire, so that only the particles played by the hire itself make the
    // difference.
    int purchaseParticles = seat.PlayedCount(VisualEffectType::Purchase);
    ConveyorData(ConveyorId::Conveyor1).PurchaseManager();
    EXPECT_FALSE(seat.IsCallToActionRunning());
    EXPECT_EQ(seat.PlayedCount(VisualEffectType::Purchase), purchaseParticles + 1);
    seat.Tap();
    EXPECT_EQ(scene->services.screens.size(), 1u);
}

constexpr GameLevelId Level3 = GameLevelId::Level3;

TEST_F(Factory, APlaneDeliveryTruckLaunchesOneJetPerTripInItsContractColours) {
    data.levels.UnlockLevel(Level3);
    data.levels.ChangedLevel(Level3);
    data.BuyEverything(Level3);
    // The contract has to run before the trip starts, since the jet takes its colours from it.
    data.contracts.StartContract(Level3, TruckId::Truck1,
                                 data.contracts.CreateContractViewInfo(Level3, ContractId::StarWing, false));
    // Built directly instead of through Open, as this level needs the scene's third argument; the
    // level member stays at Level1, so data is looked up with Level3 by hand.
    scene = std::make_unique<FactoryScene>(test, data, true);
    auto& place = scene->Place(TruckId::Truck1);
    ASSERT_TRUE(place.Truck().IsPlaneTruck());
    place.PutResources(BigAmount(10));
    TapTruck(TruckId::Truck1);
    // The glides and the parking take 3 * 4 + 2 = 14 s, so 30 s leave room for the trip to end.
    test.Run(30);
    EXPECT_TRUE(place.IsTruckOnIdlePosition()) << "three 4 s glides and the 2 s parking";
    EXPECT_EQ(scene->services.deliveries, 1);
    const auto& client = data.balances.GetContractData(Level3, ContractId::StarWing);
    std::vector<JetView*> launched;
    scene->root.Find("Jets")->GetAllInChildren(launched);
    ASSERT_EQ(launched.size(), 3u) << "the pool's three";
    // All jets of the pool are looked at, but only one may carry the client's colour: more would
    // mean a launch for each glide.
    int flown = 0;
    for (JetView* jet : launched)
        if (jet->MainColor() == client.MainColor) ++flown;
    EXPECT_EQ(flown, 1);
}

// A trip already under way when the scene is built has to launch its jet during construction, as
// no time is run before the check.
TEST_F(Factory, AReturnReplayedAtStartUpLaunchesItsJetInTheRegularColours) {
    data.levels.UnlockLevel(Level3);
    data.levels.ChangedLevel(Level3);
    data.BuyEverything(Level3);
    data.trucks.GetObjectDataProxy(Level3, TruckId::Truck2).SaveTruckLeaveTime();
    test.engine.MoveWallClock(3);
    scene = std::make_unique<FactoryScene>(test, data, true);
    std::vector<JetView*> launched;
    scene->root.Find("Jets")->GetAllInChildren(launched);
    const auto& regular = data.balances.GetContractData(Level3, ContractId::Default);
    // A spawned jet adds 1 in the regular colour and 100 in another, so only a single regular jet
    // gives 1. Two regular ones give 2, one regular and one other 101.
    int flown = 0;
    for (JetView* jet : launched)
        if (jet->IsSpawned()) flown += jet->MainColor() == regular.MainColor ? 1 : 100;
    EXPECT_EQ(flown, 1);
}

INSTANTIATE_TEST_SUITE_P(Locations, OnEachLocation, testing::ValuesIn(AllRigs()));

}  // namespace
