#pragma once

#include <functional>
#include <string>

#include "core/big_amount.h"
#include "engine/reactive/subscription.h"
#include "factory/camera/camera_focus_target.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/common/clickable.h"
#include "factory/common/interaction_point.h"
#include "factory/common/vehicle.h"
#include "factory/milestones/milestones.h"
#include "factory/storage/storage_view.h"

/// One look of a forklift, with the stack its boxes ride on.
class LoaderMilestoneVisual : public MilestoneVisual {
public:
    StorageView* storageView = nullptr;
};

/// The loader as the player sees it: its vehicle, its look by milestone, the carried value as a label and a
/// bar ("MAX" when full), and the ring that fills during each collect and unload. It also decides when,
/// within a collect or unload, the value actually moves: a forklift at the end of the work time.
class LoaderView : public ClickableBehaviour, public ICameraFocusTarget {
public:
    LoaderView(IVehicle& vehicle, MilestoneView& milestones, Node& targetCenter, CircularProgressView& ring)
        : _vehicle(vehicle), _milestones(milestones), _targetCenter(targetCenter), _ring(ring) {}

    std::string capacityText;
    float capacityProgress = 0;
    int updateParticlePlays = 0;
    int levelUpParticlePlays = 0;
    int loadParticlePlays = 0;
    int unloadParticlePlays = 0;

    IVehicle& Vehicle() const { return _vehicle; }
    CircularProgressView& Ring() const { return _ring; }
    /// The box stack of the look shown now; none for the crane.
    StorageView* Storage() const;
    void SetCapacity(const BigAmount& collected, const BigAmount& capacity);
    void SetMilestone(VisualMilestone milestone, bool withAnimation);
    /// Runs `collectAction` once within `duration` seconds.
    virtual void PlayCollectAnimation(double duration, bool hasAnyItems, std::function<bool()> collectAction);
    virtual void PlayUnloadAnimation(double duration, std::function<bool()> unloadAction);
    virtual void StopAnyWork();

    Node& TargetCenter() const override { return _targetCenter; }
    Node& AutoTargetPosition() const override { return _targetCenter; }
    float TargetZoom() const override { return 12; }
    bool Follow() const override { return true; }

protected:
    IVehicle& _vehicle;
    MilestoneView& _milestones;
    Node& _targetCenter;
    CircularProgressView& _ring;
    Subscription _timer;  // the pending end of the current collect or unload
};

/// The third location's gantry crane: it slides without turning and moves the value partway through its
/// hook animation, at the fractions of the work time its look sets.
class GantryCraneLoaderView : public LoaderView {
public:
    using LoaderView::LoaderView;

    float boxMovePercents = 0.2f;
    float hookMovePercents = 0.2f;
    float collectDelayPercents = 0.2f;
    /// The product hanging from the hook.
    bool isPlaneActive = false;

    void PlayCollectAnimation(double duration, bool hasAnyItems, std::function<bool()> collectAction) override;
    void PlayUnloadAnimation(double duration, std::function<bool()> unloadAction) override;
    /// The crane's own animations finish by themselves.
    void StopAnyWork() override;

private:
    Subscription _craneTimer;
};
