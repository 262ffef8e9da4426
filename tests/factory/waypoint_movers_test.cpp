/*
 * Drives waypoint movers through a stepped scene and checks when they arrive, where they stand and
 * how fast they go. Moving puts one mover into a MovementScene, and its GoTo runs the scene until
 * the arrival callback raises a counter or the time limit ends. The EveryMover tests repeat the
 * same routes for four kinds of mover at three time scales. The later tests build their own scene
 * for behaviour that belongs to one kind, such as backing, spinning wheels or pulling trailers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "factory/movement/human_ai.h"
#include "factory/movement/jet_ai.h"
#include "factory/movement/legacy/truck_ai.h"
#include "factory/movement/steering.h"
#include "factory/movement/vehicle_ai.h"
#include "movement_scene.h"

namespace {

enum class Kind { Person, Loader, Wheeled, Jet };

// Jet is the one kind that leaves the switch, because it needs a setting besides the component
// itself: vertical movement is allowed before the mover is handed back as a plain WaypointsAi.
WaypointsAi& AddMover(Node& node, Kind kind) {
    switch (kind) {
        case Kind::Person: return node.Add<HumanAi>();
        case Kind::Loader: return node.Add<LoaderAi>();
        case Kind::Wheeled: return node.Add<WaypointsAi>();
        case Kind::Jet: break;
    }
    auto& jet = node.Add<JetAi>();
    jet.allowVerticalMovement = true;
    return jet;
}

struct Moving : MovementScene {
    Moving(Kind kind, double timeScale) : MovementScene(timeScale), mover(AddMover(body, kind)) {}

    /// Heads for `target` and counts arrivals; the game seconds until the first.
    double GoTo(Waypoint& target, std::optional<glm::quat> finalRotation = {}, double limit = 60) {
        // The count is not reset here, so a second call on the same Moving finds arrivals above 0
        // and has nothing to wait for. The callback holds `this`, so the scene must stay alive and
        // in place while the route runs.
        mover.GoTo(target, finalRotation, false, [this] { ++arrivals; });
        return RunUntil([this] { return arrivals > 0; }, limit);
    }

    // Has to stay declared above `mover`: members are initialised in declaration order, and
    // AddMover needs this node to exist already.
    Node& body = scene->AddChild("mover");
    WaypointsAi& mover;
    int arrivals = 0;
};

// Each case gets a new scene built from its own parameters, so no arrival count or position
// carries over between tests.
class EveryMover : public testing::TestWithParam<std::tuple<Kind, double>> {
protected:
    Moving moving{std::get<0>(GetParam()), std::get<1>(GetParam())};
};

std::string CaseName(const testing::TestParamInfo<std::tuple<Kind, double>>& info) {
    static const char* kinds[] = {"Person", "Loader", "Wheeled", "Jet"};
    return std::string(kinds[static_cast<int>(std::get<0>(info.param))]) + "AtScale" +
           std::to_string(static_cast<int>(std::get<1>(info.param)));
}

}  // namespace

// Four kinds times three scales make 12 runs of each TEST_P on this fixture.
INSTANTIATE_TEST_SUITE_P(Movers, EveryMover,
                         testing::Combine(testing::Values(Kind::Person, Kind::Loader, Kind::Wheeled, Kind::Jet),
                                          testing::Values(1.0, 2.0, 4.0)),
                         CaseName);

TEST_P(EveryMover, ArrivesOnceAtTheEndOfARouteWithATurnAbout) {
    // Up a lane, across, and back down past the start: the last leg lies behind the mover's starting heading.
    auto lane = moving.Lane("lane", {{0, 0, 0}, {0, 0, 8}, {6, 0, 8}, {6, 0, -4}});
    moving.mover.PlaceAt(lane.front());
    const double seconds = moving.GoTo(*lane.back());
    ASSERT_EQ(moving.arrivals, 1) << "after " << seconds << " s";
    EXPECT_LT(lane.back()->DistanceTo(moving.mover.Position(), false), 0.55f);
    EXPECT_EQ(moving.mover.CurrentWaypoint(), lane.back());
    EXPECT_FALSE(moving.mover.HasPath());

    // The cast gives null for a mover that is not a HumanAi, which skips the walking check.
    if (auto* person = dynamic_cast<HumanAi*>(&moving.mover)) {
        EXPECT_FALSE(person->IsWalking());
    }
    // Two more seconds must bring neither a second callback nor any drift, hence the exact
    // comparison of positions.
    const glm::vec3 parked = moving.mover.Position();
    moving.Run(2);
    EXPECT_EQ(moving.arrivals, 1);
    EXPECT_EQ(moving.mover.Position(), parked);
}

TEST_P(EveryMover, ARouteToTheWaypointItWasMovedAwayFromStillArrives) {
    Waypoint& spot = moving.Point("spot", {0, 0, 0});
    moving.mover.PlaceAt(&spot);
    // Moves the body directly, after the mover was placed at `spot`. It now stands about 3.6 units
    // off (the root of 9 + 4), so the target is the waypoint it was placed at, yet there is still
    // ground to cover.
    moving.body.SetWorldPosition({3, 0, 2});
    moving.GoTo(spot, {}, 10);
    EXPECT_EQ(moving.arrivals, 1);
    EXPECT_LT(spot.DistanceTo(moving.mover.Position(), false), 0.55f);
}

TEST_P(EveryMover, ARouteOfNoLengthArrivesAtOnce) {
    Waypoint& spot = moving.Point("spot", {4, 0, 4});
    moving.mover.PlaceAt(&spot);
    // Calls the mover itself, because the helper goes on into RunUntil and could hide an arrival
    // that came a step late.
    moving.mover.GoTo(spot, std::nullopt, false, [&] { ++moving.arrivals; });
    EXPECT_EQ(moving.arrivals, 1) << "before any step";
}

TEST_P(EveryMover, TheStepOfArrivalDoesNothingMoreWhateverTheCallbackAsks) {
    auto lane = moving.Lane("lane", {{0, 0, 0}, {0, 0, 6}, {5, 0, 6}});
    moving.mover.PlaceAt(lane.front());
    glm::vec3 arrivedAt{0};
    std::uint64_t arrivalStep = 0;
    moving.mover.GoTo(*lane.back(), std::nullopt, false, [&] {
        ++moving.arrivals;
        arrivedAt = moving.mover.Position();
        arrivalStep = moving.engine.StepCount();
        // Asks for a new route from inside the arrival callback. That route's own callback is
        // empty, so `arrivals` stays at 1 even if it ends.
        moving.mover.GoTo(*lane.front(), std::nullopt, false, [] {});
    });
    moving.RunUntil([&] { return moving.arrivals > 0; }, 30);
    ASSERT_EQ(moving.arrivals, 1);
    // Equal counts show that RunUntil stopped on the very step of arrival, so the position
    // compared next is the one that step left behind.
    EXPECT_EQ(arrivalStep, moving.engine.StepCount());
    EXPECT_EQ(moving.mover.Position(), arrivedAt);
    moving.Run(0.5);
    EXPECT_NE(moving.mover.Position(), arrivedAt) << "the next route starts in the next step";
}

TEST(WaypointsAi, NoRouteLeavesTheMoverWhereItIsWithoutCallingBack) {
    Moving moving(Kind::Person, 1);
    Waypoint& here = moving.Point("here", {0, 0, 0});
    // The two points are made singly, with no lane to join them, so there is no way from one to
    // the other.
    Waypoint& island = moving.Point("island", {9, 0, 0});
    moving.mover.PlaceAt(&here);
    moving.GoTo(island, {}, 3);
    EXPECT_EQ(moving.arrivals, 0);
    EXPECT_EQ(moving.mover.Position(), glm::vec3(0));
    EXPECT_EQ(moving.engine.WarningCount(), 2);  // the pathfinder's line and the mover's
}

TEST(WaypointsAi, SpeedsUpToSixInASecondAndSlowsToFourWhenItStops) {
    Moving moving(Kind::Loader, 1);
    // Fifty units are more than it can cover here: even at 6 units a second, 1.05 seconds take it
    // only 6.3, so no arrival disturbs the speeds.
    auto lane = moving.Lane("lane", {{0, 0, 0}, {0, 0, 50}});
    moving.mover.PlaceAt(lane.front());
    moving.mover.GoTo(*lane.back(), std::nullopt, false, [] {});
    moving.Run(0.5);
    EXPECT_GT(moving.mover.movementSpeed, 4.5f);
    EXPECT_LT(moving.mover.movementSpeed, 6.0f);
    moving.Run(0.55);
    EXPECT_FLOAT_EQ(moving.mover.movementSpeed, 6.0f);
    moving.mover.StopMovement(true);
    EXPECT_FLOAT_EQ(moving.mover.movementSpeed, 4.0f);
}

TEST(WaypointsAi, TurnsToTheFinalRotationAtHalfTheFinishRate) {
    Moving moving(Kind::Person, 1);
    Waypoint& spot = moving.Point("spot", {0, 0, 0});
    moving.mover.PlaceAt(&spot);
    // Just short of a half turn, so the shorter way round is definite. At 50 degrees a second,
    // 179.9 degrees take 3.598 s. The route itself has no length, so the time measured is the turn
    // alone.
    const glm::quat about = glm::angleAxis(glm::radians(179.9f), steering::Up);
    const double seconds = moving.GoTo(spot, about);
    EXPECT_NEAR(seconds, 3.6, 0.05) << "180 degrees at 100 degrees per second, half rate";
    EXPECT_LT(steering::AngleBetween(moving.body.WorldRotation(), about), 0.5f);
}

TEST(LoaderAi, BacksAtThreeQuartersOfItsSpeedAndNeverPassesItsWaypoint) {
    Moving moving(Kind::Loader, 4);
    auto lane = moving.Lane("lane", {{0, 0, 0}, {0, 0, -20}});
    moving.mover.PlaceAt(lane.front());
    // Starts at full speed so that speeding up does not enter the sum: one step of 1/60 s at scale
    // 4 covers 0.75 * 6 * 4 / 60 = 0.3 units.
    moving.mover.movementSpeed = moving.mover.maxMovementSpeed;
    moving.mover.GoTo(*lane.back(), std::nullopt, true, [&] { ++moving.arrivals; });
    moving.engine.Step();
    EXPECT_NEAR(glm::length(moving.mover.Position()), 0.75f * 6 * 4 / 60.0f, 1e-4f);
    EXPECT_EQ(moving.mover.GetMoveState(), MoveState::Backward);
    EXPECT_GT(glm::dot(moving.body.Forward(), glm::vec3(0, 0, 1)), 0.99f) << "facing away from where it backs";
    moving.RunUntil([&] { return moving.arrivals > 0; }, 30);
    EXPECT_EQ(moving.arrivals, 1);
    // It backs towards negative z, so a value below -20 would mean that a step had carried it past
    // the end.
    EXPECT_GE(moving.mover.Position().z, -20.0f);
}

// As in an aisle, where a loader drives along the spine and its next point lies close behind it or beside
// it: it turns about and gets there, instead of circling round the point or standing still.
TEST(LoaderAi, ReachesAPointCloseBehindOrBesideItAfterADrive) {
    for (double scale : {1.0, 4.0}) {
        // The spine ends at x = 6. The first two targets lie 1.4 to either side of that point, the
        // third 1.2 back and 1.0 aside.
        for (glm::vec3 target : {glm::vec3(6, 0, 1.4f), glm::vec3(6, 0, -1.4f), glm::vec3(4.8f, 0, 1.0f)}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " to " << target.x << ", " << target.z);
            Moving moving(Kind::Loader, scale);
            auto route = moving.Lane("spine", {{0, 0, 0}, {6, 0, 0}, target});
            moving.mover.PlaceAt(route.front());
            const double seconds = moving.GoTo(*route.back(), std::nullopt, 30);
            EXPECT_EQ(moving.arrivals, 1) << "after " << seconds << " s";
            EXPECT_LT(glm::distance(moving.mover.Position(), target), 0.35f);
        }
    }
}

TEST(VehicleAi, SpinsItsWheelsOnlyWhileItDrives) {
    Moving moving(Kind::Wheeled, 1);
    MovementScene& scene = moving;
    (void)scene;
    // The cart is a second vehicle beside the mover that Moving creates, which gets no route and
    // plays no part.
    Node& body = moving.scene->AddChild("cart");
    auto& cart = body.Add<VehicleAi>();
    Node& wheel = body.AddChild("wheel");
    cart.wheels = {&wheel};
    auto lane = moving.Lane("lane", {{0, 0, 0}, {0, 0, 6}});
    cart.PlaceAt(lane.front());
    bool arrived = false;
    cart.GoTo(*lane.back(), std::nullopt, false, [&] { arrived = true; });
    moving.Run(0.25);
    EXPECT_TRUE(cart.AreWheelsSpinning());
    // glm takes w first, so this is the identity rotation; the wheel must have turned more than
    // one degree away from it.
    EXPECT_GT(steering::AngleBetween(wheel.LocalRotation(), glm::quat(1, 0, 0, 0)), 1.0f);
    moving.RunUntil([&] { return arrived; }, 10);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(cart.AreWheelsSpinning());
}

TEST(TruckAi, PullsItsTrailersAlongOnTheirHitches) {
    MovementScene yard;
    Node& body = yard.scene->AddChild("truck");
    auto& truck = body.Add<TruckAi>();
    Node& hitch = body.AddChild("hitch");
    hitch.SetLocalPosition({0, 0, -2});
    truck.followTransform = &hitch;
    Node& trailerNode = yard.scene->AddChild("trailer");
    auto& trailer = trailerNode.Add<VehicleTrailerView>();
    trailer.followTransform = &trailerNode.AddChild("hitch");
    truck.trails = {&trailer};
    auto lane = yard.Lane("lane", {{0, 0, 0}, {0, 0, 12}, {10, 0, 20}});
    truck.PlaceAt(lane.front());
    bool arrived = false;
    truck.GoTo(*lane.back(), std::nullopt, false, [&] { arrived = true; });
    yard.engine.Step();  // the truck hitches its trailers as it starts
    yard.RunUntil(
        [&] {
            // Checked whenever RunUntil asks its condition, so the trailer has to sit on the hitch
            // throughout the drive and not just at the end.
            EXPECT_LT(glm::distance(trailerNode.WorldPosition(), hitch.WorldPosition()), 1e-4f);
            return arrived;
        },
        20);
    EXPECT_TRUE(arrived);
    EXPECT_LT(steering::AngleBetween(trailerNode.Forward(), body.Forward()), 60.0f)
        << "it swings round after the truck";
}
