#include "app/installers/location_progression.h"

#include "app/installers/project_context_installer.h"
#include "engine/engine.h"

LocationProgression::LocationProgression(ProjectContextInstaller& project, const CityCoordinatorView& city,
                                         const EconomyOperationsManager& economy)
    : _tutorialOverlay(project.TutorialOverlay()),
      _tutorialPointers(project.HandPointers(), project.Location().tutorial, city, project.Location().cameras),
      _economyIncome(economy),
      _tutorialGate(project.Location().tutorial),
      _tasksController(project.GameActions(), project.Levels(), project.Tasks(), project.Wallet()),
      _offlineGameController({
          .income = project.Location().income,
          .trucks = project.Location().trucks,
          .levels = project.Levels(),
          .effects = project.Location().effects,
          .events = project.Events(),
          .tutorials = project.Location().tutorial,
          .economy = _economyIncome,
          .balances = project.Balances(),
      }),
      _contractsController({
          .contracts = project.Location().contracts,
          .levels = project.Levels(),
          .effects = project.Location().effects,
          .trucks = project.Location().trucks,
          .rooms = project.Location().rooms,
          .balances = project.Balances(),
          .reputation = project.Location().reputation,
      }),
      _tutorialsController({
          .cameras = project.Location().cameras,
          .city = city,
          .actions = project.GameActions(),
          .levels = project.Levels(),
          .overlay = _tutorialOverlay,
          .pointers = _tutorialPointers,
          .screens = project.Screens(),
          .balances = project.Balances(),
          .tutorials = project.Location().tutorial,
          .playerLevel = project.PlayerLevel(),
          .objects = project.Objects(),
      }),
      _offlineSceneController(_offlineGameController, project.Location().cameras, project.Screens(),
                              _tutorialsController.IsAnyActiveTutorial()),
      _rateUsManager(project.Screens(), project.GameActions(), project.Levels()),
      _playerLevelsManager(project.PlayerLevel(),
                           [&screens = project.Screens()](int level) {
                               screens.ExecuteNavigationCommand(
                                   NavigationCommand().ShowNextScreen(ScreenName::NewLevelScreen).WithExtraData(level));
                           },
                           _tutorialGate, {project.Balances(), project.InstantCash(), project.Wallet()}) {}

void LocationProgression::Initialize() {
    _tutorialsController.Initialize();
    _offlineGameController.Initialize();
    _playerLevelsManager.Initialize();
    // After the run-wide handlers, so that the game is saved before the timers are rebuilt.
    _focus = Engine::Current().FocusChanged().Subscribe([this](bool hasFocus) {
        _offlineGameController.OnApplicationFocus(hasFocus);
        _contractsController.OnApplicationFocus(hasFocus);
    });
}

std::vector<ISceneActivatable*> LocationProgression::Activatables() {
    return {&_tasksController,     &_offlineSceneController, &_contractsController,
            &_tutorialsController, &_offlineGameController,  &_rateUsManager};
}

void LocationProgression::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _focus.Cancel();
    _playerLevelsManager.Dispose();
    _offlineGameController.Dispose();
    _tutorialsController.Dispose();
    _tutorialPointers.RemoveAll();
    _contractsController.Dispose();
    _tasksController.Dispose();
}
