/*
 * Drives the passive pointers system through a small scene, a wallet and virtual time, and checks
 * when its arrow shows, over what, and when a hand takes its place. The fixture puts up the arrow,
 * a conveyor room for it to stand over and a counter of hands, then starts the system with one
 * conveyor on offer. Tests change the wallet or the conveyors, let frames pass and read the arrow,
 * the hands or the two candidate lists. Nothing shows until the first tutorial is finished, so the
 * arrow tests pass it first or check that silence.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "progression/pointers/passive_arrow_view.h"
#include "progression/pointers/passive_pointers_system.h"
#include "progression_fixture.h"
#include "ui/framework/tutorial/tutorial_target_view.h"

namespace {

// Member order matters: each scene member is built from the one before it, and the system comes
// last because its settings name the arrow and the hands. The destructor body disposes the system
// while those members and the base's scene still live.
struct PointersFixture : ProgressionWorld {
    Node& arrowNode = engine.Root().AddChild("passiveArrow");
    Node& animatedRoot = arrowNode.AddChild("animatedRoot");
    PassiveArrowView& arrow = arrowNode.Add<PassiveArrowView>(PassiveArrowView::Settings{.animatedRoot = animatedRoot});
    Node& conveyorRoom = engine.Root().AddChild("conveyorRoom");
    FakeFocusTarget conveyorRoomTarget{conveyorRoom};
    FakeHands hands;
    PassivePointersSystem system{{arrow, city, levels, tutorials, hands, wallet, Objects()}};

    PointersFixture() {
        // Locked objects wait for their unlock; the second conveyor is the one on offer.
        conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor2).Unlock();
        // An uneven point away from the origin, so that an arrow found at (2, 5, 0) can only have
        // been moved to the room.
        conveyorRoom.SetLocalPosition({2, 5, 0});
        city.RegisterFocusObject({.Id = RoomId::Conveyor}, conveyorRoomTarget);
        system.Initialize();
        system.Activate();
    }
    ~PointersFixture() { system.Dispose(); }

    void PassFirstTutorial() {
        tutorials.StartTutorial(TutorialScenarioId::FirstTutorial);
        tutorials.FinishActiveTutorial(true);
    }
    // The frame after the income lets the system react, so a caller can check the arrow at once.
    void Earn(const BigAmount& dollars) {
        wallet.Add(CurrencyType::Dollars, dollars, EarnSource::Ignore, WalletIncomeProcessType::Instant);
        engine.Step();
    }
    // The price of reaching level 1 is the price of buying; a bought conveyor stands at level 1,
    // and its next price is that of level 2.
    BigAmount PurchasePrice(ConveyorId id) {
        return conveyors.GetObjectDataProxy(GameLevelId::Level1, id).GetUpgradePrice(1).price;
    }
    /// A buy button of a card coming up, which tells the tutorials a frame later.
    Node& ShowButton(const ObjectId& object) {
        Node& button = engine.Root().AddChild("softBuyOrUpgradeButton");
        // The object is set before the frame passes, so the button's late report already carries
        // it.
        button.Add<TutorialTargetView>(tutorials, UiTargetId::SoftBuyOrUpgradeButton).Data = object;
        engine.Step();
        return button;
    }
};

}  // namespace

TEST(PassivePointers, NoArrowBeforeTheFirstTutorialNorWhenNothingIsAffordable) {
    PointersFixture world;
    world.Earn(world.PurchasePrice(ConveyorId::Conveyor2) * 10);
    EXPECT_FALSE(world.arrow.IsVisible());
    // Empties the wallet, so that finishing the tutorial cannot bring up an arrow on the money
    // earned above.
    world.wallet.Add(CurrencyType::Dollars, 0, EarnSource::Ignore, WalletIncomeProcessType::Replace);
    world.PassFirstTutorial();
    world.engine.Step();
    EXPECT_FALSE(world.arrow.IsVisible());
    // Exactly the price, on top of an emptied wallet: a balance equal to the price has to count as
    // enough.
    world.Earn(world.PurchasePrice(ConveyorId::Conveyor2));
    ASSERT_TRUE(world.arrow.IsVisible());
    EXPECT_EQ(world.arrowNode.WorldPosition(), glm::vec3(2, 5, 0));
}

TEST(PassivePointers, APurchaseWinsOverACheaperUpgradeAndItsButtonTakesAHand) {
    PointersFixture world;
    world.PassFirstTutorial();
    world.conveyors.Purchase(GameLevelId::Level1, ConveyorId::Conveyor2);
    world.conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor3).Unlock();
    // The list is sorted by price, so its front is the cheapest upgrade.
    const auto& upgrade = world.system.ObjectsToUpgrade().front();
    ASSERT_EQ(upgrade.first, ObjectId(ConveyorId::Conveyor2));
    // Makes sure the money earned next covers both the upgrade and the purchase. Without this the
    // arrow could be right merely because one of them was out of reach.
    ASSERT_LT(upgrade.second, world.PurchasePrice(ConveyorId::Conveyor3));
    world.Earn(world.PurchasePrice(ConveyorId::Conveyor3));
    ASSERT_TRUE(world.arrow.IsVisible());

    world.ShowButton(ConveyorId::Conveyor2);
    // The arrow stands for the third conveyor, so the upgrade button of the second gets no hand
    // although the upgrade is affordable.
    EXPECT_EQ(world.hands.spawned, 0);
    Node& button = world.ShowButton(ConveyorId::Conveyor3);
    EXPECT_EQ(world.hands.alive, 1);
    EXPECT_FALSE(world.arrow.IsVisible());

    // The hand stays past the arrow's time, and goes a frame after its button.
    world.Wait(40);
    EXPECT_EQ(world.hands.alive, 1);
    button.SetActive(false);
    EXPECT_EQ(world.hands.alive, 1);
    world.engine.Step();
    EXPECT_EQ(world.hands.alive, 0);
}

TEST(PassivePointers, AnIgnoredArrowGoesAfterThirtySecondsAndTheNextWaitsTwoMinutes) {
    PointersFixture world;
    world.PassFirstTutorial();
    world.Earn(world.PurchasePrice(ConveyorId::Conveyor2));
    ASSERT_TRUE(world.arrow.IsVisible());
    world.Wait(29);
    EXPECT_TRUE(world.arrow.IsVisible());
    // 31 seconds in total, just past the arrow's 30.
    world.Wait(2);
    EXPECT_FALSE(world.arrow.IsVisible());
    // One more dollar makes the system look again; the conveyor is still affordable, so the pause
    // alone keeps the arrow away.
    world.Earn(1);
    EXPECT_FALSE(world.arrow.IsVisible());
    // The pause is measured on the wall clock, which moves here without a frame of game time. The
    // dollar after it prompts the next look.
    world.Away(PassivePointersSystem::PointerCooldownSecondsDelay);
    world.Earn(1);
    EXPECT_TRUE(world.arrow.IsVisible());
}

TEST(PassivePointers, CandidatesFollowPurchasesAndUpgradesCheapestFirst) {
    PointersFixture world;
    // Held by reference and read again after the purchase and the upgrade, so the system has to
    // change this same list.
    const auto& upgrades = world.system.ObjectsToUpgrade();
    EXPECT_TRUE(std::ranges::is_sorted(upgrades, [](const auto& a, const auto& b) { return a.second < b.second; }));
    // A projection: candidates are pairs of object and price, and the searches below compare the
    // object.
    auto first = [](const auto& candidate) { return candidate.first; };
    EXPECT_EQ(std::ranges::count(world.system.ObjectsToPurchase(), ObjectId(ConveyorId::Conveyor1), first), 0);
    EXPECT_EQ(std::ranges::count(world.system.ObjectsToPurchase(), ObjectId(ConveyorId::Conveyor2), first), 1);
    world.conveyors.Purchase(GameLevelId::Level1, ConveyorId::Conveyor2);
    EXPECT_EQ(std::ranges::count(world.system.ObjectsToPurchase(), ObjectId(ConveyorId::Conveyor2), first), 0);
    auto entry = std::ranges::find(upgrades, ObjectId(ConveyorId::Conveyor2), first);
    ASSERT_NE(entry, upgrades.end());
    EXPECT_EQ(entry->second,
              world.conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor2).GetUpgradePrice(2).price);
    // From level 1, 499 more levels make 500, where the conveyor has no upgrade left to offer and
    // leaves the list.
    world.conveyors.TryToUpgrade(GameLevelId::Level1, ConveyorId::Conveyor2, 499);
    EXPECT_EQ(std::ranges::count(upgrades, ObjectId(ConveyorId::Conveyor2), first), 0);
}
