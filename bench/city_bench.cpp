/*
 * Times route finding and a step of a full city on a made-up grid of streets. Both benchmarks
 * build their waypoints with the same helper under an engine of their own, and the raw pointers to
 * them hold only while that engine lives. The step benchmark also gives the city its routes, sets
 * up pools of cars and walkers, and spawns from them before timing starts.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics_vehicle.h"
#include "factory/city/appearances.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/city/city_live_simulation_controller.h"
#include "factory/movement/human_ai.h"
#include "factory/movement/pathfinder.h"
#include "factory/movement/refined_waypoints_vehicle_ai.h"
#include "factory/movement/waypoint.h"
#include "factory/movement/wheels_vehicle_view.h"

namespace {

/// A grid of two-way streets, `size` waypoints a side, 10 m apart.
std::vector<Waypoint*> Grid(Node& parent, int size) {
    std::vector<Waypoint*> grid;
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            Node& node = parent.AddChild("street");
            node.SetWorldPosition({x * 10.0f, 0, z * 10.0f});
            auto& point = node.Add<Waypoint>();
            point.minSpeed = 8;
            point.maxSpeed = 20;
            grid.push_back(&point);
        }
    }
    // Links wait for a second pass because they reach forward to points that the first has to have
    // made. Point (x, z) sits at z * size + x: with 20 a side, (3, 2) is 43, linked to 44 and 63.
    // The last column and the last row have no further neighbour, so that link is skipped.
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            Waypoint& point = *grid[z * size + x];
            if (x + 1 < size) Waypoint::Chain(point, *grid[z * size + x + 1]);
            if (z + 1 < size) {
                point.branches.push_back(grid[(z + 1) * size + x]);
                grid[(z + 1) * size + x]->branches.push_back(&point);
            }
        }
    }
    return grid;
}

}  // namespace

// A route across a city of 400 waypoints, corner to corner.
static void BM_FindPathAcrossTheCity(benchmark::State& state) {
    Engine engine({});
    auto grid = Grid(engine.Root().AddChild("city"), 20);
    // The corners are 19 streets apart each way, so a route has at least 38 links.
    for (auto _ : state) benchmark::DoNotOptimize(Pathfinder::FindPath(*grid.front(), *grid.back()));
}
BENCHMARK(BM_FindPathAcrossTheCity);

// One step of a city at its caps: 50 light cars driving on their wheels and 50 citizens walking.
static void BM_StepOfAFullCity(benchmark::State& state) {
    Engine engine({});
    Node& scene = engine.Root().AddChild("Level1");
    auto grid = Grid(scene.AddChild("streets"), 20);
    auto& city = scene.AddChild("city").Add<CityCoordinatorView>();
    for (int i = 0; i < 60; ++i) {
        // Cars cross from the first row of the grid to the last: i = 3 goes from point 3 to 380 +
        // 21 % 20 = 381. Routes repeat after 20, while the 60 walking targets all differ.
        city.vehiclePaths.push_back({false, grid[i % 20], grid[380 + (i * 7) % 20]});
        city.citizenTargets.push_back(grid[(i * 13) % 400]);
    }
    Node& pool = scene.AddChild("pool");
    LightCarsFactory cars(
        [&]() -> LightCarView& {
            Node& car = pool.AddChild("car");
            Node& body = car.AddChild("body");
            auto& wheels = body.Add<WheelsVehicleView>();
            for (Handle<Node>* wheel : {&wheels.wheelMeshFrontLeft, &wheels.wheelMeshFrontRight,
                                        &wheels.wheelMeshRearLeft, &wheels.wheelMeshRearRight}) {
                Node& mesh = body.AddChild("wheel");
                const bool front = wheel == &wheels.wheelMeshFrontLeft || wheel == &wheels.wheelMeshFrontRight;
                const bool left = wheel == &wheels.wheelMeshFrontLeft || wheel == &wheels.wheelMeshRearLeft;
                mesh.SetLocalPosition({left ? -0.8f : 0.8f, 0.4f, front ? 1.3f : -1.3f});
                *wheel = mesh;
            }
            auto& look = body.Add<VehicleAppearanceView>();
            look.wheelsVehicleView = &wheels;
            car.Add<PhysicsVehicle>(PhysicsVehicle::Settings{});
            car.Add<RefinedWaypointsVehicleAi>();
            return car.Add<LightCarView>(std::vector<VehicleAppearanceView*>{&look});
        },
        CityLiveSimulationController::PoolSize);
    CitizensFactory citizens(
        [&]() -> CitizenView& {
            Node& person = pool.AddChild("citizen");
            person.Add<HumanAi>();
            return person.Add<CitizenView>(std::vector<CitizenAppearance*>{});
        },
        CityLiveSimulationController::PoolSize);
    // Declared last, so it is destroyed before the factories and the engine it works with.
    CityLiveSimulationController life(city, cars, citizens);
    // Each call is only a try, so the counters below report how many cars and citizens are there
    // after the run, not the 50 asked for.
    for (int i = 0; i < 50; ++i) {
        life.TryToSpawnLightCar();
        life.TryToSpawnCitizen();
    }
    for (auto _ : state) engine.Step();
    state.counters["cars"] = static_cast<double>(life.LightCarCount());
    state.counters["citizens"] = static_cast<double>(life.CitizenCount());
}
BENCHMARK(BM_StepOfAFullCity)->Unit(benchmark::kMillisecond);
