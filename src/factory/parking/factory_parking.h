#pragma once

#include <vector>

#include "data/proxies/contract_view_info.h"
#include "economy/ports/factory_services.h"
#include "factory/effects/effects_controller.h"
#include "factory/parking/parking_place.h"

class TruckParkingsDataProxy;
class ContractsDataProxy;
class EffectsDataProxy;
class EconomyOperationsManager;
class CamerasDataProxy;

/// The parking building, whose look is the mean of its three places' milestones.
class FactoryParkingView : public Component, public IMilestoneDependable {
public:
    std::vector<ObjectId> MilestoneDependencies() const override {
        return {TruckId::Truck1, TruckId::Truck2, TruckId::Truck3};
    }
    void SetMilestone(VisualMilestone milestone, bool) override { shownMilestone = milestone; }
    VisualMilestone shownMilestone = VisualMilestone::Null;
};

/// The location's three truck places: sets them up, pays every departure, dresses each truck in its
/// contract's colours, tells the loaders which trucks can take cargo, and applies the truck effects.
class FactoryParkingPresenter : public IEffectsTarget {
public:
    struct Dependencies {
        TruckParkingsDataProxy& trucks;
        GameLevelId level;
        CityCoordinatorView& city;
        ITutorialGate& tutorial;
        const ContractsDataProxy& contracts;
        const GameBalances& balances;
        const EconomyOperationsManager& economy;
        IFlyingItems& flyingItems;
        const CamerasDataProxy& cameras;
        IGameActions& gameActions;
        EffectsDataProxy& effects;
        IScreenNavigation& navigation;
    };

    FactoryParkingPresenter(std::vector<FactoryParkingPlacePresenter*> places, Dependencies dependencies)
        : _places(std::move(places)),
          _d(dependencies),
          _placeServices{_d.city, _d.navigation, _d.tutorial, _d.balances} {}

    /// Configures the places, then lets each subscribe to its truck.
    void Initialize();
    void Dispose() { _subscriptions.Clear(); }

    bool HasAnyAvailableTruck() const;
    void NotifyCantWork();
    FactoryParkingPlacePresenter& GetTruckPlacePresenter(TruckId id) const;
    bool IsFitEffect(EffectType type) const override;
    void ApplyEffectsBonuses() override;
    const std::vector<FactoryParkingPlacePresenter*>& Places() const { return _places; }

private:
    void SetContractLook(FactoryParkingPlacePresenter& place, const ContractViewInfo& contract);
    void OnTruckLeft(FactoryParkingPlacePresenter& place, const LeftTruckInfo& info);

    std::vector<FactoryParkingPlacePresenter*> _places;
    Dependencies _d;
    ParkingPlaceServices _placeServices;
    Subscriptions _subscriptions;
};
