#pragma once

#include <vector>

#include "economy/ports/factory_services.h"
#include "engine/tween/tween.h"
#include "factory/camera/camera_focus_target.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/common/clickable.h"
#include "factory/milestones/milestones.h"
#include "ui/framework/navigation/screen_navigation.h"

class GameFlowObjectDataProxy;

/// The desk beside a production object: locked until the object is bought, then a bobbing sign that invites
/// the player to hire a manager, then the manager at work.
class ManagerView : public PurchasableBehaviour, public ICameraFocusTarget {
public:
    struct Parts {
        Node& pointer;    // the sign that bobs up and down
        Node& squareBox;  // the sign's box and plus, which pulse
        Node& squarePlus;
        MilestoneView& milestoneView;           // the manager's look by milestone
        MilestoneView& milestoneWorkplaceView;  // the desk's look by milestone
        float pointerSize = 1;                  // the sign's height
    };

    explicit ManagerView(Parts parts) : _parts(parts) {}

    float targetZoom = 6;
    /// Raised when the manager appears, for its particles.
    Subject<> ManAppeared;

    void SetPurchaseState(PurchaseState state) override;
    void SetMilestone(VisualMilestone milestone, bool withAnimation);
    bool IsCallToActionRunning() const { return _callToAction.IsActive(); }

    Node& TargetCenter() const override { return GetNode(); }
    Node& AutoTargetPosition() const override { return GetNode(); }
    float TargetZoom() const override { return targetZoom; }
    bool Follow() const override { return false; }

protected:
    void OnAwake() override;
    void OnDestroy() override { _callToAction = {}; }

private:
    void StartAnimatedCallToAction();

    Parts _parts;
    float _basePosition = 0;
    glm::vec3 _boxScale{1};
    glm::vec3 _plusScale{1};
    Tween _callToAction;
};

/// Drives a manager seat from its object's data: hiring is done in the manager popup, which a tap opens.
class NewManagerPresenter : public Component, public IMilestoneDependable {
public:
    explicit NewManagerPresenter(ManagerView& view) : _view(view) {}

    void SetMilestoneDependency(std::vector<ObjectId> dependencies) { _dependencies = std::move(dependencies); }
    void Configure(GameFlowObjectDataProxy& proxy, CityCoordinatorView& city, IScreenNavigation& navigation,
                   ITutorialGate& tutorial);

    std::vector<ObjectId> MilestoneDependencies() const override { return _dependencies; }
    void SetMilestone(VisualMilestone milestone, bool withAnimation) override {
        _view.SetMilestone(milestone, withAnimation);
    }
    ManagerView& View() const { return _view; }

private:
    void MakeAvailable();
    void MakePurchased();

    ManagerView& _view;
    GameFlowObjectDataProxy* _proxy = nullptr;
    IScreenNavigation* _navigation = nullptr;
    ITutorialGate* _tutorial = nullptr;
    std::vector<ObjectId> _dependencies;
    Subscription _click;
    Subscription _wait;  // the one-shot wait for a purchase or a hire
};
