/*
 * Sends loaders on their rounds: along the conveyors from first to last, then along the truck
 * places, one stop for each WorkFinished. A spot turns its proxy's unlock, level and manager into
 * the view's state and forwards its loader's events to the controller. A round begins from the
 * periodic tick for a loader with a manager, or from a tap for one without. Initialize wires and
 * configures the spots before Activate starts the tick, and Dispose ends the tick before it stops
 * the loaders.
 */
#include "factory/loaders/loaders_controller.h"

#include <stdexcept>

#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "engine/time/time.h"
#include "factory/conveyors/conveyors_controller.h"
#include "factory/parking/factory_parking.h"

// Has to run before Configure, which dereferences the city, navigation and tutorial stored here.
void LoaderSpotPresenter::ProvideDependencies(CityCoordinatorView& city, ITutorialGate& tutorial,
                                              IScreenNavigation& navigation, StorageItemsFactory& storageItems,
                                              const LevelsDataProxy& levels) {
    _city = &city;
    _tutorial = &tutorial;
    _navigation = &navigation;
    city.RegisterFocusObject(FocusableObjectInfo{Id, FocusableParameters::IsSpot}, _view);
    _loader.ProvideDependencies(city, _view.IdlePosition, tutorial, storageItems, levels);
    _subscriptions += _loader.WorkFinished.Subscribe(
        [this](LoaderPresenter* loader, const LoaderStepPlace& place) { LoaderWorkFinished.Publish(loader, place); });
    _subscriptions += _loader.ClickedOn.Subscribe([this](LoaderPresenter* loader) {
        // Taps count only for a bought loader without a manager; with one, the controller's tick
        // starts the work.
        if (HasManager() || !_proxy || _proxy->Level().Value() <= 0) return;
        ClickedOnLoader.Publish(loader);
    });
}

void LoaderSpotPresenter::Configure(LoaderDataProxy& proxy, std::function<void()> onPurchased) {
    _proxy = &proxy;
    _onPurchased = std::move(onPurchased);
    _manager.Configure(proxy, *_city, *_navigation, *_tutorial);
    if (!proxy.IsUnlocked()) {
        _view.SetPurchaseState(PurchaseState::Locked);
        _view.SetInteractable(false);
        // A locked spot listens for the unlock and, below, for the level too, so a purchase takes
        // effect even if no unlock was reported first.
        _unlock = proxy.Unlocked().Subscribe([this](const ObjectId&) { MakeAvailable(); });
        WaitForPurchase();
    } else if (proxy.Level().Value() <= 0) {
        MakeAvailable();
    } else {
        MakePurchased();
    }
    _loader.Configure(proxy);
}

void LoaderSpotPresenter::MakeAvailable() {
    _view.SetPurchaseState(PurchaseState::Available);
    _view.SetInteractable(true);
    WaitForPurchase();
}

void LoaderSpotPresenter::WaitForPurchase() {
    // Levels of zero or less are passed over. The first positive one marks the spot bought, which
    // lets go of this subscription, so later upgrades do not repeat the purchase steps.
    _wait = _proxy->Level().Subscribe([this](int level) {
        if (level <= 0) return;
        MakePurchased();
        _loader.SetMilestone(_proxy->GetVisualMilestone(), true);
        // Called when the level is already positive, so the loader counts as bought and takes the
        // running effects.
        if (_onPurchased) _onPurchased();
    });
}

void LoaderSpotPresenter::MakePurchased() {
    // Both waits end here, so a late unlock cannot turn a bought spot back to available.
    _wait = {};
    _unlock = {};
    _view.SetPurchaseState(PurchaseState::Purchased);
    _view.SetInteractable(!_proxy->HasManager());
}

bool LoaderSpotPresenter::HasManager() const {
    // False until Configure has set the proxy, so the tick and the taps can ask at any time.
    return _proxy && _proxy->HasManager();
}

void LoadersController::Initialize() {
    GameLevelId level = _d.levels.CurrentGameLevel();
    for (LoaderSpotPresenter* spot : _spots) {
        spot->ProvideDependencies(_d.city, _d.tutorial, _d.navigation, _d.storageItems, _d.levels);
        _subscriptions += spot->LoaderWorkFinished.Subscribe(
            [this](LoaderPresenter* loader, const LoaderStepPlace& place) { OnLoaderWorkFinished(*loader, place); });
        _subscriptions +=
            spot->ClickedOnLoader.Subscribe([this](LoaderPresenter* loader) { TryToStartWork(*loader, true); });
        // A loader bought while an effect runs takes the effect at once.
        spot->Configure(_d.data.GetObjectDataProxy(level, spot->Id), [this] { ApplyEffectsBonuses(); });
    }
}

void LoadersController::Activate() {
    _tick = Time::Every(
        ManagerTick,
        [this] {
            // Managed loaders are tried again at each tick; those still on a round are turned away
            // by TryToStartWork.
            for (LoaderSpotPresenter* spot : _spots)
                if (spot->HasManager()) TryToStartWork(spot->Loader(), false);
        },
        0);
}

void LoadersController::Dispose() {
    // The order matters: first no new round can start, then the subscriptions go, so that a
    // finished step cannot trigger another one, and only then are the loaders stopped. The list is
    // emptied last because the loop needs it.
    _tick.Cancel();
    _d.conveyors.Dispose();
    _subscriptions.Clear();
    for (auto* spot : _spots) spot->Loader().Stop();
    _spots.clear();
}

// These are the three effects that ApplyEffectsBonuses reads; a new loader effect has to be added
// in both places.
bool LoadersController::IsFitEffect(EffectType type) const {
    return type == EffectType::LoaderCollectSpeedMultiplier || type == EffectType::LoaderCapacityMultiplier ||
           type == EffectType::LoaderSpeedMultiplier;
}

void LoadersController::ApplyEffectsBonuses() {
    double speed = _d.effects.GetEffectBonus(EffectType::LoaderSpeedMultiplier, 1);
    double collect = _d.effects.GetEffectBonus(EffectType::LoaderCollectSpeedMultiplier, 1);
    double capacity = _d.effects.GetEffectBonus(EffectType::LoaderCapacityMultiplier, 1);
    // Loaders not bought yet get the multipliers too and keep them. The values replace the earlier
    // ones, so calling this again does not stack effects.
    for (LoaderSpotPresenter* spot : _spots) spot->Loader().ApplyEffects(speed, collect, capacity);
}

void LoadersController::TryToStartWork(LoaderPresenter& loader, bool isManual) {
    if (!loader.IsPurchased()) return;
    // Without a truck a load would have nowhere to go, so no round starts. Only a tap gets the
    // notice; the tick would otherwise repeat it.
    if (!_d.parking.HasAnyAvailableTruck()) {
        if (isManual) _d.parking.NotifyCantWork();
        return;
    }
    // A loader with cargo left over may set out even when no conveyor is available, since it can
    // still unload. A loader already on a round is left alone.
    if ((!_d.conveyors.HasAnyAvailableConveyor() && loader.IsEmpty()) || loader.WorkState != LoaderWorkState::Idle)
        return;
    if (_d.tutorial.IsAnyActiveTutorial()) _d.tutorial.TrackInteraction(TutorialAction::InteractWithTarget, loader.Id);
    // A full loader starts here as well: its check reports back at once, and the next step sends
    // it to the trucks.
    loader.CheckConveyor(_d.conveyors.GetConveyor(ConveyorId::Conveyor1));
}

void LoadersController::OnLoaderWorkFinished(LoaderPresenter& loader, const LoaderStepPlace& place) {
    switch (loader.WorkState) {
        case LoaderWorkState::Idle: return;
        case LoaderWorkState::Collecting: {
            const auto* conveyor = std::get_if<ConveyorId>(&place);
            if (!conveyor) {
                loader.CheckConveyor(_d.conveyors.GetConveyor(ConveyorId::Conveyor1));
            } else if (*conveyor != ConveyorId::Conveyor5 && !loader.IsFull()) {
                // Relies on consecutive conveyor ids: a loader with room left after Conveyor2 goes
                // on to Conveyor3.
                loader.CheckConveyor(
                    _d.conveyors.GetConveyor(static_cast<ConveyorId>(static_cast<int>(*conveyor) + 1)));
            } else {
                // Full, or past the last conveyor. A loader that found nothing also comes here,
                // reports itself empty at Truck1 and is then sent to idle.
                loader.CheckTruck(_d.parking.GetTruckPlacePresenter(TruckId::Truck1));
            }
            return;
        }
        case LoaderWorkState::Unloading: {
            const auto* truck = std::get_if<TruckId>(&place);
            if (!truck) {
                loader.CheckTruck(_d.parking.GetTruckPlacePresenter(TruckId::Truck1));
            } else if (loader.IsEmpty() || *truck == TruckId::Truck3) {
                // After the last truck place the round ends even with cargo aboard; the loader
                // keeps it for its next round.
                loader.MoveToIdle();
            } else {
                loader.CheckTruck(
                    _d.parking.GetTruckPlacePresenter(static_cast<TruckId>(static_cast<int>(*truck) + 1)));
            }
            return;
        }
    }
    // Each named state returns above, so only a value outside the enum gets here.
    throw std::out_of_range("currentWorkState");
}
