/*
 * Checks how boxes jump onto storage stacks, how a stack hands them over or drops them, and how a
 * loader and a truck use them during a real collect and unload. Boxes come from a pool, so its
 * spawned count shows whether each box is either on a stack or given back.
 */
#include <gtest/gtest.h>

#include "locations/factory_fixture.h"

namespace {

// Members are initialised in this order: the pool's lambda and both stacks hang their nodes under
// root, so root has to come first.
struct Stacks : ::testing::Test {
    TestEngine test;
    Node& root = test.engine.Root().AddChild("stacks");
    StorageItemsFactory boxes{[this]() -> StorageItemView& { return root.AddChild("box").Add<StorageItemView>(); }};
    StorageView& stack = root.AddChild("stack").Add<StorageView>();
    StorageView& other = root.AddChild("other").Add<StorageView>();

    StorageItemView& Box() { return boxes.Spawn({glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0), glm::vec3(1)}); }
};

TEST_F(Stacks, BoxesStackUpToFourAndAFifthGoesBackToThePoolAsItLands) {
    std::vector<StorageItemView*> jumped;
    for (int i = 0; i < 5; ++i) {
        auto& box = Box();
        jumped.push_back(&box);
        box.JumpTo(stack, {}, 0.2);
    }
    test.Run(0.3);
    EXPECT_EQ(stack.Count(), 4);
    // Each box rests one unit above the last, so the four lie at heights 0, 1, 2 and 3.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(jumped[i]->GetNode().LocalPosition().y, static_cast<float>(i));
    EXPECT_FALSE(jumped[4]->IsSpawned());
    EXPECT_EQ(boxes.SpawnedCount(), 4u);
}

TEST_F(Stacks, ATransferKeepsWhatFitsAndClearingStopsAJumpMidway) {
    for (int i = 0; i < 4; ++i) Box().JumpTo(stack, {}, 0.2);
    for (int i = 0; i < 3; ++i) Box().JumpTo(other, {}, 0.2);
    test.Run(0.3);
    // The other stack has 3 of 4 places taken, so one box moves over and three go back to the
    // pool: 7 - 3 = 4 remain.
    stack.TransferTo(other);
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(other.Count(), 4);
    EXPECT_EQ(boxes.SpawnedCount(), 4u);

    bool landed = false;
    Box().JumpTo(
        stack, [&] { landed = true; }, 0.2);
    // Called while the box is still in the air: its landing callback must not run, and the box
    // itself returns to the pool.
    stack.Clear();
    test.Run(0.3);
    EXPECT_FALSE(landed);
    EXPECT_EQ(boxes.SpawnedCount(), 4u);
}

TEST(LoaderBoxes, ACollectSendsFourBoxesOverItsTimeAndTheTruckSwallowsThemOnUnload) {
    TestEngine test;
    PlayerData data;
    data.BuyEverything();
    data.conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor1).AddResources(BigAmount(10));
    FactoryScene scene(test, data);
    auto& loader = scene.Loader(LoaderId::Loader1);
    scene.Tap(loader.View());
    auto& conveyor = scene.Conveyor(ConveyorId::Conveyor1);
    for (int i = 0; i < 6000 && !(loader.WorkState == LoaderWorkState::Collecting && loader.View().Ring().IsVisible());
         ++i)
        test.engine.Step();
    ASSERT_EQ(conveyor.WorkingLoader, &loader);
    std::size_t spawned = scene.boxes->SpawnedCount();
    // Four boxes over 1.5 s make one every 0.375 s, so the first is out by 0.45 s.
    test.Run(0.45);  // past the first quarter of a collect of 1.5 s
    EXPECT_GE(scene.boxes->SpawnedCount(), spawned + 1);
    test.Run(60);
    EXPECT_EQ(scene.Place(TruckId::Truck1).Truck().CollectedResources(), BigAmount(10));
    EXPECT_EQ(loader.View().Storage()->Count(), 0);
    EXPECT_EQ(scene.Place(TruckId::Truck1).Storage()->Count(), 0);
    EXPECT_EQ(scene.boxes->SpawnedCount(), 0u);
    EXPECT_TRUE(test.errors.empty());
}

}  // namespace
