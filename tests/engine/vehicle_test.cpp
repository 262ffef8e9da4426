/*
 * A truck with a VehicleDriver is sent along routes, and the cases check where, when and how it
 * arrives. Drive on the driver takes the route, an optional final rotation and a callback, and
 * returns a token that keeps the callback alive; the engine's Step then moves the car. The Drive
 * struct holds the engine and the truck, and its Run steps until arrival while recording how far
 * the car strays from the path. Several cases step by hand instead, to act in the middle of a trip
 * or to go on after it. Sixty steps count as a second at time scale 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics_vehicle.h"
#include "engine/physics/vehicle_driver.h"

namespace {

/// A small truck: 2.8 m between the axles, front wheels steering, 30 km/h at most.
PhysicsVehicle::Settings Truck(Node* wheelMeshes = nullptr) {
    // The loops fix the order of the wheels: front and rear at x = -0.8, then front and rear at
    // 0.8. Wheel 1 is therefore the first rear wheel, which a later case relies on.
    PhysicsVehicle::Settings settings;
    for (float x : {-0.8f, 0.8f}) {
        for (float z : {1.4f, -1.4f}) {
            PhysicsVehicle::Wheel wheel{.position = {x, 0.4f, z}, .steers = z > 0};
            if (wheelMeshes) wheel.mesh = &wheelMeshes->AddChild(z > 0 ? "front" : "rear");
            settings.wheels.push_back(wheel);
        }
    }
    return settings;
}

// A positive angle turns a car that heads +z towards +x, so 90 heads +x and 180 heads -z.
glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0, v.z};
}

// Drops the point onto each leg and keeps the shortest distance. The clamp holds the foot within
// the leg, so beyond an end the distance to that end counts. For (1, 0, 5) and a leg from the
// origin to (0, 0, 10), t is 0.5 and the distance 1. Neighbouring path points must differ, as the
// division is by the leg's squared length.
float DistanceToPath(glm::vec3 point, const std::vector<glm::vec3>& path) {
    float nearest = 1e9f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const glm::vec3 ab = path[i] - path[i - 1];
        const float t = std::clamp(glm::dot(point - path[i - 1], ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, path[i - 1] + ab * t));
    }
    return nearest;
}

/// One truck on the ground at the origin, heading +z.
struct Drive {
    // The body runs after the member initialisers below, so the engine and the car already exist.
    // The wheel meshes become children of the car.
    explicit Drive(double timeScale = 1) {
        engine.SetTimeScale(timeScale);
        vehicle = &car.Add<PhysicsVehicle>(Truck(&car));
        driver = &car.Add<VehicleDriver>();
    }

    /// Drives the route; returns the game seconds it took, or none when it did not arrive within `limit`.
    std::optional<double> Run(const std::vector<RoutePoint>& route, std::optional<glm::quat> finalRotation = {},
                              double limit = 60, const std::function<void()>& eachStep = {}) {
        // The path starts where the car stands now, so the way to the first point is measured as
        // well.
        std::vector<glm::vec3> path{Flat(car.WorldPosition())};
        for (const RoutePoint& point : route) path.push_back(point.position);
        // Must come before the call to Drive: an empty route reports its arrival during that call,
        // and a later reset would lose it.
        arrivals = 0;
        Subscription trip = driver->Drive(route, finalRotation, [&] { ++arrivals; });
        double elapsed = 0;
        // The limit is in game seconds, so giving up needs a time scale above zero.
        while (arrivals == 0 && elapsed < limit) {
            engine.Step();
            elapsed += engine.DeltaTime();
            // Keeps the worst value over all runs of this struct; it is not reset here.
            worstLateral = std::max(worstLateral, DistanceToPath(Flat(car.WorldPosition()), path));
            if (eachStep) eachStep();
        }
        if (arrivals == 0) return std::nullopt;
        return elapsed;
    }

    Engine engine{{}};
    // Initialised from the engine, so it has to be declared after it.
    Node& car = engine.Root().AddChild("truck");
    PhysicsVehicle* vehicle = nullptr;
    VehicleDriver* driver = nullptr;
    int arrivals = 0;
    float worstLateral = 0;
};

RoutePoint Road(glm::vec3 position) {
    return {.position = position, .minSpeed = 8, .maxSpeed = 20};
}

// The parameter is the time scale; the cases built on it run once for each value listed below.
class VehicleAtTimeScale : public testing::TestWithParam<double> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Scales, VehicleAtTimeScale, testing::Values(1.0, 2.0, 4.0));

TEST_P(VehicleAtTimeScale, DrivesARouteInItsLaneAndEndsAlongItsLastLeg) {
    Drive drive(GetParam());
    // 92 m with three turns, one of them sharp; at 30 km/h that is 11 s.
    const auto seconds = drive.Run({Road({0, 0, 25}), Road({20, 0, 35}), Road({35, 0, 15}), Road({35, 0, -5})});
    ASSERT_TRUE(seconds.has_value());
    // The legs are 25, 22.4, 25 and 20 m. The margin over 11 s covers speeding up and slowing down
    // for the turns.
    EXPECT_LT(*seconds, 14.0);
    EXPECT_EQ(drive.arrivals, 1);
    EXPECT_LT(drive.worstLateral, 2.0f);  // corners are cut, but the car stays within a 3.5 m lane of the path
    EXPECT_LT(glm::distance(Flat(drive.car.WorldPosition()), glm::vec3(35, 0, -5)), 1.35f);
    // The last leg runs towards -z, and the nose may be off by less than 10 degrees.
    EXPECT_GT(glm::dot(drive.car.Forward(), glm::vec3(0, 0, -1)), std::cos(glm::radians(10.0f)));
    EXPECT_NEAR((drive.car.WorldRotation() * glm::vec3(0, 1, 0)).y, 1.0f, 1e-4f) << "pitch and roll are locked";
    const glm::vec3 stopped = drive.car.WorldPosition();
    for (int i = 0; i < 60; ++i) drive.engine.Step();
    EXPECT_LT(glm::distance(Flat(drive.car.WorldPosition()), Flat(stopped)), 0.05f) << "it stays on its brakes";
}

TEST_P(VehicleAtTimeScale, PullsUpPastABayAndReversesIntoIt) {
    // The bay is 3 m wide around x = 15, from z = 0 to the road at z = 8; the truck comes along the road
    // heading +x and parks facing the road, ready to pull out forwards.
    Drive drive(GetParam());
    drive.driver->PlaceAt({0, 0, 10}, Yaw(90));
    int litForwards = 0;
    int darkBackwards = 0;
    const auto lights = [&] {
        // The route is asked for first, since the current point can be looked up only while there
        // is one. Near standstill the lights are not judged.
        if (!drive.driver->HasRoute() || drive.vehicle->Speed() < 0.5f) return;
        const bool reversing = drive.driver->Route()[drive.driver->CurrentPoint()].reversing;
        if (reversing && !drive.vehicle->BrakeLightsOn()) ++darkBackwards;
        if (!reversing && drive.vehicle->BrakeLightsOn()) ++litForwards;
    };
    // Past the bay to x = 23, back to its mouth at z = 7, then straight in to z = 2. The final
    // rotation is the identity, which faces +z, towards the road.
    const auto seconds = drive.Run(
        {
            Road({10, 0, 10}),
            {.position = {23, 0, 10}, .minSpeed = 8, .maxSpeed = 20, .strict = true},
            {.position = {15, 0, 7},
             .minSpeed = 4,
             .maxSpeed = 8,
             .width = 1,
             .reversing = true,
             .strict = true,
             .dropSpeed = true},
            {.position = {15, 0, 2}, .minSpeed = 4, .maxSpeed = 8, .width = 0.2f, .reversing = true, .strict = true},
        },
        glm::quat(1, 0, 0, 0), 60, lights);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_LT(*seconds, 12.0);
    EXPECT_EQ(litForwards, 0);
    EXPECT_EQ(darkBackwards, 0) << "reversing lights the brake lights";
    const glm::vec3 parked = drive.car.WorldPosition();
    EXPECT_NEAR(parked.x, 15, 0.6f);
    EXPECT_NEAR(parked.z, 2, 0.6f);
    EXPECT_GT(drive.car.Forward().z, std::cos(glm::radians(0.5f)));
}

TEST(VehicleDriver, ReachesASinglePointAnywhereAroundIt) {
    // Beside the car within its turning circle (3.3 m), behind it, and far off: each needs another manoeuvre.
    const glm::vec3 targets[] = {{0, 0, 10}, {10, 0, 0}, {0, 0, -10}, {2, 0, 0}, {-2, 0, 1}, {0, 0, -3}, {3, 0, -2}};
    for (const double scale : {1.0, 4.0}) {
        for (const glm::vec3& target : targets) {
            SCOPED_TRACE(testing::Message() << "target " << target.x << ", " << target.z << " at time scale " << scale);
            // A new truck for each target, so that every manoeuvre starts from the origin heading
            // +z.
            Drive drive(scale);
            const auto seconds = drive.Run({Road(target)});
            ASSERT_TRUE(seconds.has_value());
            EXPECT_LT(*seconds, 15.0);
            EXPECT_LT(glm::distance(Flat(drive.car.WorldPosition()), target), 1.35f);
        }
    }
}

TEST(VehicleDriver, AnEmptyRouteArrivesAtOnce) {
    Drive drive;
    int arrivals = 0;
    Subscription trip = drive.driver->Drive({}, std::nullopt, [&] { ++arrivals; });
    // The callback has already run inside Drive, with no Step at all.
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(drive.driver->HasRoute());
}

TEST(VehicleDriver, DroppingTheTokenOrDrivingAgainForgetsTheCallback) {
    Drive drive;
    int first = 0;
    int second = 0;
    Subscription trip = drive.driver->Drive({Road({0, 0, 10})}, std::nullopt, [&] { ++first; });
    // The second Drive is called while the first token still lives, and the assignment drops that
    // token afterwards. Letting go of the old token must not cancel the new callback.
    trip = drive.driver->Drive({Road({0, 0, 10})}, std::nullopt, [&] { ++second; });
    for (int i = 0; i < 60 * 5; ++i) drive.engine.Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    trip = drive.driver->Drive({Road({0, 0, 20})}, std::nullopt, [&] { ++second; });
    // An empty token replaces the real one. That drops the callback but not the trip.
    trip = Subscription();
    for (int i = 0; i < 60 * 5; ++i) drive.engine.Step();
    EXPECT_FALSE(drive.driver->HasRoute()) << "the car still drives to the end";
    EXPECT_EQ(second, 1);
}

TEST(VehicleDriver, TheArrivalCallbackCanSendTheCarOnAtOnce) {
    Drive drive;
    Subscription next;
    int legs = 0;
    Subscription trip = drive.driver->Drive({Road({0, 0, 10})}, std::nullopt, [&] {
        ++legs;
        // Drives again from inside the arrival callback. The token is kept outside, because one
        // local to the callback would be dropped on return and the second leg would never be
        // counted.
        next = drive.driver->Drive({Road({0, 0, 25})}, std::nullopt, [&] { ++legs; });
    });
    while (legs == 0) drive.engine.Step();
    EXPECT_EQ(drive.vehicle->MotorTorque(), 0.0f) << "the step of an arrival does nothing more with the car";
    EXPECT_TRUE(drive.driver->HasRoute());
    for (int i = 0; i < 60 * 5 && legs < 2; ++i) drive.engine.Step();
    EXPECT_EQ(legs, 2);
}

TEST(VehicleDriver, TurnsToTheFinalHeadingAtHalfRateOrAtOnceWhenStopped) {
    Drive drive;
    int arrivals = 0;
    // The callback waits for the final turn, so there is a time when the route is gone but the
    // arrival is not yet reported.
    Subscription trip = drive.driver->Drive({Road({0, 0, 10})}, Yaw(180), [&] { ++arrivals; });
    while (drive.driver->HasRoute()) drive.engine.Step();
    for (int i = 0; i < 60 * 3; ++i) drive.engine.Step();  // 180 degrees at 100 / 2 degrees a second take 3.6 s
    EXPECT_EQ(arrivals, 0);
    // Three seconds at 50 degrees each make about 150: past the side, not yet at the end.
    EXPECT_LT(drive.car.Forward().z, 0.0f);
    drive.driver->Stop();
    EXPECT_EQ(arrivals, 1) << "a stop completes the turn";
    EXPECT_NEAR(drive.car.Forward().z, -1.0f, 1e-4f);
}

TEST(VehicleDriver, TripProgressOnlyRisesAndEndsAtOne) {
    Drive drive;
    // Tracking is chosen when the driver is built, so the ready-made truck makes way for a new
    // one. From here on the struct's car, vehicle and driver must not be used.
    drive.car.Destroy();
    drive.engine.Step();
    Node& car = drive.engine.Root().AddChild("tracked");
    car.Add<PhysicsVehicle>(Truck());
    auto& driver = car.Add<VehicleDriver>(VehicleDriver::Settings{.trackPathProgress = true});
    std::vector<float> reports;
    Subscription watch = driver.TripProgressChanged.Subscribe([&](float progress) { reports.push_back(progress); });
    bool arrived = false;
    Subscription trip = driver.Drive({Road({0, 0, 10}), Road({0, 0, 30}), Road({0, 0, 50}), Road({0, 0, 70})},
                                     std::nullopt, [&] { arrived = true; });
    for (int i = 0; i < 60 * 20 && !arrived; ++i) drive.engine.Step();
    ASSERT_TRUE(arrived);
    ASSERT_GE(reports.size(), 3u);
    // Equal neighbours are allowed; a step back is not.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.back(), 1.0f);
}

TEST(VehicleDriver, ASpeedEffectRaisesTheTopSpeed) {
    const auto seconds = [](double multiplier) {
        Drive drive;
        drive.driver->SetSpeedMultiplier(multiplier);
        // A trip that fails counts as 1e9 seconds, so a faster car that never arrives fails the
        // comparison.
        return drive.Run({Road({0, 0, 80})}).value_or(1e9);
    };
    // At full speed the time would fall to two thirds; 0.8 leaves room for the time spent speeding
    // up.
    EXPECT_LT(seconds(1.5), seconds(1) * 0.8);
}

TEST(VehicleDriver, AnInactiveCarWaitsAndThenDrivesOn) {
    Drive drive;
    bool arrived = false;
    Subscription trip =
        drive.driver->Drive({Road({0, 0, 20}), Road({10, 0, 30})}, std::nullopt, [&] { arrived = true; });
    for (int i = 0; i < 60; ++i) drive.engine.Step();
    drive.car.SetActive(false);
    const glm::vec3 parked = drive.car.WorldPosition();
    for (int i = 0; i < 60; ++i) drive.engine.Step();
    // Exactly equal: an inactive car is not moved at all, yet it keeps its route for later.
    EXPECT_EQ(drive.car.WorldPosition(), parked);
    drive.car.SetActive(true);
    for (int i = 0; i < 60 * 10 && !arrived; ++i) drive.engine.Step();
    EXPECT_TRUE(arrived);
}

TEST(PhysicsVehicle, StandsStillAtTimeScaleZero) {
    Drive drive(0);
    Subscription trip = drive.driver->Drive({Road({0, 0, 30})}, std::nullopt, [] {});
    // Steps are counted by hand here, because no game time passes that Run could measure.
    for (int i = 0; i < 120; ++i) drive.engine.Step();
    EXPECT_EQ(drive.car.WorldPosition(), glm::vec3(0));
}

TEST(PhysicsVehicle, WheelMeshesSteerAndTurnWithTheWheels) {
    Drive drive;
    Subscription trip = drive.driver->Drive({Road({15, 0, 10})}, std::nullopt, [] {});
    for (int i = 0; i < 30; ++i) drive.engine.Step();
    ASSERT_GT(drive.vehicle->TireAngle(), 5.0f) << "a point ahead on the right turns the wheels right";

    Node& front = *drive.car.Find("front");
    Node& rear = *drive.car.Find("rear");
    // The front wheel's rotation as seen from the body, so that the car's own turning drops out.
    const glm::quat bodyToFront = glm::inverse(drive.car.WorldRotation()) * front.WorldRotation();
    // Rolling turns the wheel about this axle and leaves it in place, so what moves it is steering
    // alone. Turned by an angle a, the axle points to (cos a, 0, -sin a), hence the minus sign in
    // the atan2.
    const glm::vec3 frontAxle = bodyToFront * glm::vec3(1, 0, 0);
    EXPECT_NEAR(glm::degrees(std::atan2(-frontAxle.z, frontAxle.x)), drive.vehicle->TireAngle(), 0.5f);
    const glm::vec3 rearAxle = glm::inverse(drive.car.WorldRotation()) * rear.WorldRotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(rearAxle.z, 0, 1e-4f) << "rear wheels do not steer";

    const glm::quat before = rear.WorldRotation();
    drive.engine.Step();
    // Twice the arc cosine of the dot product is the angle between two rotations. A quaternion and
    // its negative mean the same rotation, hence abs; min keeps a rounded 1.0000001 out of acos.
    EXPECT_GT(glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(before, rear.WorldRotation()))))), 1.0f)
        << "rolling wheels spin";
    // Find gives the first mesh named rear, which belongs to wheel 1.
    EXPECT_NEAR(glm::distance(rear.WorldPosition(), drive.vehicle->WheelPosition(1)), 0, 1e-5f);
}

// Two trucks meet head on along the same line. Both must arrive, and the first may not leave its
// line by more than 5 cm.
TEST(PhysicsVehicle, VehiclesDriveThroughEachOther) {
    Drive drive;
    Node& other = drive.engine.Root().AddChild("oncoming");
    other.SetLocalPosition({0, 0, 30});
    other.SetLocalRotation(Yaw(180));
    other.Add<PhysicsVehicle>(Truck());
    auto& otherDriver = other.Add<VehicleDriver>();
    bool otherArrived = false;
    Subscription oncoming = otherDriver.Drive({Road({0, 0, 0})}, std::nullopt, [&] { otherArrived = true; });
    ASSERT_TRUE(drive.Run({Road({0, 0, 30})}, std::nullopt, 10).has_value());
    for (int i = 0; i < 60 && !otherArrived; ++i) drive.engine.Step();
    EXPECT_TRUE(otherArrived);
    EXPECT_LT(drive.worstLateral, 0.05f) << "neither pushed the other aside";
}
