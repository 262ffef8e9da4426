#pragma once

#include <functional>
#include <string>

#include "core/big_amount.h"
#include "engine/reactive/subscription.h"
#include "engine/tween/tween.h"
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
    virtual void SetMilestone(VisualMilestone milestone, bool withAnimation);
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

/// One look of the third location's gantry crane: its carriage (the trolley on the bridge), the hook that
/// hangs below the carriage, the markers they move between, and the product that hangs from the hook while
/// the crane carries cargo. The markers are the look's own nodes; the hook hangs where it hangs below the
/// carriage at rest, follows it along the bridge and moves only up and down by itself.
class GantryLoaderMilestoneVisual : public LoaderMilestoneVisual {
public:
    struct Parts {
        Node& carriage;
        Node& carriageStart;
        Node& carriageEnd;
        Node& hook;
        Node& hookStart;
        Node& hookEnd;
        Node& hookUnloadEnd;
        Node& planeObject;
    };
    explicit GantryLoaderMilestoneVisual(Parts parts) : _parts(parts) {}

    /// Fractions of the work time: the carriage's slide, each of the hook's moves, and the rest after an unload.
    float boxMovePercents = 0.2f;
    float hookMovePercents = 0.2f;
    float collectDelayPercents = 0.2f;

    bool IsPlaneActive() const { return _parts.planeObject.IsActiveSelf(); }
    void SetPlaneActive(bool active) { _parts.planeObject.SetActive(active); }
    /// Rest, slide the carriage over the storage, lower the hook and take the product (`collectAction` runs
    /// then), raise it and rest. A crane that carried nothing starts with the carriage at its start.
    void PlayCollectAnimation(double duration, bool carriedBefore, std::function<bool()> collectAction);
    /// Lower the hook over the truck and hand the cargo over (`unloadAction` runs then and says whether any is
    /// left), raise it, and bring the carriage home once the crane is empty.
    void PlayUnloadAnimation(double duration, std::function<bool()> unloadAction);

protected:
    void OnAwake() override;
    void LateUpdate(double seconds) override;

private:
    Tween MoveHook(const Node& from, const Node& to, double seconds);

    Parts _parts;
    float _hookHeight = 0;  // of the hook below the carriage, in the look's frame
    glm::vec3 _hookOffset{0};
    glm::vec3 _planeOffset{0};
    Tween _carriageMove;
    Tween _hookMove;
};

/// The third location's gantry crane: it slides without turning, and its active look's hook and carriage
/// decide when, partway through the work time, the value moves.
class GantryCraneLoaderView : public LoaderView {
public:
    using LoaderView::LoaderView;

    /// A carried product stays on the hook of the new look.
    void SetMilestone(VisualMilestone milestone, bool withAnimation) override;
    void PlayCollectAnimation(double duration, bool hasAnyItems, std::function<bool()> collectAction) override;
    void PlayUnloadAnimation(double duration, std::function<bool()> unloadAction) override;
    /// The crane's own animations finish by themselves.
    void StopAnyWork() override;
    /// The look shown now, or none.
    GantryLoaderMilestoneVisual* ActiveLook() const;
};
