#include "factory/loaders/loader_presenter.h"

#include "data/proxies/loaders_data_proxy.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "factory/conveyors/conveyor_presenter.h"
#include "factory/parking/parking_place.h"

void LoaderPresenter::ProvideDependencies(ICityCoordinator& city, InteractionPoint& idlePosition,
                                          ITutorialGate& tutorial) {
    _tutorial = &tutorial;
    _idlePosition = &idlePosition;
    city.RegisterFocusObject({Id, FocusableParameters::Null}, _view);
    _view.Vehicle().PlaceAt(idlePosition);
    _subscriptions += _view.Clicked.Subscribe([this] { ClickedOn.Publish(this); });
}

void LoaderPresenter::Configure(LoaderDataProxy& proxy) {
    _proxy = &proxy;
    _subscriptions += proxy.ResourcesCollectSpeed().Subscribe([this](double seconds) { _collectSpeed = seconds; });
    _subscriptions += proxy.Capacity().Subscribe([this](const BigAmount&) { RefreshCapacity(); });
}

void LoaderPresenter::RefreshCapacity() {
    _capacity = _proxy->Capacity().Value() * BigAmount(_capacityMultiplier);
    _view.SetCapacity(_collected, _capacity);
}

void LoaderPresenter::ApplyEffects(double speedMultiplier, double collectSpeedMultiplier, double capacityMultiplier) {
    // Kept for a loader not bought yet, which takes them when it is bought.
    _speedMultiplier = speedMultiplier;
    _collectSpeedMultiplier = collectSpeedMultiplier;
    _capacityMultiplier = capacityMultiplier;
    if (!IsPurchased()) return;
    _capacity = _proxy->Capacity().Value() * BigAmount(capacityMultiplier);
    _view.Vehicle().SetSpeedMultiplier(speedMultiplier);
}

bool LoaderPresenter::IsPurchased() const {
    return _proxy && _proxy->Level().Value() > 0;
}

void LoaderPresenter::SetCollected(const BigAmount& value) {
    _collected = value;
    _view.SetCapacity(_collected, _capacity);
}

void LoaderPresenter::SetMilestone(VisualMilestone milestone, bool withAnimation) {
    _view.SetMilestone(milestone, withAnimation);
    _view.SetCapacity(_collected, _capacity);
}

void LoaderPresenter::ReleasePoint() {
    if (!_interactionPoint) return;
    _interactionPoint->SetIsFree(true);
    _interactionPoint = nullptr;
}

void LoaderPresenter::MoveToReservedPosition(InteractionPoint& point, std::function<void()> onReached) {
    ReleasePoint();
    _interactionPoint = &point;
    point.SetIsFree(false);
    _view.Vehicle().GoTo(point, point.Rotation(), std::move(onReached));
}

void LoaderPresenter::MoveToUnreservedPosition(InteractionPoint& point, std::function<void()> onReached) {
    ReleasePoint();
    _view.Vehicle().GoTo(point, std::nullopt, std::move(onReached));
}

void LoaderPresenter::MoveToIdle() {
    WorkState = LoaderWorkState::Idle;
    MoveToReservedPosition(*_idlePosition, [] {});
}

void LoaderPresenter::CheckConveyor(ConveyorPresenter& conveyor) {
    WorkState = LoaderWorkState::Collecting;
    MoveToUnreservedPosition(conveyor.CheckPoint(), [this, &conveyor] {
        if (IsFull())
            WorkFinished.Publish(this, conveyor.Id);
        else if (conveyor.IsAvailableForInteraction())
            MoveToCollect(conveyor);
        else if (conveyor.CanQueue())
            MoveToConveyorQueuePoint(conveyor);
        else
            WorkFinished.Publish(this, conveyor.Id);
    });
}

void LoaderPresenter::MoveToConveyorQueuePoint(ConveyorPresenter& conveyor) {
    MoveToReservedPosition(conveyor.QueuePoint(), [this, &conveyor] {
        _waitTimer = Time::Every(0.2, [this, &conveyor] {
            if (!conveyor.IsAvailableForInteraction()) return;
            _waitTimer.Cancel();
            MoveToCollect(conveyor);
        });
    });
}

void LoaderPresenter::MoveToCollect(ConveyorPresenter& conveyor) {
    WorkState = LoaderWorkState::Collecting;
    conveyor.WorkingLoader = this;
    MoveToReservedPosition(conveyor.CollectPoint(), [this, &conveyor] {
        double collectTime = _collectSpeed * _collectSpeedMultiplier;
        // A capacity effect that ended on the way can leave less room than the load: never take below zero.
        BigAmount amount = BigAmount::Max(BigAmount::Min(conveyor.ValueOfStorage(), FreeSpace()), BigAmount());
        _view.PlayCollectAnimation(collectTime, _collected > BigAmount(), [this, &conveyor, amount] {
            if (amount > BigAmount() && conveyor.TryToConsumeResources(amount)) {
                SetCollected(_collected + amount);
                ++_view.loadParticlePlays;
            }
            return _collected >= BigAmount();
        });
        _stepTimer = Time::After(collectTime, [this, &conveyor] {
            if (conveyor.WorkingLoader == this) conveyor.WorkingLoader = nullptr;
            WorkFinished.Publish(this, conveyor.Id);
        });
    });
}

void LoaderPresenter::CheckTruck(FactoryParkingPlacePresenter& place) {
    WorkState = LoaderWorkState::Unloading;
    MoveToUnreservedPosition(place.CheckPoint(), [this, &place] {
        if (IsEmpty())
            WorkFinished.Publish(this, place.Id);
        else if (place.CanQueue())
            MoveToTruckQueuePoint(place);
        else if (place.IsAvailableForInteraction())
            MoveToUnload(place);
        else
            WorkFinished.Publish(this, place.Id);
    });
}

void LoaderPresenter::MoveToTruckQueuePoint(FactoryParkingPlacePresenter& place) {
    WorkState = LoaderWorkState::Unloading;
    MoveToReservedPosition(place.QueuePoint(), [this, &place] {
        _waitTimer = Time::Every(0.2, [this, &place] {
            if (place.IsAvailableForInteraction() && place.CanQueue()) return;
            _waitTimer.Cancel();
            if (place.IsAvailableForInteraction())
                MoveToUnload(place);
            else
                WorkFinished.Publish(this, place.Id);
        });
    });
}

void LoaderPresenter::MoveToUnload(FactoryParkingPlacePresenter& place) {
    WorkState = LoaderWorkState::Unloading;
    place.SetInteractingLoader(this);
    _truckLeaverListener =
        place.TruckLeft().Subscribe([this, &place](const LeftTruckInfo&) { FinishWorkWithTruck(place); });
    MoveToReservedPosition(place.UnloadPoint(), [this, &place] {
        double unloadTime = place.CollectingSpeed();
        // Never below zero, even when the truck's capacity shrank on the way.
        BigAmount amount = BigAmount::Max(BigAmount::Min(place.FreeSpaceInTruck(), _collected), BigAmount());
        _view.PlayUnloadAnimation(unloadTime, [this, &place, amount] {
            place.PutResources(amount);
            SetCollected(_collected - amount);
            ++_view.unloadParticlePlays;
            Log::Info("Loader {} unloaded {} resources. Remain resources: {}", Id, amount.ToText(),
                      _collected.ToText());
            return _collected > BigAmount();
        });
        _stepTimer = Time::After(unloadTime, [this, &place] { FinishWorkWithTruck(place); });
    });
}

void LoaderPresenter::FinishWorkWithTruck(FactoryParkingPlacePresenter& place) {
    _view.Vehicle().StopMovement(true);
    _view.StopAnyWork();
    _stepTimer.Cancel();
    _truckLeaverListener.Cancel();
    place.SetInteractingLoader(nullptr);
    if (_tutorial->IsAnyActiveTutorial()) _tutorial->TrackInteraction(TutorialAction::WorkFinished, Id);
    WorkFinished.Publish(this, place.Id);
}
