/*
 * Sends a pooled car down one path, wearing one body drawn at random, and returns it to the pool
 * after the drive. `Launch` dresses the car, places the driver at the path's start and gives it an
 * arrival handler; the handler books `Dispose` for the end of the frame, and `Dispose` tells
 * whoever ordered the drive.
 */
#include "factory/city/city_vehicle_view.h"

#include <stdexcept>
#include <utility>

#include "engine/physics/physics_vehicle.h"
#include "engine/random/random.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/city/appearances.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/movement/refined_waypoints_vehicle_ai.h"
#include "factory/movement/wheels_vehicle_view.h"

RefinedWaypointsVehicleAi& CityVehicleView::Mover() const {
    auto* mover = GetNode().Get<RefinedWaypointsVehicleAi>();
    if (!mover) throw std::logic_error("No RefinedWaypointsVehicleAi on " + GetNode().Path());
    return *mover;
}

void CityVehicleView::OnAwake() {
    for (VehicleAppearanceView* appearance : _appearances) appearance->GetNode().SetActive(false);
}

void CityVehicleView::Launch(const CityVehicleViewInfo& viewInfo) {
    _onReachedTarget = viewInfo.onDespawned;
    for (VehicleAppearanceView* appearance : _appearances) appearance->SetIsActive(false);
    _shown = nullptr;
    if (!_appearances.empty()) {
        // The upper bound is left out of the draw, so three bodies give index 0, 1 or 2.
        _shown = _appearances[Random::Shared().Range(0, static_cast<int>(_appearances.size()))];
        _shown->SetIsActive(true);
        if (auto* vehicle = GetNode().Get<PhysicsVehicle>(); vehicle && _shown->wheelsVehicleView) {
            _shown->wheelsVehicleView->ApplyTo(*vehicle);
        }
    }
    RefinedWaypointsVehicleAi& mover = Mover();
    mover.PlaceAt(viewInfo.path->start);
    mover.GoTo(*viewInfo.path->end, std::nullopt, [this] {
        // At the end of the step, so that the driver is done with its step and a drive that is over at once
        // does not replace itself inside this call.
        _dispose = Time::EndOfFrame([this] { Dispose(); });
    });
    // Runs last, so a subclass finds the body chosen and the drive already ordered.
    ConfigureView(viewInfo);
}

void CityVehicleView::Dispose() {
    // Copied out first, because `OnDespawned` clears the member.
    auto onReachedTarget = _onReachedTarget;
    ReturnToPool();
    if (onReachedTarget) onReachedTarget(*this);
}

void CityVehicleView::OnDespawned() {
    _onReachedTarget = nullptr;
    // A `Dispose` still waiting here would otherwise end the car's next drive.
    _dispose.Cancel();
}
