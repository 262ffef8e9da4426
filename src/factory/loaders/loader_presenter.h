#pragma once

#include <variant>

#include "core/big_amount.h"
#include "economy/ports/factory_services.h"
#include "factory/loaders/loader_view.h"

class LoaderDataProxy;
class LevelsDataProxy;
class StorageItemsFactory;
class ConveyorPresenter;
class FactoryParkingPlacePresenter;

NAMED_ENUM(LoaderWorkState, int, Idle = 0, Collecting = 1, Unloading = 2);

/// Where a step of a loader's trip ended: at a conveyor, at a truck place, or nowhere in particular.
using LoaderStepPlace = std::variant<std::monostate, ConveyorId, TruckId>;

/// A loader: collects the conveyors' stored value up to its capacity and unloads it into the trucks. It
/// reserves the point where it works or waits, so that two loaders never work at one place.
class LoaderPresenter : public Component {
public:
    LoaderPresenter(LoaderId id, LoaderView& view) : Id(id), _view(view) {}

    const LoaderId Id;
    LoaderWorkState WorkState = LoaderWorkState::Idle;
    /// Raised when a step of the trip ends.
    Subject<LoaderPresenter*, LoaderStepPlace> WorkFinished;
    Subject<LoaderPresenter*> ClickedOn;

    void ProvideDependencies(CityCoordinatorView& city, InteractionPoint& idlePosition, ITutorialGate& tutorial,
                             StorageItemsFactory& storageItems, const LevelsDataProxy& levels);
    void Configure(LoaderDataProxy& proxy);
    void ApplyEffects(double speedMultiplier, double collectSpeedMultiplier, double capacityMultiplier);
    void SetMilestone(VisualMilestone milestone, bool withAnimation);

    void MoveToIdle();
    void CheckConveyor(ConveyorPresenter& conveyor);
    void CheckTruck(FactoryParkingPlacePresenter& place);

    bool IsPurchased() const;
    bool IsFull() const { return _collected >= _capacity; }
    bool IsEmpty() const { return _collected.ToDouble() <= 0; }
    BigAmount FreeSpace() const { return _capacity - _collected; }
    const BigAmount& CollectedResources() const { return _collected; }
    const BigAmount& Capacity() const { return _capacity; }
    LoaderView& View() const { return _view; }
    void SetInteractable(bool interactable) { _view.SetInteractable(interactable); }
    /// Ends the loader's work for good: its location's services, which its timers and moves report to, end.
    void Stop();

protected:
    void OnDestroy() override { ReleasePoint(); }

private:
    void MoveToConveyorQueuePoint(ConveyorPresenter& conveyor);
    void MoveToCollect(ConveyorPresenter& conveyor);
    void MoveToTruckQueuePoint(FactoryParkingPlacePresenter& place);
    void MoveToUnload(FactoryParkingPlacePresenter& place);
    void FinishWorkWithTruck(FactoryParkingPlacePresenter& place);
    void MoveToReservedPosition(InteractionPoint& point, std::function<void()> onReached);
    void MoveToUnreservedPosition(InteractionPoint& point, std::function<void()> onReached);
    void ReleasePoint();
    void SetCollected(const BigAmount& value);
    bool HasBoxes() const;
    void StartCollectBoxes(ConveyorPresenter& conveyor, double collectTime);
    void StartUnloadBoxes(FactoryParkingPlacePresenter& place, double unloadTime, bool wholeLoad);
    void RefreshCapacity();

    LoaderView& _view;
    LoaderDataProxy* _proxy = nullptr;
    ITutorialGate* _tutorial = nullptr;
    StorageItemsFactory* _storageItems = nullptr;
    const LevelsDataProxy* _levels = nullptr;
    InteractionPoint* _idlePosition = nullptr;
    Handle<InteractionPoint> _interactionPoint;  // the point held reserved now; a scene's end may take it first
    BigAmount _capacity;
    BigAmount _collected;
    double _capacityMultiplier = 1;
    double _collectSpeedMultiplier = 1;
    double _speedMultiplier = 1;
    double _collectSpeed = 0;  // seconds of one collect
    Subscription _waitTimer;
    Subscription _stepTimer;  // the end of a collect or unload
    Subscription _truckLeaverListener;
    Subscription _boxes;  // the boxes of the current collect or unload
    Subscriptions _subscriptions;
};
