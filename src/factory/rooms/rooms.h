#pragma once

#include <vector>

#include "economy/ports/factory_services.h"
#include "factory/camera/camera_focus_target.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/common/clickable.h"
#include "factory/milestones/milestones.h"
#include "ui/framework/navigation/screen_navigation.h"

class RoomDataProxy;
class RoomsDataProxy;
class LevelsDataProxy;
class TruckParkingsDataProxy;
class EnergyDataProxy;
class EffectsDataProxy;
class CamerasDataProxy;

/// A room of the factory building: its purchase state, buy buttons, props by milestone and room effects.
class RoomView : public PurchasableBehaviour, public ICameraFocusTarget {
public:
    std::vector<Handle<Node>> buyButtons;
    float buyButtonScale = 1;
    std::vector<MilestoneView*> milestoneViews;
    Node* targetCenter = nullptr;
    Node* pointerPosition = nullptr;
    float targetZoom = 10;
    bool roomEffectsActive = false;

    void SetIsBuyButtonVisible(bool visible);
    bool IsBuyButtonVisible() const { return _buyButtonsVisible; }
    void SetMilestone(VisualMilestone milestone, bool withAnimation);
    void SetRoomEffectsActive(bool active) { roomEffectsActive = active; }
    virtual void IsNotEnoughEnergyParticleActive(bool) {}

    Node& TargetCenter() const override { return targetCenter ? *targetCenter : GetNode(); }
    Node* PointerPosition() const override { return pointerPosition; }
    Node& AutoTargetPosition() const override { return pointerPosition ? *pointerPosition : TargetCenter(); }
    float TargetZoom() const override { return targetZoom; }
    bool Follow() const override { return false; }

protected:
    void OnAwake() override;

private:
    bool _buyButtonsVisible = true;
};

/// The power room, which warns while the location has run out of energy.
class PowerRoomView : public RoomView {
public:
    bool noEnergyParticlesPlaying = false;
    void IsNotEnoughEnergyParticleActive(bool isNoEnergy) override { noEnergyParticlesPlaying = isNoEnergy; }
};

/// A room: tapping it opens its popup. Its look follows the milestones of the objects it names.
class RoomPresenter : public Component, public IMilestoneDependable {
public:
    RoomPresenter(RoomId id, RoomView& view, std::vector<ObjectId> milestoneDependIds = {})
        : Id(id), _view(view), _milestoneDependIds(std::move(milestoneDependIds)) {}

    const RoomId Id;

    void Configure(RoomDataProxy* proxy, std::function<void()> onRoomClicked);
    void SetIsShowBuyButton(bool show) { _view.SetIsBuyButtonVisible(show); }
    void IsNotEnoughEnergyParticleActive(bool isNoEnergy) { _view.IsNotEnoughEnergyParticleActive(isNoEnergy); }
    RoomView& View() const { return _view; }

    std::vector<ObjectId> MilestoneDependencies() const override { return _milestoneDependIds; }
    void SetMilestone(VisualMilestone milestone, bool withAnimation) override {
        _view.SetMilestone(milestone, withAnimation);
    }

protected:
    RoomView& _view;

private:
    std::vector<ObjectId> _milestoneDependIds;
    Subscription _click;
    Subscription _level;
};

/// The bank room, whose effects run while the rewarded income boost does.
class BankRoomPresenter : public RoomPresenter {
public:
    static constexpr double AdsBoostValue = 1.5;
    using RoomPresenter::RoomPresenter;

    void Construct(const EffectsDataProxy& effects);

private:
    Subscription _effectsWatch;
};

/// The location's rooms: a tap focuses the camera on a room and opens its popup; during a tutorial only the
/// rooms of its step react, and the camera stays.
class RoomsController {
public:
    struct Dependencies {
        RoomsDataProxy& rooms;
        CityCoordinatorView& city;
        ITutorialGate& tutorial;
        const LevelsDataProxy& levels;
        const TruckParkingsDataProxy& trucks;
        IScreenNavigation& navigation;
        CamerasDataProxy& cameras;
        const EnergyDataProxy& energy;
    };

    RoomsController(std::vector<RoomPresenter*> rooms, Dependencies dependencies)
        : _rooms(std::move(rooms)), _d(dependencies) {}

    void Initialize();
    void Dispose() { _subscriptions.Clear(); }
    void OnRoomClicked(RoomId id, bool removeFocusIfSame, bool clearQueue);
    void CheckBuyButtonVisibilityForSelectedRoom(std::optional<RoomId> room);

private:
    RoomPresenter& GetRoom(RoomId id) const;

    std::vector<RoomPresenter*> _rooms;
    Dependencies _d;
    Subscriptions _subscriptions;
};
