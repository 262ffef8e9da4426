#pragma once

#include <vector>

#include "engine/reactive/subscription.h"
#include "engine/scene/handle.h"
#include "factory/city/citizen_view.h"
#include "factory/city/city_vehicle_view.h"
#include "factory/city/view_factory.h"

class CityCoordinatorView;

using LightCarsFactory = ViewFactory<LightCarView, CityVehicleViewInfo>;
using CitizensFactory = ViewFactory<CitizenView, CitizenViewInfo>;

/// Keeps the city alive: light cars drive between the coordinator's car paths and citizens walk between its
/// targets. It starts ten of each, tries one more car every 4 s and one more citizen every 5 s up to 50 of each,
/// and replaces each one that arrives at once.
class CityLiveSimulationController {
public:
    static constexpr int StartLightCarsAmount = 10;
    static constexpr int StartCitizensAmount = 10;
    static constexpr int MaxLightCarsAmount = 50;
    static constexpr int MaxCitizensAmount = 50;
    static constexpr double LightCarPeriod = 4;  // seconds of game time
    static constexpr double CitizenPeriod = 5;
    static constexpr double PathReservation = 15;  // seconds before another car may start on a car's path
    /// The pools' sizes, so that the city makes no objects while it runs.
    static constexpr int PoolSize = 50;

    CityLiveSimulationController(CityCoordinatorView& coordinator, LightCarsFactory& lightCars,
                                 CitizensFactory& citizens);

    void Initialize();
    void TryToSpawnLightCar();
    void TryToSpawnCitizen();

    std::size_t LightCarCount() const { return _vehicles.size(); }
    std::size_t CitizenCount() const { return _citizens.size(); }

private:
    Handle<CityCoordinatorView> _coordinator;
    LightCarsFactory& _lightCarsFactory;
    CitizensFactory& _citizensFactory;
    std::vector<LightCarView*> _vehicles;
    std::vector<CitizenView*> _citizens;
    Subscriptions _timers;
};
