/*
 * Drives a simulated truck along waypoint routes and checks where it stops, which way it faces,
 * how far it strays, and how its brake lights and engine sound behave. The fixture assembles
 * wheels, physics body, driver and controller on one truck. A test lays a street, calls PlaceAt to
 * set the starting waypoint, then GoTo with an arrival callback, and steps the engine until that
 * callback has run. Tests that take a parameter repeat at three time scales, while the engine's
 * pitch and loudness rules are also checked as plain functions without a truck.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/sound/sounds_manager.h"
#include "engine/physics/physics_vehicle.h"
#include "engine/render/mesh_renderer.h"
#include "factory/movement/refined_waypoints_vehicle_ai.h"
#include "factory/movement/steering.h"
#include "factory/movement/vehicle_controller.h"
#include "factory/movement/wheels_vehicle_view.h"
#include "movement_scene.h"

namespace {

/// A delivery truck: its body's wheels are meshes at the corners, 2.8 m apart, the front pair steering.
struct TruckScene : MovementScene {
    explicit TruckScene(double timeScale = 1, VehicleDriver::Settings settings = {}) : MovementScene(timeScale) {
        auto& wheels = body.Add<WheelsVehicleView>();
        wheels.carType = CarDriveType::RearWheelDrive;
        // Positions are local to the body, and the handles returned are what the wheel view stores
        // for each corner.
        const auto wheel = [&](const char* name, float x, float z) {
            Node& mesh = body.AddChild(name);
            mesh.SetLocalPosition({x, 0.4f, z});
            return Handle<Node>(mesh);
        };
        wheels.wheelMeshFrontLeft = wheel("frontLeft", -0.8f, 1.4f);
        wheels.wheelMeshFrontRight = wheel("frontRight", 0.8f, 1.4f);
        wheels.wheelMeshRearLeft = wheel("rearLeft", -0.8f, -1.4f);
        wheels.wheelMeshRearRight = wheel("rearRight", 0.8f, -1.4f);
        vehicle = &truck.Add<PhysicsVehicle>(PhysicsVehicle::Settings{});
        // Passes the wheel layout to the vehicle, so the drive type and the four handles must be
        // set, and the vehicle created, before this call.
        wheels.ApplyTo(*vehicle);
        driver = &truck.Add<RefinedWaypointsVehicleAi>(settings);
        controller = &truck.Add<VehicleController>();
        controller->brakeLights = {&body.AddChild("lights").Add<MeshRenderer>(lights)};
    }

    // Looks at the first brake light renderer only and counts any emission other than black as
    // glowing. Without a material of that name it reports dark.
    bool BrakeLightsGlow() const {
        for (const Material& material : controller->brakeLights.front()->Materials()) {
            if (material.name == VehicleController::BrakeLightMaterial) return material.emission != glm::vec3(0);
        }
        return false;
    }

    /// Drives to `target` and records how far the truck strays from the route's lane centre.
    double Drive(Waypoint& target, bool specificLookAt, double limit = 60) {
        // The lane starts at the truck itself, so the stretch up to the first waypoint of the path
        // is measured too.
        std::vector<glm::vec3> lane{truck.WorldPosition()};
        driver->GoTo(target, specificLookAt, [this] { ++arrivals; });
        // The path is read straight after GoTo, before any step, so that the whole route is
        // recorded.
        for (Waypoint* point : driver->CurrentPath()) lane.push_back(point->Position());
        // The condition is evaluated before each step, so it also serves to sample the distance on
        // the way. The result is the game time used, which reaches the limit if the truck never
        // arrives.
        return RunUntil(
            [&] {
                worstLateral = std::max(worstLateral, DistanceToLane(truck.WorldPosition(), lane));
                return arrivals > 0;
            },
            limit);
    }

    // Gives the ground distance from a point to the nearest segment of the lane. For a segment
    // from (0, 0) to (0, 25) and a point at x = 2, z = 10, t is 250 / 625 = 0.4, the nearest spot
    // is (0, 10) and the distance is 2. A lane of fewer than two points has no segment and yields
    // 1e9.
    static float DistanceToLane(glm::vec3 point, const std::vector<glm::vec3>& lane) {
        point.y = 0;
        float nearest = 1e9f;
        for (std::size_t i = 1; i < lane.size(); ++i) {
            const glm::vec3 a{lane[i - 1].x, 0, lane[i - 1].z};
            const glm::vec3 ab = glm::vec3(lane[i].x, 0, lane[i].z) - a;
            // Clamping keeps the nearest spot on the segment, so beyond an end the distance is to
            // that end. Two equal points would divide by zero, hence t = 0 for them.
            const float t =
                glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
            nearest = std::min(nearest, glm::distance(point, a + ab * t));
        }
        return nearest;
    }

    Node& truck = scene->AddChild("truck");
    Node& body = truck.AddChild("body");
    Mesh lights{.submeshes = {{.material = {std::string(VehicleController::BrakeLightMaterial)}}}};
    PhysicsVehicle* vehicle = nullptr;
    RefinedWaypointsVehicleAi* driver = nullptr;
    VehicleController* controller = nullptr;
    int arrivals = 0;
    float worstLateral = 0;
};

/// A street of lane waypoints 3.5 m wide, with the truck's speeds.
std::vector<Waypoint*> Street(MovementScene& scene, const std::vector<glm::vec3>& points) {
    auto street = scene.Lane("street", points);
    for (Waypoint* point : street) {
        point->width = 3.5f;
        point->minSpeed = 8;
        point->maxSpeed = 20;
    }
    return street;
}

// The parameter is the time scale given to the engine, so each TEST_P has to hold at 1, 2 and 4
// with the same limits.
class TruckAtTimeScale : public testing::TestWithParam<double> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Scales, TruckAtTimeScale, testing::Values(1.0, 2.0, 4.0));

TEST_P(TruckAtTimeScale, KeepsToItsLaneAndParksStraight) {
    TruckScene city(GetParam());
    auto street = Street(city, {{0, 0, 0}, {0, 0, 25}, {20, 0, 35}, {35, 0, 15}, {35, 0, -5}});
    // The parking bay at the end faces down the street.
    Node& ahead = city.scene->AddChild("ahead");
    ahead.SetWorldPosition({35, 0, -30});
    street.back()->lookAtPosition = &ahead;
    city.driver->PlaceAt(street.front());

    const double seconds = city.Drive(*street.back(), true);
    ASSERT_EQ(city.arrivals, 1) << "after " << seconds << " s";
    // Half the 3.5 lane width plus 0.5 allows the truck's centre to stray 2.25 from the lane's
    // middle, corners included.
    EXPECT_LT(city.worstLateral, street.front()->width / 2 + 0.5f);
    EXPECT_LT(street.back()->DistanceTo(city.truck.WorldPosition(), false), 1.35f);
    EXPECT_LT(steering::AngleBetween(city.truck.Forward(), glm::vec3(0, 0, -1)), 1.0f) << "parked straight";
    // The truck's up vector keeps a height of 1 only while the body does not tilt.
    EXPECT_NEAR((city.truck.WorldRotation() * steering::Up).y, 1.0f, 1e-4f) << "pitch and roll are locked";
    EXPECT_EQ(city.driver->CurrentWaypoint(), street.back());
}

TEST_P(TruckAtTimeScale, ReversesIntoItsPlace) {
    TruckScene city(GetParam());
    // Along the road heading +x, past the place, then backwards into it, square to the road.
    auto road = Street(city, {{0, 0, 10}, {10, 0, 10}, {23, 0, 10}});
    road.back()->isStrict = true;
    Waypoint& mouth = city.Point("mouth", {15, 0, 7});
    Waypoint& place = city.Point("place", {15, 0, 2});
    for (Waypoint* point : {&mouth, &place}) {
        point->isReversing = point->isStrict = true;
        point->minSpeed = 4;
        point->maxSpeed = 8;
    }
    mouth.width = 1;
    mouth.dropSpeed = true;
    place.width = 0.2f;
    // The mouth is linked from the road's end alone, so the truck must drive on to x = 23 before
    // it can back towards x = 15.
    road.back()->branches = {&mouth};
    mouth.nextWaypoint = &place;
    city.driver->PlaceAt(road.front());
    // A quarter turn about the up axis takes the forward direction from +z to +x, along the road.
    city.truck.SetWorldRotation(glm::angleAxis(glm::radians(90.0f), steering::Up));

    int litForwards = 0;
    int darkBackwards = 0;
    city.driver->GoTo(place, true, [&] { ++city.arrivals; });
    city.RunUntil(
        [&] {
            // Each step adds at most one to a counter. Steps at a speed of 0.5 or less are left
            // out, so the near standstill between forwards and backwards does not count.
            if (city.vehicle->Speed() > 0.5f) {
                const bool reversing = city.driver->CurrentWaypoint()->isReversing;
                litForwards += !reversing && city.BrakeLightsGlow();
                darkBackwards += reversing && !city.BrakeLightsGlow();
            }
            return city.arrivals > 0;
        },
        60);
    ASSERT_EQ(city.arrivals, 1);
    EXPECT_EQ(litForwards, 0);
    EXPECT_LT(darkBackwards, 3) << "the lights glow while it reverses, a step after the body";
    EXPECT_NEAR(city.truck.WorldPosition().x, 15, 0.6f);
    EXPECT_NEAR(city.truck.WorldPosition().z, 2, 0.6f);
    // Backing from z = 7 to z = 2 leaves the nose towards +z, facing the road at z = 10.
    EXPECT_LT(steering::AngleBetween(city.truck.Forward(), glm::vec3(0, 0, 1)), 1.0f) << "ready to pull out";
}

TEST(RefinedWaypointsVehicleAi, ARouteOfNoLengthReportsItsEndAndArrivesAtOnce) {
    TruckScene city(1, {.trackPathProgress = true});
    Waypoint& idle = city.Point("idle", {3, 0, 3});
    city.driver->PlaceAt(&idle);
    std::vector<float> progress;
    Subscription watching = city.driver->TripProgressChanged.Subscribe([&](float p) { progress.push_back(p); });
    // Start and target are the same waypoint. No step follows, so the callback and the single
    // progress report of 1 must both come from inside GoTo.
    city.driver->GoTo(idle, false, [&] { ++city.arrivals; });
    EXPECT_EQ(city.arrivals, 1);
    EXPECT_EQ(progress, std::vector<float>{1.0f});
}

TEST_P(TruckAtTimeScale, DrivesBackToTheWaypointItWasPushedOff) {
    TruckScene city(GetParam());
    Waypoint& idle = city.Point("idle", {0, 0, 0});
    city.driver->PlaceAt(&idle);
    city.driver->PlaceAt(nullptr);
    city.truck.SetWorldPosition({0, 0, -8});
    // The driver's waypoint is idle again, but the truck stands 8 units behind it. Arriving at
    // once because start and target match would fail the distance check below.
    city.driver->PlaceAt(&idle, {0, 0, -8});
    city.Drive(idle, false, 20);
    EXPECT_EQ(city.arrivals, 1);
    EXPECT_LT(idle.DistanceTo(city.truck.WorldPosition(), false), 1.35f);
}

TEST(RefinedWaypointsVehicleAi, AnArrivalCanPlaceTheCarElsewhereAndSendItOn) {
    // As a truck leaving the city reappears at its return point and drives back: here the way back lies on
    // the line from where the truck vanished to where it reappears.
    TruckScene city(4, {.trackPathProgress = true});
    auto out = Street(city, {{0, 0, 0}, {0, 0, 20}});
    auto back = Street(city, {{0, 0, 45}, {0, 0, 25}});
    // Makes the return point face down its own lane, towards -z, the direction the truck has to
    // leave in.
    back.front()->lookAtPosition = &back.back()->GetNode();
    city.driver->PlaceAt(out.front());
    int legs = 0;
    float lastProgress = 0;
    Subscription watching = city.driver->TripProgressChanged.Subscribe([&](float p) { lastProgress = p; });
    // The callback places the truck and starts a new trip while the driver is still reporting the
    // end of the old one, so the driver must not overwrite the new route once the callback
    // returns.
    city.driver->GoTo(*out.back(), false, [&] {
        ++legs;
        city.driver->PlaceAt(back.front());
        city.driver->GoTo(*back.back(), false, [&] { ++legs; });
    });
    city.RunUntil([&] { return legs == 1; }, 30);
    ASSERT_EQ(legs, 1);
    // Half a second is too short for the 20 units of the way back, so a second arrival by now
    // would mean the new route had been cut short.
    city.Run(0.5);
    EXPECT_EQ(legs, 1) << "the return leg is driven, not skipped";
    city.RunUntil([&] { return legs == 2; }, 30);
    EXPECT_EQ(legs, 2);
    EXPECT_FLOAT_EQ(lastProgress, 1.0f);
    EXPECT_LT(back.back()->DistanceTo(city.truck.WorldPosition(), false), 1.35f);
}

TEST(VehicleController, TheEngineRisesThroughItsGearsAndSinksWhileCoasting) {
    struct Case {
        int kmh;
        bool throttling;
        float pitch;
    };
    // The speeds 145 and 146 lie on either side of a gear change, where the pitch jumps from 0.9
    // to 1.12. From 165 to 200 it stays at 1.5.
    for (const Case c : {Case{3, true, 0.15f}, Case{25, true, 0.3f}, Case{145, true, 0.9f}, Case{146, true, 1.12f},
                         Case{165, true, 1.5f}, Case{200, true, 1.5f}, Case{20, false, 1.4f}}) {
        EXPECT_NEAR(VehicleController::NextNote({}, c.kmh, c.throttling, 1 / 60.0).pitch, c.pitch, 1e-5f) << c.kmh;
    }
    // One second of coasting at 60 km/h lowers the pitch by 0.1, from 1 to 0.9. A pitch already at
    // 0.3 stays there.
    const auto coasting = VehicleController::NextNote({.pitch = 1}, 60, false, 1);
    EXPECT_FLOAT_EQ(coasting.pitch, 0.9f);
    EXPECT_FLOAT_EQ(coasting.volume, 0.5f);
    EXPECT_FLOAT_EQ(VehicleController::NextNote({.pitch = 0.3f}, 60, false, 1).pitch, 0.3f) << "it sinks no lower";
}

TEST(VehicleController, TheEngineIsHeardInFullOnlyCloseUpNearTheViewAndPulling) {
    struct Case {
        float distance, viewHalfHeight;
        int kmh;
        float heard;
    };
    // Each group varies one input. Distances 0 and 10 are equally loud, half heights of 40 and 80
    // both halve the sound, and speeds of 0, 10 and 20 give 0.3, 0.65 and 1, where 0.65 is midway.
    for (const Case c : {Case{0, 20, 45, 1}, Case{10, 20, 45, 1}, Case{0, 12, 20, 1}, Case{0, 40, 45, 0.5f},
                         Case{0, 80, 45, 0.5f}, Case{0, 20, 0, 0.3f}, Case{0, 20, 10, 0.65f}}) {
        EXPECT_NEAR(VehicleController::Heard(c.distance, c.viewHalfHeight, c.kmh), c.heard, 1e-5f)
            << c.distance << " m from the middle of a view " << c.viewHalfHeight << " m high at " << c.kmh << " km/h";
    }
    EXPECT_LT(VehicleController::Heard(30, 20, 45), 0.5f) << "at the view's edge";
    EXPECT_LT(VehicleController::Heard(100, 20, 45), 0.05f) << "down the street";
}

namespace {

// Reads return the caller's fallback and writes are dropped, so the sound test runs on default
// settings and leaves nothing stored.
class NoPreferences final : public KeyValueStore {
public:
    float GetFloat(std::string_view, float fallback) const override { return fallback; }
    int GetInt(std::string_view, int fallback) const override { return fallback; }
    void SetFloat(std::string_view, float) override {}
    void SetInt(std::string_view, int) override {}
    void Save() override {}
};

}  // namespace

TEST(VehicleController, PlaysTheEngineLoopAtItsNoteWhileActive) {
    TruckScene city;
    auto loop = std::make_shared<AudioClip>();
    loop->samples.assign(4410, 100);
    NoPreferences preferences;
    // The controller was built before this manager, so its engine source is looked up only after a
    // short run.
    city.engine.Root().AddChild("Sounds").Add<SoundsManager>().Construct(
        {.engineLoop = std::make_shared<MadeClip>(loop)}, preferences);
    auto street = Street(city, {{0, 0, 0}, {0, 0, 60}});
    city.driver->PlaceAt(street.front());
    city.Run(0.1);
    const AudioSource* engine = city.controller->EngineSource();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->Clip(), loop);
    EXPECT_TRUE(engine->Loop() && engine->IsPlaying());
    EXPECT_FLOAT_EQ(engine->Pitch(), 0.15f) << "idling";
    // The truck is expected to be heard from the middle of a view with a half height of 20. At a
    // standstill the speed factor is 0.3, which makes the volume about 0.8 * 0.3 = 0.24.
    EXPECT_FLOAT_EQ(engine->Volume(), 0.8f * VehicleController::Heard(0, 20, city.vehicle->SpeedKmh()));
    EXPECT_LT(engine->Volume(), 0.8f * VehicleController::Heard(0, 20, 5)) << "softly";

    city.driver->GoTo(*street.back(), false, [] {});
    city.Run(3);
    EXPECT_GT(engine->Pitch(), 0.2f) << "pulling away";
    EXPECT_GT(engine->Volume(), 0.8f * VehicleController::Heard(0, 20, 0));

    // No step is taken between these calls and checks, so the sound has to stop and start within
    // SetActive itself.
    city.truck.SetActive(false);
    EXPECT_FALSE(engine->IsPlaying());
    city.truck.SetActive(true);
    EXPECT_TRUE(engine->IsPlaying());
}

TEST(WheelsVehicleView, DrivesTheWheelsOfItsDriveType) {
    TruckScene city;
    ASSERT_EQ(city.vehicle->WheelCount(), 4u);
    const auto& wheels = city.vehicle->GetSettings().wheels;
    // Index 0 is a front wheel, which steers, and index 3 a rear one, which drives under
    // rear-wheel drive. The 1.4 checked below is the z given to the front meshes, so the layout
    // does come from them.
    EXPECT_TRUE(wheels[0].steers && !wheels[0].drives);
    EXPECT_TRUE(!wheels[3].steers && wheels[3].drives);
    EXPECT_NEAR(wheels[0].position.z, 1.4f, 1e-5f);
}
