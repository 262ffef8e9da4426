/*
 * Moves and dresses a truck that has one model per visual milestone, with the presenter passing
 * each movement on to the active model. The model hands it to its driver or, without one, glides
 * there with a tween. A trip is a chain of legs: Departure drives out, empties the cargo at the
 * exit, places the truck at the start of the way back and calls ReturnToParking, whose two legs
 * end in TruckReturnedToParking. Restore or RestoreWithTween then makes the truck idle again. The
 * presenter, not the model, holds the pending leg, so a milestone change in mid-trip can hand it
 * to the new model.
 */
#include "factory/parking/truck.h"

#include <utility>

#include "factory/city/city_coordinator_view.h"
#include "factory/jets/jet_view.h"

void MilestoneTruckView::GoTo(Waypoint& point, std::function<void()> arrived) {
    if (_driver) {
        _driver->GoTo(point, std::nullopt, std::move(arrived));
        return;
    }
    // A glide takes GlideSeconds whatever the distance, and a new one replaces the one before.
    _glide = Tween::MoveWorld(GetNode(), point.Position(), GlideSeconds, {.onComplete = std::move(arrived)});
}

void MilestoneTruckView::PlaceAt(Waypoint& point) {
    if (_driver) {
        _driver->PlaceAt(point);
        return;
    }
    // The glide is dropped first, or it would go on moving the node away from the point.
    _glide = {};
    GetNode().SetWorldPosition(point.Position());
}

void MilestoneTruckView::Stop() {
    if (_driver) {
        _driver->StopMovement(true);
    } else {
        _glide = {};
    }
}

void MilestoneTruckView::SetSpeedMultiplier(double multiplier) {
    // Without a driver the multiplier has no effect: a glide keeps its fixed time.
    if (_driver) _driver->SetSpeedMultiplier(multiplier);
}

void MilestoneTruckView::SetIsVisible(bool visible) {
    // Switches the children, not the node itself, whose own active flag tells SetMilestone which
    // model is in use.
    for (const auto& part : GetNode().Children()) part->SetActive(visible);
}

void FactoryTrucksPresenter::SetIsVisible(bool visible) {
    _visible = visible;
    // Reaches the inactive models too, so a model that a later milestone brings in is already
    // shown or hidden like the rest.
    for (MilestoneTruckView* model : _models) model->SetIsVisible(visible);
}

void MilestoneTruckView::SetCapacityProgress(const BigAmount& collected, const BigAmount& capacity) {
    // Kept unclamped, so an overfull truck has a fill above 1 and reads "Max"; only the bars use
    // the clamped value.
    fill = static_cast<float>((collected / capacity).ToDouble());
    capacityText = fill >= 1 ? "Max" : collected.ToText();
    float clamped = std::clamp(fill, 0.0f, 1.0f);
    nonEmptyVisible = clamped > 0;
    // With 4 bars and 60 of 100 loaded, filled is 2.4 and the bars get 1, 1, 0.4 and 0.
    float filled = clamped * static_cast<float>(bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) bars[i] = std::clamp(filled - static_cast<float>(i), 0.0f, 1.0f);
}

void FactoryTrucksPresenter::OnAwake() {
    for (MilestoneTruckView* model : _models) {
        // All models start switched off; SetMilestone turns on the one that matches.
        model->GetNode().SetActive(false);
        _subscriptions += model->Clicked.Subscribe([this] {
            // Taps on a truck that is out on its trip are ignored.
            if (_isOnIdlePosition) Clicked.Publish();
        });
    }
}

void FactoryTrucksPresenter::PutResources(const BigAmount& amount) {
    // Nothing caps the cargo here, so it can pass the capacity; IsFull allows for that by testing
    // with >=.
    _cargo += amount;
    RefreshCapacity();
    AddedResources.Publish(true);
}

void FactoryTrucksPresenter::SetLevelCapacity(const BigAmount& capacity) {
    _levelCapacity = capacity;
    _capacity = _levelCapacity * BigAmount(_capacityMultiplier);
    RefreshCapacity();
}

void FactoryTrucksPresenter::ApplyEffects(double speedMultiplier, double capacityMultiplier) {
    _speedMultiplier = speedMultiplier;
    _capacityMultiplier = capacityMultiplier;
    // The stored value also serves models that become active later: SetMilestone passes it on to
    // them.
    if (_active) _active->SetSpeedMultiplier(speedMultiplier);
    // Starts again from the unmultiplied level capacity, so multipliers don't pile up: 100 at
    // multiplier 2 gives 200, and a later 3 gives 300, not 600.
    SetLevelCapacity(_levelCapacity);
}

void FactoryTrucksPresenter::RefreshCapacity() {
    if (_active) _active->SetCapacityProgress(_cargo, _capacity);
}

void FactoryTrucksPresenter::SetMilestone(VisualMilestone milestone, bool withAnimation) {
    // The active flag is tested as well, so a matching model whose node is switched off still goes
    // through the whole set-up.
    if (_active && _active->visualMilestone == milestone && _active->GetNode().IsActiveSelf()) return;
    MilestoneTruckView* previous = _active;
    glm::vec3 standing = previous ? previous->GetNode().WorldPosition() : glm::vec3(0);
    glm::quat facing = previous ? previous->GetNode().WorldRotation() : glm::quat(1, 0, 0, 0);
    for (MilestoneTruckView* model : _models) {
        bool match = model->visualMilestone == milestone;
        model->GetNode().SetActive(match);
        if (!match) continue;
        _active = model;
        if (withAnimation && model != previous) {
            ++model->upgradeParticlePlays;
            if (milestone > VisualMilestone::Milestone0) ++model->levelUpParticlePlays;
        }
    }
    if (_active) _active->SetSpeedMultiplier(_speedMultiplier);
    if (_active != previous && previous && _active) {
        // The new model takes over where the old one stood (a driven one on the waypoint its driver last
        // passed, which its route starts from) and drives on with the trip: the old one, hidden, would
        // never arrive, and the truck would never come home.
        previous->Stop();
        // A plane truck has no driver to put on a road, so it takes the old model's exact position
        // and rotation; so does a driven one when the old model has no current point.
        if (Waypoint* current = previous->CurrentPoint(); current && !_active->IsPlaneTruck()) {
            _active->PlaceAt(*current);
        } else {
            _active->GetNode().SetWorldPosition(standing);
            _active->GetNode().SetWorldRotation(facing);
        }
        _active->uiVisible = previous->uiVisible;
        // The old subscription listens to the previous model's driver, so it is replaced by one on
        // the new driver. An idle truck has no trip to report.
        if (!_isOnIdlePosition) FollowTripProgress();
        // Sends the new model to the same leg end with the same callback; does nothing when no leg
        // is pending.
        DriveLeg();
    }
    RefreshCapacity();
    // Colours and icon are stored per model, so the new one needs the last contract look applied
    // again.
    if (_lastContract) ConfigureVisualByContract(*_lastContract);
}

void FactoryTrucksPresenter::ConfigureVisualByContract(const ContractBalance& balance) {
    // Only the pointer is kept, so the balance row must outlive the presenter. It is stored even
    // with no active model, and SetMilestone applies it once there is one.
    _lastContract = &balance;
    if (!_active) return;
    bool regular = balance.Id == ContractId::Default;
    if (!regular) ++_active->contractSignPlays;
    _active->mainColor = balance.MainColor;
    _active->secondaryColor = balance.SecondaryColor;
    _active->icon = regular ? "" : balance.Icon;
}

void FactoryTrucksPresenter::Drive(Waypoint& point, std::function<void()> arrived) {
    // A new leg replaces a pending one, whose callback is then never called.
    _legEnd = &point;
    _legArrived = std::move(arrived);
    DriveLeg();
}

void FactoryTrucksPresenter::DriveLeg() {
    if (!_active || !_legEnd) return;
    _active->GoTo(*_legEnd, [this] {
        // Cleared before the callback runs, since the callback may call Drive; clearing it
        // afterwards would wipe the next leg's end.
        _legEnd = nullptr;
        // Taken out first: the callback starts the next leg.
        if (auto arrived = std::exchange(_legArrived, {})) arrived();
    });
}

// Forgets the leg without calling its callback. The model itself isn't stopped here; callers stop
// or place it themselves.
void FactoryTrucksPresenter::DropLeg() {
    _legEnd = nullptr;
    _legArrived = {};
}

void FactoryTrucksPresenter::FollowTripProgress() {
    _progress.Cancel();
    if (_active && _active->DriverProgress()) {
        // Each way fills half of the trip: a driver progress of 0.5 is published as 0.25 on the
        // way out and as 0.75 on the way back. The flag is read at every report, so one
        // subscription serves both ways. A model without a driver publishes nothing.
        _progress = _active->DriverProgress()->Subscribe(
            [this](float progress) { TripProgressChanged.Publish(progress * 0.5f + (_isReturning ? 0.5f : 0)); });
    }
}

void FactoryTrucksPresenter::Departure(Waypoint& leavePoint, Waypoint& returnStartPoint, Waypoint& parkingStartPoint,
                                       Waypoint& parkingPoint) {
    _isOnIdlePosition = false;
    if (_active) _active->uiVisible = false;
    FollowTripProgress();
    // The waypoints are captured by reference and must live until the trip is over.
    Drive(leavePoint, [this, &returnStartPoint, &parkingStartPoint, &parkingPoint] {
        // The cargo stays on show until the exit is reached and is emptied only there.
        _cargo = BigAmount();
        RefreshCapacity();
        // PlaceAt drops the pending leg. That can't destroy the callback running here, because
        // DriveLeg has already moved it out of the member.
        PlaceAt(returnStartPoint);
        // A virtual call: for a plane delivery truck it also launches the jet.
        ReturnToParking(parkingStartPoint, parkingPoint);
    });
}

void FactoryTrucksPresenter::ReturnToParking(Waypoint& startParkingPoint, Waypoint& finishPoint) {
    // Set here and not in Departure, so a return started on its own also counts as returning.
    _isReturning = true;
    Drive(startParkingPoint, [this, &finishPoint] {
        TruckStartedParking.Publish(true);
        Drive(finishPoint, [this] { TruckReturnedToParking.Publish(true); });
    });
}

void FactoryTrucksPresenter::Restore(Waypoint& idlePoint) {
    if (_active) {
        _active->PlaceAt(idlePoint);
        // Set after the placing, so the idle point's rotation is the one that stays.
        _active->GetNode().SetWorldRotation(idlePoint.Rotation());
    }
    SetRestored();
}

void FactoryTrucksPresenter::PlaceAt(Waypoint& point) {
    DropLeg();
    if (_active) _active->PlaceAt(point);
}

void FactoryTrucksPresenter::RestoreWithTween(Waypoint& idlePoint) {
    DropLeg();
    if (!_active) return;
    // Stops the driver or the glide, which would otherwise move the same node as the tween below.
    _active->Stop();
    Node& model = _active->GetNode();
    Waypoint* idle = &idlePoint;
    auto sequence = Tween::Sequence();
    sequence.Append(Tween::MoveWorld(model, idlePoint.Position(), 2));
    // The tween turns the model in its parent's frame; the idle point's rotation is the world's.
    const glm::quat parent = model.Parent() ? model.Parent()->WorldRotation() : glm::quat(1, 0, 0, 0);
    sequence.Join(Tween::Rotate(model, glm::inverse(parent) * idlePoint.Rotation(), 2));
    // Once the 2 s move and turn are done, Restore puts the truck exactly on the point and
    // announces the arrival.
    sequence.AppendCallback([this, idle] { Restore(*idle); });
    _parking = std::move(sequence);
}

void FactoryTrucksPresenter::SetRestored() {
    _progress.Cancel();
    DropLeg();
    _isOnIdlePosition = true;
    _isReturning = false;
    if (_active) {
        _active->Stop();
        _active->uiVisible = true;
    }
    // Also brings back a truck that was hidden during its return.
    SetIsVisible(true);
    // Published last, so listeners find the truck idle, visible and with no leg pending.
    TruckArrived.Publish(true);
}

void FactoryTrucksPresenter::NotifyCantWork() {
    if (_active) ++_active->capacityFlashes;
}

void PlaneDeliveryTrucksPresenter::ReturnToParking(Waypoint& startParkingPoint, Waypoint& finishPoint) {
    FactoryTrucksPresenter::ReturnToParking(startParkingPoint, finishPoint);
    // Without Construct the truck still returns, but no jet is launched.
    if (!_jets || !_city) return;
    // A return replayed at start-up has no contract look yet: the jet then wears the regular colours.
    const ContractBalance* contract = LastContractBalance();
    _jets->Create({
        .startWaypoint = &startParkingPoint,
        .targetWaypoint = _city->planeExitPoint,
        .mainColor = contract ? contract->MainColor : glm::vec4(1),
        .secondColor = contract ? contract->SecondaryColor : glm::vec4(1),
    });
}
