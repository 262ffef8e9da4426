#pragma once

#include "data/balances/game_balances.h"
#include "data/proxies/contract_view_info.h"
#include "economy/ports/factory_services.h"
#include "factory/common/clickable.h"
#include "factory/common/interaction_point.h"
#include "factory/managers/manager_seat.h"
#include "factory/milestones/milestones.h"
#include "factory/parking/truck.h"
#include "ui/framework/navigation/screen_navigation.h"

class TruckParkingDataProxy;
class LoaderPresenter;

/// The record sent when a truck leaves.
struct LeftTruckInfo {
    TruckId truckId = TruckId::Truck1;
    BigAmount collectedResources;  // the cargo at departure
};

/// The trip widget over a truck place: a fill and a percentage.
class TruckReturnProgressView : public Component {
public:
    double animationDuration = 1;
    float fill = 0;
    std::string progressText;

    void SetIsActive(bool active) { GetNode().SetActive(active); }
    void SetProgress(float progress, bool isInstant);

private:
    float _shownPercent = 0;
    Tween _fillTween;
    Tween _textTween;
};

/// The ground of a truck place: its points and what shows while it can be bought.
class FactoryParkingPlaceView : public ClickableBehaviour {
public:
    struct Points {
        InteractionPoint& unloadPoint;
        InteractionPoint& checkPoint;
        InteractionPoint& queuePoint;
        Waypoint& parkingPoint;
        Waypoint& parkingStartPoint;
        Waypoint& idlePoint;  // where the truck stands while it is loaded
        Node& availableStateContent;
        TruckReturnProgressView& truckReturnProgress;
    };

    explicit FactoryParkingPlaceView(Points points) : points(points) {}

    Points points;
    /// What else shows in each purchase state: the dock, the empty bay, the manager's seat.
    std::vector<ValueByKey<PurchaseState, Handle<Node>>> states;
    int unloadFinishedParticlePlays = 0;

    void SetPurchaseState(PurchaseState state) {
        ShowForState(states, state);
        points.availableStateContent.SetActive(state == PurchaseState::Available);
    }
};

/// The services a truck place uses, handed over by the parking.
struct ParkingPlaceServices {
    CityCoordinatorView& city;
    IScreenNavigation& navigation;
    ITutorialGate& tutorial;
    const GameBalances& balances;
};

/// One truck place: its truck, manager seat and purchase state. The truck leaves on a tap or, with a manager,
/// when it is full or has waited long enough; it never leaves empty or while a loader unloads into it.
class FactoryParkingPlacePresenter : public Component, public IMilestoneDependable {
public:
    FactoryParkingPlacePresenter(TruckId id, FactoryParkingPlaceView& view, FactoryTrucksPresenter& truck,
                                 NewManagerPresenter& manager)
        : Id(id), _view(view), _truck(truck), _manager(manager) {}

    const TruckId Id;

    void Configure(TruckParkingDataProxy& proxy, const ParkingPlaceServices& services);
    /// Subscribes to its truck; run after `Configure`.
    void Initialize();
    void TrySendTruck();

    // For the loaders.
    InteractionPoint& CheckPoint() const { return _view.points.checkPoint; }
    InteractionPoint& QueuePoint() const { return _view.points.queuePoint; }
    InteractionPoint& UnloadPoint() const { return _view.points.unloadPoint; }
    bool IsAvailableForInteraction() const;
    bool CanQueue() const;
    BigAmount FreeSpaceInTruck() const { return _truck.Capacity() - _truck.CollectedResources(); }
    /// Seconds of one unload.
    double CollectingSpeed() const { return _collectSpeed * _collectSpeedMultiplier; }
    bool IsFull() const { return _truck.IsFull(); }
    bool IsTruckOnIdlePosition() const { return _truck.IsOnIdlePosition(); }
    void PutResources(const BigAmount& amount) { _truck.PutResources(amount); }
    StorageView* Storage() const { return _truck.storage; }
    void SetInteractingLoader(LoaderPresenter* loader);
    LoaderPresenter* InteractingLoader() const { return _interactingLoader; }
    void NotifyCantWork() { _truck.NotifyCantWork(); }
    void ApplyEffects(double speedMultiplier, double collectSpeedMultiplier, double capacityMultiplier);

    const Subject<TruckId>& TruckArrived() const { return _truckArrived; }
    const Subject<LeftTruckInfo>& TruckLeft() const { return _truckLeft; }
    const Subject<TruckId>& TruckUpgraded() const { return _truckUpgraded; }
    FactoryTrucksPresenter& Truck() const { return _truck; }
    FactoryParkingPlaceView& View() const { return _view; }

    std::vector<ObjectId> MilestoneDependencies() const override { return {Id}; }
    void SetMilestone(VisualMilestone milestone, bool withAnimation) override;

protected:
    void OnAwake() override { _manager.SetMilestoneDependency(MilestoneDependencies()); }

private:
    void EnterPurchased(bool withAnimation);
    void EnterAvailable();
    /// Waits for the level to rise above 0. A purchase also unlocks, so a locked place waits for it too.
    void WaitForPurchase();
    void StartManager();
    void OnAddedResources();
    void StopManagerTimer();

    FactoryParkingPlaceView& _view;
    FactoryTrucksPresenter& _truck;
    NewManagerPresenter& _manager;
    TruckParkingDataProxy* _proxy = nullptr;
    const ParkingPlaceServices* _services = nullptr;
    LoaderPresenter* _interactingLoader = nullptr;
    double _collectSpeed = 0;
    double _collectSpeedMultiplier = 1;
    int _countdown = 0;
    bool _managed = false;
    bool _sendWhenLoaderLeaves = false;  // a managed send waits for the loader at the truck
    bool _updateTruckWhenReturn = false;
    Subject<TruckId> _truckArrived;
    Subject<LeftTruckInfo> _truckLeft;
    Subject<TruckId> _truckUpgraded;
    Subscription _managerTimer;
    Subscription _wait;    // a one-shot wait for a purchase
    Subscription _unlock;  // a one-shot wait for an unlock
    Subscriptions _subscriptions;
};
