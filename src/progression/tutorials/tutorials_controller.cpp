/*
 * Drives a tutorial as a loop around the current step held by the data proxy. A new step enters
 * `EnterStep`, which prepares the scene; the next button, a timer or a matching interaction then
 * calls `FinishStep` on the proxy, and the next published step leads back into `EnterStep`. When a
 * scenario ends, `OnTutorialFinished` clears the scene, grants what is due and may chain the
 * second scenario. `Initialize` wires the steps and input, while `Activate` adds the
 * end-of-scenario handler and decides what to continue or start.
 */
#include "progression/tutorials/tutorials_controller.h"

#include "core/analytics/analytics_manager.h"
#include "data/balances/game_balances.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/time/time.h"
#include "factory/city/city_coordinator_view.h"

namespace {

constexpr GameLevelId FirstLocation = GameLevelId::Level1;
constexpr int FirstTutorialConveyorLevel = 5;
// Shared by the check for missing managers and by the grant at the end of the second scenario, so
// both speak of the same three objects.
const ObjectId FirstObjects[] = {ConveyorId::Conveyor1, LoaderId::Loader1, TruckId::Truck1};

bool StartsOverPopups(TutorialScenarioId id) {
    // The power-room and tasks tutorials start from their own popup, which must stay open.
    return id != TutorialScenarioId::NoEnergyTutorial && id != TutorialScenarioId::ShortTasksTutorial;
}

}  // namespace

const Property<bool>& TutorialsController::IsAnyActiveTutorial() const {
    return _d.tutorials.IsAnyActiveTutorial();
}

void TutorialsController::Initialize() {
    _subscriptions += _d.overlay.StepFinished().Subscribe([this](const bool&) { _d.tutorials.FinishStep(); });
    _subscriptions +=
        _d.overlay.SkipClicked().Subscribe([this](const bool&) { _d.tutorials.FinishActiveTutorial(true); });
    _subscriptions += _d.tutorials.RememberUiViews().Subscribe([this](TutorialTargetView* const& view) {
        if (view) _d.pointers.OnTargetRegistered(*view);
    });
    _subscriptions += _d.tutorials.RemoveUiViews().Subscribe([this](TutorialTargetView* const& view) {
        if (view) _d.pointers.OnTargetUnregistered(*view);
    });
    _subscriptions += _d.tutorials.InteractionPerformed().Subscribe(
        [this](const TutorialAction& action, const InteractionData& data) { OnInteraction(action, data); });
    // A null step means that none is running; the scene is then left to `OnTutorialFinished` to
    // clear.
    _subscriptions += _d.tutorials.CurrentStep().Subscribe([this](const TutorialStepSo* const& step) {
        if (step) EnterStep(*step);
    });
    _subscriptions +=
        _d.tutorials.CanSkip().Subscribe([this](const bool& canSkip) { _d.overlay.SetSkipVisible(canSkip); });
    _subscriptions += _d.tutorials.TutorialStarted().Subscribe([this](const TutorialScenarioId& id) {
        if (StartsOverPopups(id)) _d.screens.ExecuteNavigationCommand(NavigationCommand().CloseNonRootScreens());
    });
    // The handler for finished scenarios is subscribed in `Activate`. With `Initialize` run before
    // it, scenarios closed by this call do not pass through `OnTutorialFinished`, so they grant
    // nothing and start no follow-up.
    if (_d.levels.CurrentGameLevel() != FirstLocation) _d.tutorials.FinishUnfinishedFirstTutorials();
}

void TutorialsController::Activate() {
    // Subscribed before a scenario is continued or started, so that one ending during those calls
    // still gets its cleanup and grants.
    _subscriptions +=
        _d.tutorials.TutorialFinished().Subscribe([this](const TutorialScenarioId& id) { OnTutorialFinished(id); });
    // An unfinished scenario takes precedence over starting one, and is continued on whichever
    // location is current. Only the fresh starts below are tied to the first location.
    if (_d.tutorials.TryToContinueTutorial()) return;
    if (_d.levels.CurrentGameLevel() != FirstLocation) return;
    if (!_d.tutorials.IsTutorialFinished(TutorialScenarioId::FirstTutorial)) {
        // The objects must be owned before the scenario starts, since its first step may already
        // look them up for the camera and the hands.
        TryAutoPurchaseRequiredObjects(FirstLocation);
        _d.tutorials.StartTutorial(TutorialScenarioId::FirstTutorial);
    } else if (!_d.tutorials.IsTutorialFinished(TutorialScenarioId::AfterFirstTutorialTutorial)) {
        StartAfterFirstTutorial();
    }
}

void TutorialsController::Dispose() {
    // The timer is not part of the collection and its callback uses this object, so it is
    // cancelled separately.
    _stepTimer.Cancel();
    _subscriptions.Clear();
    _d.pointers.RemoveAll();
}

void TutorialsController::OnInteraction(TutorialAction action, const InteractionData& data) {
    const TutorialStepSo* step = _d.tutorials.CurrentStep().Value();
    // Steps that end by timer or by the next button ignore interactions, and a trigger step reacts
    // only to its own kind of action.
    if (!step || step->stepFinishLogic != StepFinishLogic::Trigger || step->tutorialAction != action) return;
    // Only a control is compared, with the step's pointers; which objects can be worked at all is up to the
    // step's gates, so any object ends a step waiting for its kind of report.
    const auto* control = std::get_if<UiTargetId>(&data);
    const auto& pointers = step->PointersInfo;
    // With pointers on controls A and B, a click on either finishes the step and a click on C is
    // ignored. A step without pointers accepts a click on whichever control reports it.
    if (action == TutorialAction::ClickUi && control && !pointers.empty() &&
        std::ranges::none_of(pointers, [&](const PointerInfo& pointer) { return pointer.uiTargetId == *control; })) {
        return;
    }
    _d.tutorials.FinishStep();
}

void TutorialsController::EnterStep(const TutorialStepSo& step) {
    _d.overlay.ShowBackground();
    // A timer step can be left early with the next button. Without this cancel, a 5-second step
    // left after 2 seconds would finish the following step 3 seconds later.
    _stepTimer.Cancel();
    if (step.AnalyticsKey != AnalyticsKeys::none) AnalyticsManager::SetEventWithParams(step.AnalyticsKey);
    if (step.stepFinishLogic == StepFinishLogic::Timer) {
        _stepTimer = Time::After(step.TimeInSeconds, [this] { _d.tutorials.FinishStep(); });
    }
    // Closing comes before opening, so a step that asks for both ends up with its own popup on
    // screen.
    if (step.CloseNonRootScreens) _d.screens.ExecuteNavigationCommand(NavigationCommand().CloseNonRootScreens());
    if (step.OpenSpecificPopup)
        _d.screens.ExecuteNavigationCommand(NavigationCommand().ShowNextScreen(step.PopupToShow));
    _d.overlay.ShowStep(_d.tutorials.CreateStepViewInfo(step));
    FocusCamera(step);
    FixStep(step);
    _d.pointers.PlaceStepPointers(step);
}

ICameraFocusTarget* FocusTarget(const CityCoordinatorView& city, const TutorialStepSo& step, const ObjectId& object) {
    if (step.tutorialAction == TutorialAction::WorkFinished && std::holds_alternative<ConveyorId>(object))
        return city.GetObjectPosition(TutorialObjects::Product);
    return city.GetObjectPositionById(object);
}

void TutorialsController::FocusCamera(const TutorialStepSo& step) {
    const auto objects = step.FocusSelector.GetObjects(false);
    if (objects.empty()) return;
    // Only the first selected object gets the camera, even when the step selects several.
    const ObjectId& object = objects.front();
    if (step.OpenRoomPopup) {
        // A room whose popup is opened is focused through a request by its id. Other objects, and
        // rooms without the popup, go through the view lookup below; if that finds no target, the
        // camera is left as it is.
        if (const auto* room = std::get_if<RoomId>(&object)) {
            _d.cameras.CallFocusOn(FocusRequest(*room), std::nullopt);
            return;
        }
    }
    if (auto* target = FocusTarget(_d.city, step, object)) _d.cameras.CallFocusOn(target);
}

void TutorialsController::FixStep(const TutorialStepSo& step) {
    // A step that shows the first loader needs something on the first conveyor for it to carry.
    const auto objects = step.FocusSelector.GetObjects(false);
    if (std::ranges::find(objects, ObjectId(LoaderId::Loader1)) == objects.end()) return;
    auto& conveyor = _d.objects.conveyors.GetObjectDataProxy(_d.levels.CurrentGameLevel(), ConveyorId::Conveyor1);
    // Existing stock is left alone, so entering such a step again does not add more while
    // something is still in storage. The amount added is the price for level 1, whatever level the
    // conveyor has.
    if (conveyor.ProductsInStorage().Value().ToDouble() > 0) return;
    conveyor.AddResources(conveyor.GetItemPriceForLevel(1));
}

void TutorialsController::OnTutorialFinished(TutorialScenarioId id) {
    // The cleanup runs for each scenario and before the branches below. Done later, it would hide
    // the overlay and remove the hands of a scenario that `StartAfterFirstTutorial` has just
    // started.
    _d.overlay.Hide();
    _d.screens.ExecuteNavigationCommand(NavigationCommand().CloseNonRootScreens());
    _d.cameras.RequestClearFocus();
    _d.pointers.RemoveAll();
    if (id == TutorialScenarioId::AfterFirstTutorialTutorial) {
        for (const ObjectId& object : FirstObjects) {
            _d.objects.Get(FirstLocation, object).PurchaseManager();
            _d.playerLevel.AddExperience(_d.balances.GetManagerPurchaseExperience(FirstLocation, object));
            Report(FirstLocation, TaskAction::HireManager, 1, object, true);
        }
        return;
    }
    if (id != TutorialScenarioId::FirstTutorial) return;
    auto& conveyor = _d.objects.conveyors.GetObjectDataProxy(FirstLocation, ConveyorId::Conveyor1);
    const int level = conveyor.Level().Value();
    // Tops the conveyor up to level 5 if the scenario ended below it: from level 2 it gains 3
    // levels and an upgrade of 3 is reported, while from level 5 or above nothing is added. The
    // level is read once before the upgrade, so the reported amount is still the difference
    // afterwards.
    if (level < FirstTutorialConveyorLevel) {
        conveyor.UpgradeLevel(FirstTutorialConveyorLevel - level);
        // The milestone is read after the upgrade has been applied, so this must not move above
        // `UpgradeLevel`.
        _d.playerLevel.AddExperience(
            _d.balances.GetExperienceForMilestone(_d.levels.CurrentGameLevel(), conveyor.GetDataMilestone()));
        Report(FirstLocation, TaskAction::Upgrade, FirstTutorialConveyorLevel - level, ConveyorId::Conveyor1, false);
    }
    StartAfterFirstTutorial();
}

void TutorialsController::TryAutoPurchaseRequiredObjects(GameLevelId level) {
    // The conveyor stands for the whole starting set: once it is owned, the loader and the truck
    // are not looked at. Each purchase is reported separately, so listeners to actions see three
    // of them.
    if (_d.objects.conveyors.IsPurchased(level, ConveyorId::Conveyor1)) return;
    _d.objects.conveyors.Purchase(level, ConveyorId::Conveyor1);
    Report(level, TaskAction::BuyObject, 1, ConveyorId::Conveyor1, true);
    _d.objects.loaders.Purchase(level, LoaderId::Loader1);
    Report(level, TaskAction::BuyObject, 1, LoaderId::Loader1, true);
    _d.objects.trucks.Purchase(level, TruckId::Truck1);
    Report(level, TaskAction::BuyObject, 1, TruckId::Truck1, true);
}

bool TutorialsController::FirstObjectsHaveManagers() const {
    return std::ranges::all_of(
        FirstObjects, [&](const ObjectId& object) { return _d.objects.Get(FirstLocation, object).HasManager(); });
}

void TutorialsController::StartAfterFirstTutorial() {
    // One missing manager among the three is enough to start the scenario; with all three hired it
    // is passed over. Both `Activate` and the end of the first scenario come through here, so the
    // rule is the same on either path.
    if (!FirstObjectsHaveManagers()) _d.tutorials.StartTutorial(TutorialScenarioId::AfterFirstTutorialTutorial);
}

void TutorialsController::Report(GameLevelId level, TaskAction kind, int amount, const ObjectId& object, bool track) {
    // The visit unwraps the object to its concrete id type, so the action carries a conveyor,
    // loader or truck id rather than the enclosing variant. `level` tells where the object stands,
    // and the current level is passed beside it because the two are separate values.
    const ActionExtra extra = std::visit([](auto id) { return ActionExtra(id); }, object);
    _d.actions.PerformActions(level, {{.GameActionType = kind,
                                       .LargeAmount = amount,
                                       .Extra = extra,
                                       .Track = track,
                                       .CurrentGameLevel = _d.levels.CurrentGameLevel()}});
}
