#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/subscription.h"
#include "engine/scene/pool.h"

class CityVehicleView;
class RefinedWaypointsVehicleAi;
class VehicleAppearanceView;
struct PathPair;

/// The spawn record of a city car: its drive, and who hears when it is over.
struct CityVehicleViewInfo {
    PathPair* path = nullptr;
    std::function<void(CityVehicleView&)> onDespawned;
};

/// A pooled car of the city that drives one path on its wheels, wearing one of its bodies, and goes back to
/// its pool at the end. The node carries the `PhysicsVehicle` and the `RefinedWaypointsVehicleAi`; each body
/// is a child with a `VehicleAppearanceView`.
class CityVehicleView : public Poolable {
public:
    explicit CityVehicleView(std::vector<VehicleAppearanceView*> appearances) : _appearances(std::move(appearances)) {}

    void Launch(const CityVehicleViewInfo& viewInfo);
    /// Back to the pool, then the despawn callback.
    void Dispose();

    VehicleAppearanceView* Appearance() const { return _shown; }
    RefinedWaypointsVehicleAi& Mover() const;

protected:
    void OnAwake() override;
    void OnDespawned() override;
    virtual void ConfigureView(const CityVehicleViewInfo& viewInfo) = 0;

private:
    std::vector<VehicleAppearanceView*> _appearances;
    VehicleAppearanceView* _shown = nullptr;
    std::function<void(CityVehicleView&)> _onReachedTarget;
    Subscription _dispose;
};

/// The city's light car: nothing beyond a city car.
class LightCarView final : public CityVehicleView {
public:
    using CityVehicleView::CityVehicleView;

protected:
    void ConfigureView(const CityVehicleViewInfo&) override {}
};
