#pragma once

#include <string>
#include <vector>

#include "factory/common/interaction_point.h"
#include "factory/managers/manager_seat.h"
#include "factory/movement/legacy/truck_ai.h"
#include "factory/parking/truck.h"

// Components from before the truck places and manager seats of today. No scene of ours uses them and nothing
// creates them; they stay so that an older scene still builds.

/// The first manager seat: bought or not, with nothing to follow.
class ManagerPresenter : public Component {
public:
    explicit ManagerPresenter(ManagerView& view) : _view(view) {}

    ICameraFocusTarget& FocusTarget() const { return _view; }
    void ConfigureManager(bool isPurchased);
    bool IsPurchased() const { return _isPurchased; }

private:
    ManagerView& _view;
    bool _isPurchased = false;
};

/// The kinematic truck with trailers and its one look.
class TruckView : public TruckAi {
public:
    explicit TruckView(MilestoneTruckView& look) : _look(look) {}

    void SetCapacity(const BigAmount& collected, const BigAmount& capacity) {
        _look.SetCapacityProgress(collected, capacity);
    }
    void SetIsUIVisible(bool visible) { _look.uiVisible = visible; }
    void NotifyCantWork() { ++_look.capacityFlashes; }
    void SetIcon(const std::string& icon) { _look.icon = icon; }
    void SetTexture(glm::vec4 mainColor, glm::vec4 secondaryColor) {
        _look.mainColor = mainColor;
        _look.secondaryColor = secondaryColor;
    }

private:
    MilestoneTruckView& _look;
};

/// The kinematic truck that carried a plane on its back.
class PlaneTruckView : public TruckView {
public:
    PlaneTruckView(MilestoneTruckView& look, Node& planeTruck) : TruckView(look), _planeTruck(planeTruck) {}

    void SetPlaneTruckActive(bool active) { _planeTruck.SetActive(active); }

protected:
    void OnStart() override {
        TruckView::OnStart();
        _planeTruck.SetActive(false);
    }

private:
    Node& _planeTruck;
};

/// The first truck place, tappable from the start.
class TruckParkingView : public PurchasableBehaviour {
public:
    struct Points {
        InteractionPoint& unloadPoint;
        InteractionPoint& checkPoint;
        InteractionPoint& queuePoint;
        InteractionPoint& parkingPoint;
        InteractionPoint& idlePoint;
    };

    explicit TruckParkingView(Points points) : points(points) {}

    Points points;
    std::vector<MilestoneView*> milestoneViews;
    int unloadParticlePlays = 0;
};
