/*
 * Checks the life of the city around the factory: finding focus targets by key, picking random
 * paths, keeping cars and citizens on the move, and filling parking spots. `City` lays out
 * straight streets and one pavement, and gives the simulation pools that build plain cars and
 * people. Tests then run the clock and compare counts with the timers. Street length, number of
 * paths and walking distance are chosen per test so that a single limit or timer decides the
 * result.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/physics_vehicle.h"
#include "factory/city/appearances.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/city/city_live_simulation_controller.h"
#include "factory/city/static_car_parking_view.h"
#include "factory/movement/human_ai.h"
#include "factory/movement/refined_waypoints_vehicle_ai.h"
#include "factory/movement/wheels_vehicle_view.h"
#include "movement_scene.h"

namespace {

/// A city whose car paths are straight streets `length` long, side by side, and whose citizens walk between
/// targets along one pavement.
struct City : MovementScene {
    // The members below are initialised before this body runs, so `coordinator` can already be
    // filled here. Streets lie 10 apart, each its own path from first to last waypoint, while all
    // the pavement's waypoints become targets for citizens.
    City(int carPaths, float length, std::vector<float> targetsAlongPavement) {
        for (int i = 0; i < carPaths; ++i) {
            auto street = Lane("street" + std::to_string(i), {{i * 10.0f, 0, 0}, {i * 10.0f, 0, length}});
            for (Waypoint* point : street) point->minSpeed = 8, point->maxSpeed = 20;
            coordinator.vehiclePaths.push_back({false, street.front(), street.back()});
        }
        std::vector<glm::vec3> pavement;
        for (float z : targetsAlongPavement) pavement.push_back({-5, 0, z});
        for (Waypoint* target : Lane("pavement", pavement)) coordinator.citizenTargets.push_back(target);
    }

    // Builds the parts from the inside out: wheels first, then the look that points at them, then
    // the vehicle and its driver. The `LightCarView` goes on last, when everything it works with
    // is already in place.
    LightCarView& MakeCar() {
        Node& car = vehicles.AddChild("car");
        Node& body = car.AddChild("body");
        auto& wheels = body.Add<WheelsVehicleView>();
        const auto wheel = [&](float x, float z) {
            Node& mesh = body.AddChild("wheel");
            mesh.SetLocalPosition({x, 0.4f, z});
            return Handle<Node>(mesh);
        };
        wheels.wheelMeshFrontLeft = wheel(-0.8f, 1.3f);
        wheels.wheelMeshFrontRight = wheel(0.8f, 1.3f);
        wheels.wheelMeshRearLeft = wheel(-0.8f, -1.3f);
        wheels.wheelMeshRearRight = wheel(0.8f, -1.3f);
        auto& look = body.Add<VehicleAppearanceView>();
        look.availableColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
        look.wheelsVehicleView = &wheels;
        car.Add<PhysicsVehicle>(PhysicsVehicle::Settings{});
        car.Add<RefinedWaypointsVehicleAi>();
        return car.Add<LightCarView>(std::vector<VehicleAppearanceView*>{&look});
    }

    // As with the car, the looks and the walker are on the node before the view that uses them.
    CitizenView& MakeCitizen() {
        Node& person = people.AddChild("citizen");
        std::vector<CitizenAppearance*> looks;
        for (auto type : {CitizenAppearanceType::FactoryWorker, CitizenAppearanceType::Other}) {
            looks.push_back(&person.AddChild("look").Add<CitizenAppearance>(type));
        }
        person.Add<HumanAi>();
        return person.Add<CitizenView>(looks);
    }

    CityCoordinatorView& coordinator = scene->AddChild("city").Add<CityCoordinatorView>();
    // `MakeCar` and `MakeCitizen` hang their nodes on these two, so both must stay declared above
    // the factories that call them.
    Node& vehicles = scene->AddChild("vehicles");
    Node& people = scene->AddChild("people");
    LightCarsFactory lightCars{[this]() -> LightCarView& { return MakeCar(); }, CityLiveSimulationController::PoolSize};
    CitizensFactory citizens{[this]() -> CitizenView& { return MakeCitizen(); },
                             CityLiveSimulationController::PoolSize};
    // Built from the three members above it, so it comes last and is destroyed before them.
    CityLiveSimulationController life{coordinator, lightCars, citizens};
};

}  // namespace

TEST(CityCoordinatorView, AKeyFindsTheLastTargetRegisteredUntilItsNodeGoes) {
    MovementScene scene;
    auto& city = scene.scene->AddChild("city").Add<CityCoordinatorView>();
    Node& first = scene.scene->AddChild("first");
    Node& second = scene.scene->AddChild("second");
    FocusTarget a(first);
    FocusTarget b(second);
    const FocusableObjectInfo conveyor{ConveyorId::Conveyor1, FocusableParameters::Null};
    const FocusableObjectInfo manager{ConveyorId::Conveyor1, FocusableParameters::IsManager};
    city.RegisterFocusObject(conveyor, a);
    // Registering the same key again replaces `a` with `b`. The manager key has the same id but
    // another second field, so it stays separate and keeps `a`.
    city.RegisterFocusObject(conveyor, b);
    city.RegisterFocusObject(manager, a);
    EXPECT_EQ(city.GetObjectPositionById(ConveyorId::Conveyor1), &b);
    EXPECT_EQ(city.GetObjectPosition(manager), &a);
    EXPECT_EQ(city.GetObjectPositionById(LoaderId::Loader1), nullptr) << "same number, other kind";
    EXPECT_EQ(city.GetObjectPosition(std::nullopt), nullptr);

    // `b` itself is still alive here. Its node going is enough to empty the key, and the lookup
    // does not fall back to `a`, which was registered earlier.
    second.Destroy();
    scene.engine.Step();
    EXPECT_EQ(city.GetObjectPositionById(ConveyorId::Conveyor1), nullptr);
}

TEST(CityCoordinatorView, RandomPicksRespectReservationsAndDistinctTargets) {
    City city(2, 50, {0, 10});
    // The city has no truck exits, so this pick finds nothing to choose from.
    EXPECT_EQ(city.coordinator.RandomTruckDeparturePoint(), nullptr);
    for (auto& path : city.coordinator.vehiclePaths) city.coordinator.ReservePath(path, 15);
    EXPECT_EQ(city.coordinator.RandomTransportPath(), nullptr);
    // Just past the 15 seconds reserved above, so both paths are free again.
    city.Run(15.1);
    EXPECT_NE(city.coordinator.RandomTransportPath(), nullptr);
    // With two targets, two independent draws would match half the time, so twenty walks in a row
    // would hardly ever pass by luck.
    for (int i = 0; i < 20; ++i) {
        auto walk = city.coordinator.GenerateRandomCitizenPathByTargets();
        ASSERT_TRUE(walk.has_value());
        EXPECT_NE(walk->start, walk->end);
    }
    // Two entries but one waypoint: no walk with different ends exists, and the call must return
    // empty instead of drawing forever.
    city.coordinator.citizenTargets = {city.coordinator.citizenTargets[0], city.coordinator.citizenTargets[0]};
    EXPECT_FALSE(city.coordinator.GenerateRandomCitizenPathByTargets().has_value());
}

TEST(CityLiveSimulationController, StartsTenOfEachThenACarEveryFourAndACitizenEveryFiveSeconds) {
    City city(40, 400, {0, 300});
    city.life.Initialize();
    EXPECT_EQ(city.life.LightCarCount(), 10u);
    EXPECT_EQ(city.life.CitizenCount(), 10u);
    // The extra 0.01 takes in the ticks at 20 s. Cars come at 4, 8, 12, 16 and 20 s, making 10 + 5
    // = 15; citizens at 5, 10, 15 and 20 s, making 10 + 4 = 14. With 40 streets, a shortage of
    // paths cannot hold a car back.
    city.Run(20.01);
    EXPECT_EQ(city.life.LightCarCount(), 15u);
    EXPECT_EQ(city.life.CitizenCount(), 14u);
    EXPECT_EQ(city.lightCars.GetPool().SpawnedCount(), 15u);
    EXPECT_EQ(city.lightCars.GetPool().Size(), 50u) << "nothing made while the city runs";
}

TEST(CityLiveSimulationController, AReservedPathTakesNoCarForFifteenSeconds) {
    City city(3, 400, {0, 300});
    city.life.Initialize();
    EXPECT_EQ(city.life.LightCarCount(), 3u) << "fewer paths than cars";
    // The ticks at 4, 8 and 12 s all find the three paths reserved. At 400 long and a top speed of
    // 20, no car can arrive in this time and change the count.
    city.Run(14.9);
    EXPECT_EQ(city.life.LightCarCount(), 3u);
    city.Run(1.2);  // the tick at 16 s finds a path freed at 15 s
    EXPECT_EQ(city.life.LightCarCount(), 4u);
}

TEST(CityLiveSimulationController, NeverMoreThanFiftyOfEach) {
    // `Initialize` is not called, so the 60 tries are the sole source of spawns. There is a path
    // for each try, which leaves the limit of 50 as the thing that stops the cars.
    City city(60, 400, {0, 300});
    for (int i = 0; i < 60; ++i) {
        city.life.TryToSpawnLightCar();
        city.life.TryToSpawnCitizen();
    }
    EXPECT_EQ(city.life.LightCarCount(), 50u);
    EXPECT_EQ(city.life.CitizenCount(), 50u);
    EXPECT_EQ(city.lightCars.GetPool().Size(), 50u);
    EXPECT_EQ(city.citizens.GetPool().Size(), 50u);
}

TEST(CityLiveSimulationController, WhoeverArrivesIsReplacedAtOnce) {
    // Walks of 8 m and drives of 30 m end within seconds; the timers add a car at 4 s and 8 s and no citizen.
    City city(30, 30, {0, 8});
    city.life.Initialize();
    // Four seconds at 60 steps each, ending before the first citizen timer at 5 s. Checking in
    // each frame shows that a replacement comes in the same frame as the arrival.
    for (int step = 0; step < 60 * 4; ++step) {
        city.engine.Step();
        ASSERT_EQ(city.life.CitizenCount(), 10u);
        ASSERT_EQ(city.citizens.GetPool().SpawnedCount(), 10u);
    }
    std::vector<CitizenView*> walking;
    city.people.GetAllInChildren(walking);
    for (CitizenView* citizen : walking) {
        // The pool's unused citizens are children of the same node, so they are skipped.
        if (!citizen->IsSpawned()) continue;
        EXPECT_TRUE(citizen->Walker().HasPath());
        // A citizen still on the first walk would have been moving for about 4 seconds.
        EXPECT_LT(citizen->Walker().MovingTime(), 2.0) << "on a walk begun since the first one ended";
    }
    city.Run(6);
    // Ten seconds have passed: 10 cars at the start, plus those at 4 s and 8 s. The 30 streets
    // leave spare paths for the cars that replace arrivals.
    EXPECT_EQ(city.life.LightCarCount(), 12u) << "each car that arrived took a free path at once";
    EXPECT_EQ(city.lightCars.GetPool().SpawnedCount(), 12u);
    std::vector<LightCarView*> cars;
    city.vehicles.GetAllInChildren(cars);
    for (LightCarView* car : cars) {
        if (!car->IsSpawned()) continue;
        // A car from the start would show about 10 seconds, and the one added at 4 s at most about
        // 6, so 8 separates the first ten from the rest.
        EXPECT_LT(car->Mover().MovingTime(), 8.0) << "none of the first ten is still driving";
    }
}

TEST(StaticCarParkingView, HalfTheSpotsHoldOneCarNoseInOrOut) {
    MovementScene street;
    int filled = 0;
    int reversed = 0;
    for (int i = 0; i < 200; ++i) {
        Node& spot = street.scene->AddChild("spot");
        std::vector<VehicleAppearanceView*> looks;
        for (int look = 0; look < 3; ++look) looks.push_back(&spot.AddChild("look").Add<VehicleAppearanceView>());
        spot.Add<StaticCarParkingView>(looks);
        // The view makes its choice as the engine steps. An empty spot switches its own node off,
        // which the next line uses to skip it.
        street.engine.Step();
        if (!spot.IsActiveSelf()) continue;
        ++filled;
        int shown = 0;
        for (VehicleAppearanceView* look : looks) {
            if (!look->GetNode().IsActiveSelf()) continue;
            ++shown;
            // Nothing above the look is turned, so a negative z means the car faces the other way.
            reversed += look->GetNode().Forward().z < 0 ? 1 : 0;
        }
        EXPECT_EQ(shown, 1);
    }
    // Half of 200 is 100, with a standard deviation of about 7, so 70 and 130 are over four
    // deviations away and chance alone will hardly fail the test. The limits for reversed cars
    // leave similar room.
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
    EXPECT_GT(reversed, filled / 4);
    EXPECT_LT(reversed, filled * 3 / 4);
}
