/*
 * Spawns cars and citizens up to a cap, from a first batch, two repeating timers and each arrival.
 * The lists hold those on their way and give the counts that the caps are tested against.
 */
#include "factory/city/city_live_simulation_controller.h"

#include <algorithm>

#include "engine/time/time.h"
#include "factory/city/city_coordinator_view.h"

CityLiveSimulationController::CityLiveSimulationController(CityCoordinatorView& coordinator,
                                                           LightCarsFactory& lightCars, CitizensFactory& citizens)
    : _coordinator(coordinator), _lightCarsFactory(lightCars), _citizensFactory(citizens) {}

void CityLiveSimulationController::Initialize() {
    // A try may fail: with six free paths only six cars start, since each reserves its path.
    for (int i = 0; i < StartLightCarsAmount; ++i) TryToSpawnLightCar();
    for (int i = 0; i < StartCitizensAmount; ++i) TryToSpawnCitizen();
    _timers += Time::Every(
        LightCarPeriod, [this] { TryToSpawnLightCar(); }, LightCarPeriod);
    _timers += Time::Every(
        CitizenPeriod, [this] { TryToSpawnCitizen(); }, CitizenPeriod);
}

void CityLiveSimulationController::TryToSpawnLightCar() {
    CityCoordinatorView* coordinator = _coordinator.Get();
    if (!coordinator || _vehicles.size() >= MaxLightCarsAmount) return;
    PathPair* path = coordinator->RandomTransportPath();
    if (!path) return;
    // With a single path, a car started at 0 s blocks the tries at 4, 8 and 12 s.
    coordinator->ReservePath(*path, PathReservation);
    LightCarView& car = _lightCarsFactory.Create({
        .path = path,
        .onDespawned =
            [this](CityVehicleView& arrived) {
                std::erase(_vehicles, &arrived);
                TryToSpawnLightCar();
            },
    });
    _vehicles.push_back(&car);
}

void CityLiveSimulationController::TryToSpawnCitizen() {
    CityCoordinatorView* coordinator = _coordinator.Get();
    if (!coordinator || _citizens.size() >= MaxCitizensAmount) return;
    auto walk = coordinator->GenerateRandomCitizenPathByTargets();
    if (!walk) return;
    CitizenView& citizen = _citizensFactory.Create({
        .path = *walk,
        .onDespawned =
            [this](CitizenView& arrived) {
                // Erased before the respawn: CitizenView::Dispose has already returned this view
                // to its pool, so the new citizen may be the same object, and at the cap a full
                // list would refuse it.
                std::erase(_citizens, &arrived);
                TryToSpawnCitizen();
            },
    });
    _citizens.push_back(&citizen);
}
