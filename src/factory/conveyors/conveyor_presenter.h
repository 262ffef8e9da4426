#pragma once

#include <string>
#include <vector>

#include "core/big_amount.h"
#include "economy/ports/factory_services.h"
#include "factory/camera/camera_focus_target.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/common/clickable.h"
#include "factory/common/interaction_point.h"
#include "factory/conveyors/conveyor_line.h"
#include "factory/managers/manager_seat.h"
#include "factory/milestones/milestones.h"
#include "ui/framework/navigation/screen_navigation.h"

class ConveyorDataProxy;
class LevelsDataProxy;
class LoaderPresenter;

/// One milestone's look of a conveyor, with the particle of a starting product and the stored-value label.
class ConveyorMilestoneVisual : public MilestoneVisual {
public:
    std::string capacityText;
    int workParticlePlays = 0;
};

/// Where a conveyor's finished products drop, with the label of their value; hidden while it is empty.
class ConveyorStorageView : public Component {
public:
    ConveyorStorageView(Node& takeContainerPosition, Node& putContainerPosition)
        : takeContainerPosition(takeContainerPosition), putContainerPosition(putContainerPosition) {}

    Node& takeContainerPosition;  // where a loader's boxes appear
    Node& putContainerPosition;   // where products drop
    std::string itemsInStorageText;

    void ConfigureView(const BigAmount& productsAmount);
};

/// What the player sees of a conveyor: its purchase state, looks, storage and the loaders' points.
class ConveyorView : public PurchasableBehaviour, public ICameraFocusTarget {
public:
    struct Parts {
        InteractionPoint& collectPoint;
        InteractionPoint& checkPoint;
        InteractionPoint& queuePoint;
        ConveyorStorageView& storageView;
        MilestoneVisualsView& conveyorMilestone;
        Node& targetCenter;
    };

    explicit ConveyorView(Parts parts) : parts(parts) {}

    Parts parts;
    float targetZoom = 10;

    void SetMilestone(VisualMilestone milestone, bool withAnimation);
    void SetProductsInStorage(const BigAmount& amount);
    void PlayWorkParticle();
    ConveyorMilestoneVisual* CurrentVisual() const;

    Node& TargetCenter() const override { return parts.targetCenter; }
    Node& AutoTargetPosition() const override { return parts.targetCenter; }
    float TargetZoom() const override { return targetZoom; }
    bool Follow() const override { return false; }
};

/// The services a conveyor uses, handed over by the conveyors controller.
struct ConveyorServices {
    IToasts& toasts;
    ProductsFactory& products;
    IScreenNavigation& navigation;
    CityCoordinatorView& city;
    ITutorialGate& tutorial;
    const LevelsDataProxy& levels;
};

/// A conveyor: makes one product at a time, on a tap or, with a manager, by itself; each product that reaches
/// storage adds its price to the stored value, which loaders collect.
class ConveyorPresenter : public Component, public IMilestoneDependable {
public:
    ConveyorPresenter(ConveyorId id, ConveyorView& view, ConveyorLineView& line, NewManagerPresenter& manager)
        : Id(id), _view(view), _line(line), _manager(manager) {}

    const ConveyorId Id;

    void ProvideDependencies(const ConveyorServices& services);
    void Configure(ConveyorDataProxy& proxy);
    void TryToCreateProduct();
    void UpdateGenerationSpeed();
    void ApplyEffects(double speedMultiplier, double priceMultiplier);

    // For the loaders.
    BigAmount ValueOfStorage() const;
    bool IsAvailableForInteraction() const;
    bool CanQueue() const;
    bool TryToConsumeResources(const BigAmount& amount);
    bool HasManager() const;
    InteractionPoint& CollectPoint() const { return _view.parts.collectPoint; }
    InteractionPoint& CheckPoint() const { return _view.parts.checkPoint; }
    InteractionPoint& QueuePoint() const { return _view.parts.queuePoint; }
    Node& TakeContainerPoint() const { return _view.parts.storageView.takeContainerPosition; }
    LoaderPresenter* WorkingLoader = nullptr;

    std::vector<ObjectId> MilestoneDependencies() const override { return {Id}; }
    void SetMilestone(VisualMilestone milestone, bool withAnimation) override;

    ConveyorView& View() const { return _view; }
    ConveyorLineView& Line() const { return _line; }
    double GenerationSpeed() const { return _generationSpeed; }

protected:
    void OnAwake() override { _manager.SetMilestoneDependency(MilestoneDependencies()); }

private:
    void OnConveyorClicked();
    void OnItemReachedEnd(ProductView& product);
    void MakePurchased();
    void MakeAvailable();
    /// Waits for the level to rise above 0. A purchase also unlocks, so a locked object waits for it too.
    void WaitForPurchase();

    ConveyorView& _view;
    ConveyorLineView& _line;
    NewManagerPresenter& _manager;
    const ConveyorServices* _services = nullptr;
    ConveyorDataProxy* _proxy = nullptr;
    BigAmount _oneProductPrice;
    double _priceMultiplier = 1;
    double _speedMultiplier = 1;
    double _generationSpeed = 0;
    Subscription _wait;    // a one-shot wait for a purchase
    Subscription _unlock;  // a one-shot wait for an unlock
    Subscriptions _subscriptions;
};
