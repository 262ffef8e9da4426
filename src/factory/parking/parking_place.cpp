/*
 * Runs one truck place from locked through available to purchased, and then the cycle of loading,
 * departure and return. Configure must come first, since it stores the proxy and services that
 * later steps read; Initialize then listens to the truck. A tap or the manager's timer ends in
 * TrySendTruck, which checks cargo and loader, announces the departure and starts the trip. The
 * truck's own events drive the progress widget, the move back to the idle point and any upgrade
 * put off during the trip.
 */
#include "factory/parking/parking_place.h"

#include <cmath>

#include "data/proxies/truck_parkings_data_proxy.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "factory/loaders/loader_presenter.h"

void TruckReturnProgressView::SetProgress(float progress, bool isInstant) {
    float percent = progress * 100;
    if (isInstant) {
        // The running tweens are dropped first, or they would go on writing over the values set
        // here.
        _fillTween = {};
        _textTween = {};
        fill = progress;
        _shownPercent = percent;
        progressText = fmt::format("{:.0f}%", percent);
        return;
    }
    // A trip reports its progress every step: the running tweens start over rather than new ones being made.
    if (!_fillTween.Restart(fill, progress))
        _fillTween = Tween::Value<float>(fill, progress, animationDuration, [this](float value) { fill = value; });
    // Counting starts from the percentage shown now, not from the last target: with 40 on show, a
    // progress of 0.5 counts from 40 to 50.
    if (!_textTween.Restart(_shownPercent, percent)) {
        _textTween = Tween::Value<float>(_shownPercent, percent, animationDuration,
                                         [this](float value) {
                                             _shownPercent = value;
                                             progressText = fmt::format("{:.0f}%", value);
                                         },
                                         {.ease = Ease::Linear});
    }
}

void FactoryParkingPlacePresenter::Configure(TruckParkingDataProxy& proxy, const ParkingPlaceServices& services) {
    _proxy = &proxy;
    _services = &services;
    _manager.Configure(proxy, services.city, services.navigation, services.tutorial);
    _view.SetInteractable(false);
    if (!proxy.IsUnlocked()) {
        _view.SetPurchaseState(PurchaseState::Locked);
        _truck.SetMilestone(VisualMilestone::Null, false);
        // A locked place listens for two things at once. An unlock leads to EnterAvailable, which
        // replaces the purchase wait with a new one; a direct purchase skips that state.
        _unlock = proxy.Unlocked().Subscribe([this](const ObjectId&) { EnterAvailable(); });
        WaitForPurchase();
    } else if (proxy.Level().Value() <= 0) {
        EnterAvailable();
    } else {
        EnterPurchased(false);
    }
    _subscriptions += proxy.ResourcesCollectSpeed().Subscribe([this](double seconds) { _collectSpeed = seconds; });
    _subscriptions +=
        proxy.Capacity().Subscribe([this](const BigAmount& capacity) { _truck.SetLevelCapacity(capacity); });
}

void FactoryParkingPlacePresenter::EnterAvailable() {
    _view.SetPurchaseState(PurchaseState::Available);
    _truck.SetMilestone(VisualMilestone::Null, false);
    _view.SetInteractable(true);
    WaitForPurchase();
}

void FactoryParkingPlacePresenter::WaitForPurchase() {
    _wait = _proxy->Level().Subscribe([this](int level) {
        // Level 0 means not bought yet, so the wait goes on.
        if (level <= 0) return;
        EnterPurchased(true);
        _truck.SetMilestone(_proxy->GetVisualMilestone(), false);
    });
}

void FactoryParkingPlacePresenter::EnterPurchased(bool withAnimation) {
    // Both waits end here, so a later level change or unlock cannot enter a purchase state again.
    _wait = {};
    _unlock = {};
    _view.SetPurchaseState(PurchaseState::Purchased);
    _view.SetInteractable(false);
    _truck.SetMilestone(_proxy->GetVisualMilestone(), withAnimation);
    if (_proxy->GetIsTruckTimePassed()) {
        _truck.Restore(_view.points.idlePoint);
    } else {
        // It left moments before the restart: it finishes its way home unseen, and shows itself there.
        _truck.SetIsVisible(false);
        // A truck on the road drives its return leg from the town's return point, as after any trip.
        const auto* exit = _services->city.RandomTruckDeparturePoint();
        // Without a return point, or for a plane truck, the drive home starts from wherever the
        // truck stands.
        if (!_truck.IsPlaneTruck() && exit && exit->value) _truck.PlaceAt(*exit->value);
        _truck.ReturnToParking(_view.points.parkingStartPoint, _view.points.parkingPoint);
    }
    if (_proxy->HasManager()) {
        StartManager();
    } else {
        _subscriptions += _proxy->ManagerPurchased().Subscribe([this](const ObjectId&) { StartManager(); });
    }
}

void FactoryParkingPlacePresenter::Initialize() {
    _view.points.truckReturnProgress.SetIsActive(false);
    _subscriptions += _truckLeft.Subscribe([this](const LeftTruckInfo&) { ++_view.unloadFinishedParticlePlays; });
    _subscriptions += _truck.TruckArrived.Subscribe([this](bool) {
        _truckArrived.Publish(Id);
        if (_updateTruckWhenReturn) {
            // Cleared before the call, because SetMilestone sets it again if the truck is still
            // off its idle position.
            _updateTruckWhenReturn = false;
            SetMilestone(_proxy->GetVisualMilestone(), true);
        }
    });
    _subscriptions +=
        _truck.TruckStartedParking.Subscribe([this](bool) { _view.points.truckReturnProgress.SetIsActive(false); });
    // Reaching the parking point is not the end of the trip: the truck still has to move to the
    // idle point, where it can be loaded.
    _subscriptions += _truck.TruckReturnedToParking.Subscribe([this](bool) {
        _view.points.truckReturnProgress.SetIsActive(false);
        _truck.RestoreWithTween(_view.points.idlePoint);
    });
    _subscriptions += _truck.Clicked.Subscribe([this] {
        // Taps count only for a bought place without a manager; with one, sending is left to the
        // timer.
        if (_proxy && !_proxy->HasManager() && _proxy->Level().Value() > 0) TrySendTruck();
    });
    _subscriptions += _truck.TripProgressChanged.Subscribe(
        [this](float progress) { _view.points.truckReturnProgress.SetProgress(progress, false); });
}

void FactoryParkingPlacePresenter::StartManager() {
    // A second start would subscribe again and handle each load twice.
    if (_managed) return;
    _managed = true;
    _subscriptions += _truck.AddedResources.Subscribe([this](bool) { OnAddedResources(); });
    // A truck that already carries cargo when the manager starts is counted from that cargo.
    if (_truck.CollectedResources() > BigAmount()) OnAddedResources();
}

void FactoryParkingPlacePresenter::StopManagerTimer() {
    _managerTimer.Cancel();
}

// Every load starts the wait afresh, so the manager sends the truck only after a pause in loading.
// A full truck leaves after one second; a partly filled one gets a countdown that depends on how
// full it is.
void FactoryParkingPlacePresenter::OnAddedResources() {
    StopManagerTimer();
    _sendWhenLoaderLeaves = false;
    if (_truck.CollectedResources().IsZero()) return;
    if (_truck.IsFull()) {
        _managerTimer = Time::After(1, [this] {
            _managerTimer.Cancel();
            TrySendTruck();
        });
        return;
    }
    const auto& balances = _services->balances;
    // The fill is compared as a fraction: 50 of 100 gives 0.5 and already takes HalfFullTrackTime.
    _countdown = _truck.FullPercents() >= 0.5 ? balances.HalfFullTrackTime : balances.HalfEmptyTrackTime;
    _managerTimer = Time::Every(1, [this] {
        // If the truck has gone in the meantime, the countdown must not send it again.
        if (!_truck.IsOnIdlePosition()) {
            StopManagerTimer();
            return;
        }
        // One tick is one second, so a countdown of 5 sends the truck on the fifth tick, or sooner
        // if it is full by then.
        --_countdown;
        if (_truck.IsFull() || _countdown <= 0) {
            StopManagerTimer();
            TrySendTruck();
        }
    });
}

void FactoryParkingPlacePresenter::SetInteractingLoader(LoaderPresenter* loader) {
    _interactingLoader = loader;
    // A managed send that a working loader refused goes as soon as the loader has left.
    if (!loader && _sendWhenLoaderLeaves) {
        // Cleared before sending, so the pending send is used up even if TrySendTruck refuses.
        _sendWhenLoaderLeaves = false;
        TrySendTruck();
    }
}

void FactoryParkingPlacePresenter::TrySendTruck() {
    if (_truck.CollectedResources().ToDouble() <= 0) {
        Log::Warning("No resources to send {}", Id);
        return;
    }
    if (_interactingLoader) {
        // Only a managed place remembers the refused send; without a manager the tap is dropped
        // and has to be repeated.
        _sendWhenLoaderLeaves = _managed;
        return;
    }
    _sendWhenLoaderLeaves = false;
    StopManagerTimer();
    // The cargo is read and announced before Departure is called, so the payment covers the load
    // as it stood when the send was accepted.
    _truckLeft.Publish({Id, _truck.CollectedResources()});
    _proxy->SaveTruckLeaveTime();
    const auto* exit = _services->city.RandomTruckDeparturePoint();
    auto& points = _view.points;
    // A plane-delivery truck, or a city without exits, keeps to the parking.
    if (_truck.IsPlaneTruck() || !exit || !exit->key || !exit->value) {
        _truck.Departure(points.parkingPoint, points.parkingPoint, points.parkingPoint, points.idlePoint);
    } else {
        _truck.Departure(*exit->key, *exit->value, points.parkingStartPoint, points.parkingPoint);
    }
    // Set instantly and before the widget shows, so that it does not run backwards from the last
    // trip's value.
    points.truckReturnProgress.SetProgress(0, true);
    points.truckReturnProgress.SetIsActive(true);
}

bool FactoryParkingPlacePresenter::IsAvailableForInteraction() const {
    return !_truck.IsFull() && UnloadPoint().IsFree() && _truck.IsOnIdlePosition();
}

bool FactoryParkingPlacePresenter::CanQueue() const {
    // The loader at work must leave some space over, hence the strict comparison: with 10 free, a
    // loader carrying 9 allows a queue, but one carrying 10 does not.
    return _interactingLoader && _interactingLoader->CollectedResources() < FreeSpaceInTruck();
}

void FactoryParkingPlacePresenter::ApplyEffects(double speedMultiplier, double collectSpeedMultiplier,
                                                double capacityMultiplier) {
    _truck.ApplyEffects(speedMultiplier, capacityMultiplier);
    // Kept here rather than in the truck, because CollectingSpeed multiplies the seconds of an
    // unload by it: 4 seconds at 0.5 become 2.
    _collectSpeedMultiplier = collectSpeedMultiplier;
}

// Both arguments are ignored: the milestone is read from the proxy, so a late update shows the
// newest one. Before Configure there is no proxy and the call does nothing. Away from the idle
// position the change is only noted, and the TruckArrived handler applies it.
void FactoryParkingPlacePresenter::SetMilestone(VisualMilestone, bool) {
    if (!_proxy) return;
    if (!_truck.IsOnIdlePosition()) {
        _updateTruckWhenReturn = true;
        return;
    }
    _truck.SetMilestone(_proxy->GetVisualMilestone(), true);
    // The parking listens to this to put the contract's look back on the truck after its milestone
    // was set.
    _truckUpgraded.Publish(Id);
}
