/*
 * Checks the objects of a location in small scenes built by hand: how milestones choose and
 * animate looks, when a press counts as a tap, and how rooms answer taps. The milestone and tap
 * tests drive single components directly. The room tests share a fixture that builds a presenter
 * and view for each room under one controller, with recording services and a simple answer to
 * camera requests in place of the real surroundings.
 */
#include <gtest/gtest.h>

#include "factory/rooms/rooms.h"
#include "locations/factory_fixture.h"

namespace {

constexpr GameLevelId Level1 = GameLevelId::Level1;

// Records each call in order, so a test can check the latest look, whether it was animated, and
// how many calls came at all.
struct Dependable : IMilestoneDependable {
    explicit Dependable(std::vector<ObjectId> ids) : deps(std::move(ids)) {}
    std::vector<ObjectId> deps;
    std::vector<std::pair<VisualMilestone, bool>> shown;
    std::vector<ObjectId> MilestoneDependencies() const override { return deps; }
    void SetMilestone(VisualMilestone milestone, bool animated) override { shown.emplace_back(milestone, animated); }
};

TEST(Milestones, AViewOfSeveralObjectsShowsTheMeanOfThoseBought) {
    TestEngine test;
    PlayerData data;
    Dependable parking({TruckId::Truck1, TruckId::Truck2, TruckId::Truck3});
    Dependable conveyor({ConveyorId::Conveyor1});
    MilestonesController controller({&parking, &conveyor}, {&data.loaders, &data.conveyors, &data.trucks, &data.rooms},
                                    data.levels);
    controller.Activate();
    // Activating shows the current state at once, without animation; with no truck bought there is
    // nothing to average and the look is Null.
    EXPECT_EQ(parking.shown.back(), std::pair(VisualMilestone::Null, false));

    data.trucks.Purchase(Level1, TruckId::Truck1);
    data.trucks.Purchase(Level1, TruckId::Truck3);
    auto& truck1 = data.trucks.GetObjectDataProxy(Level1, TruckId::Truck1);
    while (truck1.GetVisualMilestone() != VisualMilestone::Milestone1) truck1.UpgradeLevel(1);
    // Truck1 at Milestone1 counts 2, Truck3 at Milestone0 counts 1, and the unbought Truck2 adds 0
    // and is left out of the divisor. The mean of 1.5 is rounded down to 1, which is Milestone0.
    EXPECT_EQ(parking.shown.back(), std::pair(VisualMilestone::Milestone0, true)) << "(2 + 0 + 1) / 2";
    // The one call is that from activation; the truck purchases and upgrades must not reach a view
    // that depends on a conveyor.
    EXPECT_EQ(conveyor.shown.size(), 1u) << "only views of the object that changed";
    controller.Dispose();
}

TEST(Milestones, LooksGrowInAndFlattenAway) {
    TestEngine test;
    Node& node = test.engine.Root().AddChild("looks");
    auto& view = node.Add<MilestoneVisualsView>();
    auto& first = node.AddChild("first").Add<MilestoneVisual>();
    auto& second = node.AddChild("second").Add<MilestoneVisual>();
    first.SetIsActive(false);
    second.SetIsActive(false);
    view.visuals = {{VisualMilestone::Milestone0, Handle<MilestoneVisual>(first)},
                    {VisualMilestone::Milestone1, Handle<MilestoneVisual>(second)}};
    // With this set, Milestone1 keeps the look of Milestone0 on beneath its own; cleared below,
    // the same milestone must hide the lower look.
    view.lowerIsActiveToo = true;
    view.ConfigureViewByMilestone(VisualMilestone::Milestone1, false);
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_TRUE(second.IsActiveSelf());
    view.lowerIsActiveToo = false;
    view.ConfigureViewByMilestone(VisualMilestone::Milestone1, true);
    test.Run(0.3);
    EXPECT_FALSE(first.IsActiveSelf()) << "hidden after its 0.25 s";
    view.ConfigureViewByMilestone(VisualMilestone::Milestone0, true);
    // Read before time moves on: the look starts growing from the disabled scale, and has reached
    // its target scale 1.05 s later.
    EXPECT_EQ(first.GetNode().LocalScale(), view.disabledStateScale);
    test.Run(1.05);
    EXPECT_EQ(first.GetNode().LocalScale(), view.targetStateScale);
}

TEST(Milestones, AProgressRingRestartsFromNothingAndHidesWhenFull) {
    TestEngine test;
    auto& ring = test.engine.Root().AddChild("ring").Add<CircularProgressView>();
    ring.PlayProgressAnimation(2);
    test.Run(1);
    EXPECT_NEAR(ring.fill, 0.5f, 0.02f);
    // Restarted halfway through, the ring must drop to zero and take the full two seconds again:
    // still visible after 1.9 s, hidden after 2.1 s.
    ring.PlayProgressAnimation(2);
    EXPECT_EQ(ring.fill, 0);
    test.Run(1.9);
    EXPECT_TRUE(ring.IsVisible());
    test.Run(0.2);
    EXPECT_FALSE(ring.IsVisible());
}

TEST(Taps, OnlyAShortStillPressOfAnInteractableObjectIsATap) {
    TestEngine test;
    auto& object = test.engine.Root().AddChild("object").Add<ClickableBehaviour>();
    int taps = 0;
    auto watch = object.Clicked.Subscribe([&] { ++taps; });
    // Width over height of the screen, handed to Release along with the end position.
    const float portrait = 1080.0f / 2340.0f;
    struct Case {
        glm::vec2 shift;
        double held;
        double timeScale;
        bool counts;
    };
    // A shift of 20 px passes and 40 px does not; a hold of 0.6 s is too long. The last case runs
    // 0.8 s of game time at double speed, which is 0.4 s for the player's finger, so the hold must
    // be measured in unscaled time.
    for (auto [shift, held, timeScale, counts] : {Case{{20, 0}, 0.1, 1, true}, Case{{40, 0}, 0.1, 1, false},
                                                  Case{{0, 0}, 0.6, 1, false}, Case{{0, 0}, 0.4 * 2, 2, true}}) {
        test.engine.SetTimeScale(timeScale);
        int before = taps;
        object.Press({100, 100});
        test.Run(held);
        object.Release(glm::vec2(100, 100) + shift, portrait);
        EXPECT_EQ(taps - before, counts ? 1 : 0) << shift.x << " px, " << held << " s at x" << timeScale;
    }
    object.SetInteractable(false);
    object.Tap();
    // The two taps are those of the first and last cases; the one on the object made
    // non-interactable adds nothing.
    EXPECT_EQ(taps, 2);
}

// Members are built in this order: services needs the wallet inside data, and city is a node of
// the engine's root. The controller is destroyed before the services, data and engine it was
// given.
struct Rooms : ::testing::Test {
    TestEngine test;
    PlayerData data;
    Services services{data.wallet};
    std::map<RoomId, RoomPresenter*> rooms;
    std::unique_ptr<RoomsController> controller;
    CityCoordinatorView* city = &test.engine.Root().AddChild("city").Add<CityCoordinatorView>();
    ICameraFocusTarget* focused = nullptr;
    Subscriptions cameraWatch;

    // Must be called first in a test that taps rooms, since the rooms and controller do not exist
    // until then. It is separate from construction so that a test can do without them.
    void Open() {
        // The camera as it answers requests: it shows a target, or nothing.
        cameraWatch += data.cameras.RequestFocus().Subscribe([this](const FocusRequest& request) {
            // A request may hold something other than a target, such as a room id; the last target
            // then stays as it was.
            if (auto* const* target = std::get_if<ICameraFocusTarget*>(&request))
                data.cameras.LastFocusTarget = *target;
        });
        cameraWatch += data.cameras.ClearFocus().Subscribe([this](bool) { data.cameras.LastFocusTarget = nullptr; });
        std::vector<RoomPresenter*> list;
        for (auto id : EnumValues<RoomId>()) {
            Node& node = test.engine.Root().AddChild(std::string(ToString(id)));
            // The power room needs its own view type, which a later test casts back to.
            RoomView& view = id == RoomId::PowerRoom ? node.Add<PowerRoomView>() : node.Add<RoomView>();
            view.buyButtons.push_back(Handle<Node>(node.AddChild("buyButton")));
            list.push_back(rooms[id] = &node.Add<RoomPresenter>(id, view));
        }
        // services is passed twice because it fills two of the controller's dependencies.
        controller = std::make_unique<RoomsController>(
            list, RoomsController::Dependencies{data.rooms, *city, services, data.levels, data.trucks, services,
                                                data.cameras, data.energy});
        controller->Initialize();
    }
    void Tap(RoomId id) { rooms.at(id)->View().Tap(); }
    bool Opened(ScreenName screen) const { return services.IsScreenActive(screen); }
};

TEST_F(Rooms, ATapFocusesTheRoomAndOpensItsPopupAndASecondTapReleasesIt) {
    Open();
    Tap(RoomId::Conveyor);
    EXPECT_TRUE(Opened(ScreenName::ConveyorPopup));
    EXPECT_EQ(data.cameras.LastFocusTarget, &rooms[RoomId::Conveyor]->View());
    EXPECT_FALSE(rooms[RoomId::Conveyor]->View().IsBuyButtonVisible());
    EXPECT_TRUE(rooms[RoomId::Loader]->View().IsBuyButtonVisible());
    // Cleared so that the next check sees just what the second tap opens.
    services.screens.clear();
    Tap(RoomId::Conveyor);
    EXPECT_TRUE(services.screens.empty());
    EXPECT_EQ(data.cameras.LastFocusTarget, nullptr);
    EXPECT_TRUE(rooms[RoomId::Conveyor]->View().IsBuyButtonVisible());
    // Focus is set by hand, so a tap here would release the room; the request by room id must open
    // the popup instead.
    data.cameras.LastFocusTarget = &rooms[RoomId::PowerRoom]->View();
    FocusRequest fromPopup = RoomId::PowerRoom;  // asked by another popup: opens even when focused
    data.cameras.CallFocusOn(fromPopup, std::nullopt);
    EXPECT_TRUE(Opened(ScreenName::PowerRoomPopup));
}

// Both conditions are met together before the second tap, so neither is tried alone.
TEST_F(Rooms, TheContractsRoomWaitsForTheMarketingRoomAndATruck) {
    Open();
    Tap(RoomId::Contracts);
    EXPECT_FALSE(Opened(ScreenName::ContractsPopup));
    data.rooms.Purchase(Level1, RoomId::Marketing);
    data.trucks.Purchase(Level1, TruckId::Truck1);
    Tap(RoomId::Contracts);
    EXPECT_TRUE(Opened(ScreenName::ContractsPopup));
}

TEST_F(Rooms, DuringATutorialOnlyTheRoomsOfTheStepOpenAndTheCameraStays) {
    Open();
    services.tutorialRunning = true;
    services.allowed = {ObjectId(RoomId::Conveyor)};
    Tap(RoomId::Loader);
    EXPECT_TRUE(services.screens.empty());
    Tap(RoomId::Conveyor);
    EXPECT_TRUE(Opened(ScreenName::ConveyorPopup));
    // The fixture stores any target requested, so null here means the controller left the camera
    // where it was.
    EXPECT_EQ(data.cameras.LastFocusTarget, nullptr);
    ASSERT_EQ(services.interactions.size(), 1u);
    EXPECT_EQ(services.interactions[0], std::pair(TutorialAction::Opened, ObjectId(RoomId::Conveyor)));
}

TEST_F(Rooms, ThePowerRoomWarnsWhileTheEnergyLimitIsReached) {
    Open();
    // The cast is unchecked and relies on Open having given this room a PowerRoomView.
    auto& power = static_cast<PowerRoomView&>(rooms[RoomId::PowerRoom]->View());
    EXPECT_FALSE(power.noEnergyParticlesPlaying);
    data.energy.SetIsLimitReached(Level1, true);
    EXPECT_TRUE(power.noEnergyParticlesPlaying);
    data.energy.SetIsLimitReached(Level1, false);
    EXPECT_FALSE(power.noEnergyParticlesPlaying);
}

// Builds its one room by hand and never calls Open, so the presenter must follow the effects
// without a controller.
TEST_F(Rooms, TheBankRoomGlowsWhileTheAdsBoostRuns) {
    Node& node = test.engine.Root().AddChild("bank");
    auto& view = node.Add<RoomView>();
    auto& bank = node.Add<BankRoomPresenter>(RoomId::BankBoost, view);
    bank.Construct(data.effects);
    EXPECT_FALSE(view.roomEffectsActive);
    data.effects.AddEffect(EventId::None, {{EffectType::IncomeBoostByAds, 2, 10}});
    // An effect of the right type is not enough: a value of 2 leaves the room dark, while 1.5
    // lights it.
    EXPECT_FALSE(view.roomEffectsActive) << "another value";
    data.effects.AddEffect(EventId::None, {{EffectType::IncomeBoostByAds, 1.5, 10}});
    EXPECT_TRUE(view.roomEffectsActive);
}

}  // namespace
