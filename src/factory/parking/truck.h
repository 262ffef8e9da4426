#pragma once

#include <string>
#include <vector>

#include "core/big_amount.h"
#include "core/ids/milestones.h"
#include "data/balances/contract_balances.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"
#include "factory/camera/camera_focus_target.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/common/clickable.h"
#include "factory/common/vehicle.h"
#include "factory/storage/storage_view.h"

/// One model of a truck, for one visual milestone. A model with a driver drives on the city's roads; one
/// without (the plane-delivery trucks) glides from point to point in 4 s.
class MilestoneTruckView : public ClickableBehaviour {
public:
    static constexpr double GlideSeconds = 4;

    MilestoneTruckView(VisualMilestone milestone, IVehicle* driver) : visualMilestone(milestone), _driver(driver) {}

    const VisualMilestone visualMilestone;
    /// The look the truck wears: contract colours and icon, the capacity label and bars.
    glm::vec4 mainColor{1};
    glm::vec4 secondaryColor{1};
    std::string icon;
    std::string capacityText;
    float fill = 0;
    /// The fill of each of the look's bars, filled in order; empty for a look without bars.
    std::vector<float> bars;
    /// Shown while anything is loaded.
    bool nonEmptyVisible = false;
    bool uiVisible = true;
    int upgradeParticlePlays = 0;
    int levelUpParticlePlays = 0;
    int contractSignPlays = 0;
    int capacityFlashes = 0;

    bool IsPlaneTruck() const { return _driver == nullptr; }
    /// Shows or hides the model's parts; its driver keeps driving while it is hidden.
    void SetIsVisible(bool visible);
    void GoTo(Waypoint& point, std::function<void()> arrived);
    void PlaceAt(Waypoint& point);
    void Stop();
    void SetSpeedMultiplier(double multiplier);
    void SetCapacityProgress(const BigAmount& collected, const BigAmount& capacity);
    const Subject<float>* DriverProgress() const { return _driver ? _driver->ProgressChanged() : nullptr; }

private:
    IVehicle* _driver;
    Tween _glide;
};

/// A truck of a truck place: the cargo that loaders put in, its look by milestone and contract, and its trip:
/// out to a city exit, back to the parking, and a last glide onto its idle point. The trip is only shown;
/// the delivery is paid as it leaves.
class FactoryTrucksPresenter : public Component, public ICameraFocusTarget {
public:
    FactoryTrucksPresenter(std::vector<MilestoneTruckView*> models, Node& targetCenter)
        : _models(std::move(models)), _targetCenter(targetCenter) {}

    Subject<bool> AddedResources;
    Subject<bool> TruckArrived;
    Subject<bool> TruckStartedParking;
    Subject<bool> TruckReturnedToParking;
    Subject<> Clicked;
    Subject<float> TripProgressChanged;

    void PutResources(const BigAmount& amount);
    void SetLevelCapacity(const BigAmount& capacity);
    void ApplyEffects(double speedMultiplier, double capacityMultiplier);
    void SetMilestone(VisualMilestone milestone, bool withAnimation);
    void ConfigureVisualByContract(const ContractBalance& balance);
    void Departure(Waypoint& leavePoint, Waypoint& returnStartPoint, Waypoint& parkingStartPoint,
                   Waypoint& parkingPoint);
    virtual void ReturnToParking(Waypoint& startParkingPoint, Waypoint& finishPoint);
    void Restore(Waypoint& idlePoint);
    /// Puts the truck on a waypoint of the road at once, as it reappears in town.
    void PlaceAt(Waypoint& point);
    void RestoreWithTween(Waypoint& idlePoint);
    /// Hides the truck while it keeps moving, as a return leg replayed at start-up does.
    void SetIsVisible(bool visible);
    bool IsVisible() const { return _visible; }
    void NotifyCantWork();

    bool IsFull() const { return _cargo >= _capacity; }
    double FullPercents() const { return (_cargo / _capacity).ToDouble(); }
    const BigAmount& CollectedResources() const { return _cargo; }
    const BigAmount& Capacity() const { return _capacity; }
    bool IsOnIdlePosition() const { return _isOnIdlePosition; }
    bool IsReturning() const { return _isReturning; }
    bool IsPlaneTruck() const { return _active && _active->IsPlaneTruck(); }
    MilestoneTruckView* ActiveTruck() const { return _active; }
    /// The contract look applied last; before any, the regular contract's.
    const ContractBalance* LastContractBalance() const { return _lastContract ? _lastContract : regularContract; }
    /// The regular contract's row, used by a return leg that starts before any contract look was applied.
    const ContractBalance* regularContract = nullptr;
    /// The box stack loaders fill; it swallows each box as it lands.
    StorageView* storage = nullptr;

    Node& TargetCenter() const override { return _targetCenter; }
    Node& AutoTargetPosition() const override { return _targetCenter; }
    float TargetZoom() const override { return 10; }
    bool Follow() const override { return true; }

protected:
    void OnAwake() override;

private:
    void RefreshCapacity();
    void SetRestored();
    void Drive(Waypoint& point, std::function<void()> arrived);

    std::vector<MilestoneTruckView*> _models;
    Node& _targetCenter;
    MilestoneTruckView* _active = nullptr;
    BigAmount _cargo;
    BigAmount _levelCapacity;
    BigAmount _capacity;
    double _capacityMultiplier = 1;
    double _speedMultiplier = 1;
    const ContractBalance* _lastContract = nullptr;
    bool _isOnIdlePosition = false;
    bool _visible = true;
    bool _isReturning = false;
    Tween _parking;
    Subscription _progress;
    Subscriptions _subscriptions;
};

class JetsFactory;
class CityCoordinatorView;

/// The third location's truck, which takes the planes out: its return launches a jet in its contract's colours.
class PlaneDeliveryTrucksPresenter : public FactoryTrucksPresenter {
public:
    using FactoryTrucksPresenter::FactoryTrucksPresenter;

    void Construct(JetsFactory& jets, CityCoordinatorView& city) {
        _jets = &jets;
        _city = &city;
    }
    void ReturnToParking(Waypoint& startParkingPoint, Waypoint& finishPoint) override;

private:
    JetsFactory* _jets = nullptr;
    CityCoordinatorView* _city = nullptr;
};
