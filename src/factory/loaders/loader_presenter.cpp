/*
 * Runs one loader's trip as a chain of short steps: drive to a check point, reserve a work or
 * queue point, run a timed collect or unload, then publish WorkFinished so that the listener picks
 * the next step. Vehicle arrivals, polling timers and view callbacks carry control from one step
 * to the next, and the view decides when within the work time the value moves. The steps share the
 * reserved point, the carried amount and the capacity. ProvideDependencies and Configure both have
 * to run before the first move, because the steps use the pointers and values they set.
 */
#include "factory/loaders/loader_presenter.h"

#include "core/catalogues/audio_key.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/pending_services.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "factory/conveyors/conveyor_presenter.h"
#include "factory/parking/parking_place.h"

void LoaderPresenter::ProvideDependencies(CityCoordinatorView& city, InteractionPoint& idlePosition,
                                          ITutorialGate& tutorial, StorageItemsFactory& storageItems,
                                          const LevelsDataProxy& levels) {
    _tutorial = &tutorial;
    _storageItems = &storageItems;
    _levels = &levels;
    _idlePosition = &idlePosition;
    city.RegisterFocusObject(FocusableObjectInfo{Id, FocusableParameters::Null}, _view);
    _view.Vehicle().PlaceAt(idlePosition);
    _subscriptions += _view.Clicked.Subscribe([this] { ClickedOn.Publish(this); });
}

void LoaderPresenter::Configure(LoaderDataProxy& proxy) {
    _proxy = &proxy;
    _subscriptions += proxy.ResourcesCollectSpeed().Subscribe([this](double seconds) { _collectSpeed = seconds; });
    _subscriptions += proxy.Capacity().Subscribe([this](const BigAmount&) { RefreshCapacity(); });
}

void LoaderPresenter::RefreshCapacity() {
    // Starts from the proxy's base value each time, so repeated calls do not compound: a base of
    // 100 with a multiplier of 2 stays 200.
    _capacity = _proxy->Capacity().Value() * BigAmount(_capacityMultiplier);
    _view.SetCapacity(_collected, _capacity);
}

void LoaderPresenter::ApplyEffects(double speedMultiplier, double collectSpeedMultiplier, double capacityMultiplier) {
    // Kept for a loader not bought yet, which takes them when it is bought.
    _speedMultiplier = speedMultiplier;
    // Read when a collect begins, so a collect already running keeps its duration.
    _collectSpeedMultiplier = collectSpeedMultiplier;
    _capacityMultiplier = capacityMultiplier;
    // Also covers a loader not configured yet, whose proxy is still null.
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
    // Taken before the switch, because Storage() answers for the look that is active when it is
    // called.
    StorageView* before = _view.Storage();
    _view.SetMilestone(milestone, withAnimation);
    _view.SetCapacity(_collected, _capacity);
    StorageView* after = _view.Storage();
    if (!before) return;
    // The boxes ride over to the new look while there is cargo.
    if (_collected > BigAmount() && after) {
        before->TransferTo(*after);
    } else if (_collected <= BigAmount()) {
        before->Clear();
    }
}

bool LoaderPresenter::HasBoxes() const {
    return _levels->CurrentGameLevel() != GameLevelId::Level3;
}

// The boxes are only for show; the carried amount changes in the view's callback. A collect of 2
// seconds sends a box every 0.5 seconds, four in all, and the fifth tick merely ends the timer.
void LoaderPresenter::StartCollectBoxes(ConveyorPresenter& conveyor, double collectTime) {
    // On the heap, so that the count outlives this call and copies of the callback share it.
    auto ticks = std::make_shared<int>(0);
    _boxes = Time::Every(collectTime * 0.25, [this, &conveyor, ticks] {
        if (++*ticks > 4) {
            _boxes.Cancel();
            return;
        }
        // Looked up at each tick, as a milestone can change the look during the collect. A look
        // without a stack skips that box, but the tick still counts.
        StorageView* storage = _view.Storage();
        if (!storage) return;
        Node& from = conveyor.TakeContainerPoint();
        auto& box = _storageItems->Spawn({from.WorldPosition(), from.WorldRotation(), from.LocalScale()});
        box.JumpTo(
            *storage, [] { PlayGameSound(AudioKey::BoxIn); }, 0.2);
    });
}

// When the whole load fits, the carried boxes themselves jump to the truck. When only part of it
// fits, four copies of the top box fly instead and the stack stays as it is, since cargo remains
// on the loader.
void LoaderPresenter::StartUnloadBoxes(FactoryParkingPlacePresenter& place, double unloadTime, bool wholeLoad) {
    StorageView* storage = _view.Storage();
    StorageView* truck = place.Storage();
    int boxes = storage ? storage->Count() : 0;
    // Returning on zero boxes also keeps the division below from dividing by zero.
    if (boxes == 0 || !truck) return;
    // The truck swallows each box as it lands.
    auto landed = [truck] {
        PlayGameSound(AudioKey::BoxOut);
        truck->Clear();
    };
    int count = wholeLoad ? boxes : 4;
    auto ticks = std::make_shared<int>(0);
    _boxes = Time::Every((unloadTime - 0.1) / boxes, [this, storage, truck, landed, wholeLoad, count, ticks] {
        // The last tick cancels the timer and still sends its box, unlike the collect, which needs
        // one extra tick to stop.
        if (++*ticks >= count) _boxes.Cancel();
        if (wholeLoad) {
            storage->TakeLastOrIgnore([&](StorageItemView& box) { box.JumpTo(*truck, landed, 0.4); });
            return;
        }
        storage->GetLastOrIgnore([&](StorageItemView& top) {
            Node& from = top.GetNode();
            auto& copy = _storageItems->Spawn({from.WorldPosition(), from.WorldRotation(), from.LocalScale()});
            copy.JumpTo(*truck, landed, 0.4);
        });
    });
}

// The timers' callbacks hold references to conveyors and truck places, so they must not fire once
// those are gone. The reserved point is not given back here but in OnDestroy.
void LoaderPresenter::Stop() {
    _waitTimer.Cancel();
    _stepTimer.Cancel();
    _truckLeaverListener.Cancel();
    _boxes.Cancel();
    _subscriptions.Clear();
    _view.Vehicle().StopMovement(false);
}

void LoaderPresenter::ReleasePoint() {
    // The handle yields null when the point was destroyed first; then there is nothing to free.
    if (auto* point = _interactionPoint.Get()) point->SetIsFree(true);
    _interactionPoint.Reset();
}

void LoaderPresenter::MoveToReservedPosition(InteractionPoint& point, std::function<void()> onReached) {
    // The old point is freed before the new one is taken, so a loader holds at most one. Asking
    // for the point it already holds also works: it is freed and taken again.
    ReleasePoint();
    _interactionPoint = point;
    // Taken at departure, not on arrival, so the point already counts as occupied while the loader
    // is on its way.
    point.SetIsFree(false);
    _view.Vehicle().GoTo(point, point.Rotation(), std::move(onReached));
}

void LoaderPresenter::MoveToUnreservedPosition(InteractionPoint& point, std::function<void()> onReached) {
    ReleasePoint();
    _view.Vehicle().GoTo(point, std::nullopt, std::move(onReached));
}

void LoaderPresenter::MoveToIdle() {
    // Set before the drive, so a loader can be sent out again while still heading for its idle
    // point.
    WorkState = LoaderWorkState::Idle;
    MoveToReservedPosition(*_idlePosition, [] {});
}

void LoaderPresenter::CheckConveyor(ConveyorPresenter& conveyor) {
    WorkState = LoaderWorkState::Collecting;
    // The conveyor is judged on arrival, since its state can change during the drive. A loader
    // with room collects at once, or else queues; otherwise the published id lets the listener
    // choose the next stop.
    MoveToUnreservedPosition(conveyor.CheckPoint(), [this, &conveyor] {
        if (!IsFull() && conveyor.IsAvailableForInteraction()) {
            MoveToCollect(conveyor);
        } else if (!IsFull() && conveyor.CanQueue()) {
            MoveToConveyorQueuePoint(conveyor);
        } else {
            WorkFinished.Publish(this, conveyor.Id);  // full, or nowhere to wait
        }
    });
}

void LoaderPresenter::MoveToConveyorQueuePoint(ConveyorPresenter& conveyor) {
    MoveToReservedPosition(conveyor.QueuePoint(), [this, &conveyor] {
        // The queue point stays reserved during the polling and is freed by the move to the
        // collect point.
        _waitTimer = Time::Every(0.2, [this, &conveyor] {
            if (!conveyor.IsAvailableForInteraction()) return;
            // Without this the next tick would start the same move again.
            _waitTimer.Cancel();
            MoveToCollect(conveyor);
        });
    });
}

void LoaderPresenter::MoveToCollect(ConveyorPresenter& conveyor) {
    WorkState = LoaderWorkState::Collecting;
    conveyor.WorkingLoader = this;
    MoveToReservedPosition(conveyor.CollectPoint(), [this, &conveyor] {
        // Both factors make up a duration: 4 seconds with a multiplier of 0.5 give a collect of 2
        // seconds.
        double collectTime = _collectSpeed * _collectSpeedMultiplier;
        // A capacity effect that ended on the way can leave less room than the load: never take below zero.
        BigAmount amount = BigAmount::Max(BigAmount::Min(conveyor.ValueOfStorage(), FreeSpace()), BigAmount());
        if (HasBoxes()) StartCollectBoxes(conveyor, collectTime);
        _view.PlayCollectAnimation(collectTime, _collected > BigAmount(), [this, &conveyor, amount] {
            // The amount was fixed on arrival but is consumed only now; if the conveyor refuses
            // it, the load stays as it was.
            if (amount > BigAmount() && conveyor.TryToConsumeResources(amount)) {
                SetCollected(_collected + amount);
                ++_view.loadParticlePlays;
            }
            return _collected >= BigAmount();
        });
        _stepTimer = Time::After(collectTime, [this, &conveyor] {
            // Another loader may have put itself here meanwhile, and its mark must stay.
            if (conveyor.WorkingLoader == this) conveyor.WorkingLoader = nullptr;
            WorkFinished.Publish(this, conveyor.Id);
        });
    });
}

void LoaderPresenter::CheckTruck(FactoryParkingPlacePresenter& place) {
    WorkState = LoaderWorkState::Unloading;
    MoveToUnreservedPosition(place.CheckPoint(), [this, &place] {
        if (!IsEmpty() && place.CanQueue()) {
            MoveToTruckQueuePoint(place);
        } else if (!IsEmpty() && place.IsAvailableForInteraction()) {
            MoveToUnload(place);
        } else {
            WorkFinished.Publish(this, place.Id);  // empty, or nowhere to go
        }
    });
}

void LoaderPresenter::MoveToTruckQueuePoint(FactoryParkingPlacePresenter& place) {
    WorkState = LoaderWorkState::Unloading;
    MoveToReservedPosition(place.QueuePoint(), [this, &place] {
        _waitTimer = Time::Every(0.2, [this, &place] {
            if (place.IsAvailableForInteraction() && place.CanQueue()) return;
            _waitTimer.Cancel();
            if (place.IsAvailableForInteraction()) {
                MoveToUnload(place);
            } else {
                WorkFinished.Publish(this, place.Id);
            }
        });
    });
}

void LoaderPresenter::MoveToUnload(FactoryParkingPlacePresenter& place) {
    WorkState = LoaderWorkState::Unloading;
    place.SetInteractingLoader(this);
    // A truck can leave during the drive or the unload; the step then ends early, by the same path
    // as a normal finish.
    _truckLeaverListener =
        place.TruckLeft().Subscribe([this, &place](const LeftTruckInfo&) { FinishWorkWithTruck(place); });
    MoveToReservedPosition(place.UnloadPoint(), [this, &place] {
        double unloadTime = place.CollectingSpeed();
        // Never below zero, even when the truck's capacity shrank on the way.
        BigAmount amount = BigAmount::Max(BigAmount::Min(place.FreeSpaceInTruck(), _collected), BigAmount());
        // Carrying 80 with 50 free in the truck gives an amount of 50 and a partial unload; with
        // 100 free the amount is 80 and the whole load goes.
        if (HasBoxes()) StartUnloadBoxes(place, unloadTime, !(amount < _collected));
        _view.PlayUnloadAnimation(unloadTime, [this, &place, amount] {
            // The same amount is added to the place and taken off the loader, so the two must
            // change together.
            place.PutResources(amount);
            SetCollected(_collected - amount);
            ++_view.unloadParticlePlays;
            if (_collected <= BigAmount() && _view.Storage()) _view.Storage()->Clear();
            Log::Info("Loader {} unloaded {} resources. Remain resources: {}", Id, amount.ToText(),
                      _collected.ToText());
            // Tells the view whether cargo is left; the crane uses it to keep or hide its product.
            return _collected > BigAmount();
        });
        _stepTimer = Time::After(unloadTime, [this, &place] { FinishWorkWithTruck(place); });
    });
}

// Reached from the step timer or from the truck leaving. Both are cancelled here, so that the
// other one cannot finish the step a second time.
void LoaderPresenter::FinishWorkWithTruck(FactoryParkingPlacePresenter& place) {
    _view.Vehicle().StopMovement(true);
    _view.StopAnyWork();
    _stepTimer.Cancel();
    _truckLeaverListener.Cancel();
    place.SetInteractingLoader(nullptr);
    if (_tutorial->IsAnyActiveTutorial()) _tutorial->TrackInteraction(TutorialAction::WorkFinished, Id);
    // Published last, because the listener may start the next step within this call, and the
    // clean-up above would then cancel that step's work.
    WorkFinished.Publish(this, place.Id);
}
