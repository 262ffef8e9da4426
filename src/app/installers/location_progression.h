#pragma once

#include <vector>

#include "app/installers/progression_adapters.h"
#include "core/activation/activatable.h"
#include "economy/managers/balance_managers.h"
#include "economy/ports/factory_adapters.h"
#include "locations/common/event_visitors_view.h"
#include "progression/contracts/contracts_controller.h"
#include "progression/events/events_controller.h"
#include "progression/hints/hints_manager.h"
#include "progression/offline/offline_game_controller.h"
#include "progression/offline/offline_scene_controller.h"
#include "progression/pointers/passive_arrow_view.h"
#include "progression/pointers/passive_pointers_system.h"
#include "progression/rate_us/rate_us_manager.h"
#include "progression/tasks/tasks_controller.h"
#include "progression/tutorials/tutorials_controller.h"

class CityCoordinatorView;
class EconomyOperationsManager;
class ProjectContextInstaller;

/// The services of a location that teach, reward and nudge the player, over its factory: tutorials, tasks,
/// contracts, random events, offline income and the welcome back, passive pointers, task hints, the rate-us
/// prompt and the new-level screen. Members are in the order they are made, each one's dependencies first; the scene's
/// installer calls `Initialize`, activates `Activatables` a frame later and calls `Dispose` before the scene's nodes
/// go.
class LocationProgression {
public:
    /// Over the location's registry of objects and its economy, which outlive it.
    LocationProgression(ProjectContextInstaller& project, const CityCoordinatorView& city,
                        const EconomyOperationsManager& economy, Node& scene);
    ~LocationProgression() { Dispose(); }
    LocationProgression(const LocationProgression&) = delete;
    LocationProgression& operator=(const LocationProgression&) = delete;

    void Initialize();
    /// In the order of the scene's bindings; the activation pass sorts them by priority.
    std::vector<ISceneActivatable*> Activatables();
    void Dispose();

    TutorialsController& Tutorials() { return _tutorialsController; }

private:
    ScreenHandPointers _handPointers;
    TutorialOverlayAdapter _tutorialOverlay;
    TutorialPointers _tutorialPointers;
    EconomyIncome _economyIncome;
    TutorialGate _tutorialGate;
    PassiveArrowView& _passiveArrowView;
    PassivePointersSystem _passivePointersSystem;
    TasksController _tasksController;
    OfflineGameController _offlineGameController;
    ContractsController _contractsController;
    TutorialsController _tutorialsController;
    LocationVisitors _visitors;
    EventsController _eventsController;
    OfflineSceneController _offlineSceneController;
    RateUsManager _rateUsManager;
    HintsManager _hintsManager;
    PlayerLevelsManager _playerLevelsManager;
    Subscription _focus;
    bool _disposed = false;
};
