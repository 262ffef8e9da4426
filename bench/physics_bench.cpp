/*
 * Times an engine step with 53 wheeled vehicles circling a ring road of radius 40. Each has a
 * driver and a lapper, which hands over one lap at a time and gives the next from that lap's
 * callback. Untimed steps come first, so that the timed ones measure moving cars.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics_vehicle.h"
#include "engine/physics/vehicle_driver.h"

namespace {
PhysicsVehicle::Settings Truck() {
    PhysicsVehicle::Settings settings;
    for (float x : {-0.8f, 0.8f}) {
        for (float z : {1.4f, -1.4f}) settings.wheels.push_back({.position = {x, 0.4f, z}, .steers = z > 0});
    }
    return settings;
}

/// Keeps a car driving laps of a ring road for as long as it lives.
struct Lapper {
    void Drive() {
        std::vector<RoutePoint> lap;
        // Starts at the next point and ends on the car's own: from start 3 the lap runs 4 to 11,
        // and 11 is 3 again, a full turn on.
        for (int i = 1; i <= 8; ++i) {
            const float angle = (start + static_cast<float>(i)) * 2 * 3.14159265f / 8;
            lap.push_back({.position = {40 * std::sin(angle), 0, 40 * std::cos(angle)}, .minSpeed = 8, .maxSpeed = 20});
        }
        // The callback keeps this, so a lapper must not move in memory; the vector holds it by
        // pointer and may grow freely.
        trip = driver->Drive(lap, std::nullopt, [this] { Drive(); });
    }

    VehicleDriver* driver = nullptr;
    float start = 0;
    Subscription trip;
};
}  // namespace

// The city's cars and the trucks of a location at once: 53 vehicles driving on their wheels.
static void BM_StepWith53Vehicles(benchmark::State& state) {
    Engine engine({});
    std::vector<std::unique_ptr<Lapper>> lappers;
    for (int i = 0; i < 53; ++i) {
        Node& car = engine.Root().AddChild("car");
        const float angle = static_cast<float>(i % 8) * 2 * 3.14159265f / 8;
        car.SetLocalPosition({40 * std::sin(angle), 0, 40 * std::cos(angle)});
        // Turns the car a quarter past its angle, to face along the ring in the direction of the
        // laps.
        car.SetLocalRotation(glm::angleAxis(angle + 3.14159265f / 2, glm::vec3(0, 1, 0)));
        car.Add<PhysicsVehicle>(Truck());
        auto& lapper = *lappers.emplace_back(std::make_unique<Lapper>());
        lapper.driver = &car.Add<VehicleDriver>();
        lapper.start = static_cast<float>(i % 8);
        lapper.Drive();
    }
    for (int i = 0; i < 120; ++i) engine.Step();  // up to speed
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_StepWith53Vehicles)->Unit(benchmark::kMillisecond);
