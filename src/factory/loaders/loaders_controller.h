#pragma once

#include <vector>

#include "factory/effects/effects_controller.h"
#include "factory/loaders/loader_presenter.h"
#include "factory/managers/manager_seat.h"

class LoadersDataProxy;
class LevelsDataProxy;
class EffectsDataProxy;
class ConveyorsController;
class FactoryParkingPresenter;

/// The loader's place in the factory: its rest point and purchase state. Tapping the place does nothing;
/// the loader itself is tapped.
class LoaderSpotView : public PurchasableBehaviour, public ICameraFocusTarget {
public:
    explicit LoaderSpotView(InteractionPoint& idlePosition) : IdlePosition(idlePosition) {}

    InteractionPoint& IdlePosition;

    Node& TargetCenter() const override { return GetNode(); }
    Node& AutoTargetPosition() const override { return GetNode(); }
    float TargetZoom() const override { return 10; }
    bool Follow() const override { return false; }
};

/// One loader spot: the loader, its manager seat and its purchase state.
class LoaderSpotPresenter : public Component, public IMilestoneDependable {
public:
    LoaderSpotPresenter(LoaderId id, LoaderSpotView& view, LoaderPresenter& loader, NewManagerPresenter& manager)
        : Id(id), _view(view), _loader(loader), _manager(manager) {}

    const LoaderId Id;
    Subject<LoaderPresenter*> ClickedOnLoader;
    Subject<LoaderPresenter*, LoaderStepPlace> LoaderWorkFinished;

    void ProvideDependencies(CityCoordinatorView& city, ITutorialGate& tutorial, IScreenNavigation& navigation,
                             StorageItemsFactory& storageItems, const LevelsDataProxy& levels);
    /// `onPurchased` runs when the loader is bought in this scene.
    void Configure(LoaderDataProxy& proxy, std::function<void()> onPurchased);
    bool HasManager() const;
    LoaderPresenter& Loader() const { return _loader; }

    std::vector<ObjectId> MilestoneDependencies() const override { return {Id}; }
    void SetMilestone(VisualMilestone milestone, bool withAnimation) override {
        _loader.SetMilestone(milestone, withAnimation);
    }

protected:
    void OnAwake() override { _manager.SetMilestoneDependency(MilestoneDependencies()); }

private:
    void MakeAvailable();
    /// Waits for the level to rise above 0. A purchase also unlocks, so a locked loader waits for it too.
    void WaitForPurchase();
    void MakePurchased();

    LoaderSpotView& _view;
    LoaderPresenter& _loader;
    NewManagerPresenter& _manager;
    LoaderDataProxy* _proxy = nullptr;
    CityCoordinatorView* _city = nullptr;
    IScreenNavigation* _navigation = nullptr;
    ITutorialGate* _tutorial = nullptr;
    std::function<void()> _onPurchased;
    Subscription _wait;    // a one-shot wait for a purchase
    Subscription _unlock;  // a one-shot wait for an unlock
    Subscriptions _subscriptions;
};

/// The location's two loaders: sets them up, sends the managed ones out on a 0.5 s tick, routes every trip
/// from conveyor to conveyor and truck to truck, and applies the loader effects.
class LoadersController : public IEffectsTarget {
public:
    static constexpr double ManagerTick = 0.5;  // seconds

    struct Dependencies {
        ConveyorsController& conveyors;
        FactoryParkingPresenter& parking;
        LoadersDataProxy& data;
        CityCoordinatorView& city;
        const LevelsDataProxy& levels;
        ITutorialGate& tutorial;
        IScreenNavigation& navigation;
        EffectsDataProxy& effects;
        StorageItemsFactory& storageItems;
    };

    LoadersController(std::vector<LoaderSpotPresenter*> spots, Dependencies dependencies)
        : _spots(std::move(spots)), _d(dependencies) {}

    void Initialize();
    void Activate();
    void Dispose();

    bool IsFitEffect(EffectType type) const override;
    void ApplyEffectsBonuses() override;

    void TryToStartWork(LoaderPresenter& loader, bool isManual);

private:
    void OnLoaderWorkFinished(LoaderPresenter& loader, const LoaderStepPlace& place);

    std::vector<LoaderSpotPresenter*> _spots;
    Dependencies _d;
    Subscription _tick;
    Subscriptions _subscriptions;
};
