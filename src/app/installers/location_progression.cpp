/*
 * Builds a location's progression services, wires them to the project's data and to each other,
 * and runs them from start to finish. Construction only connects them; Initialize then starts
 * those that need it and begins to listen for focus changes, and Dispose stops them in a set
 * order. The passive pointers' arrow is built here as well, as a point in the scene paired with a
 * picture on the interface's canvas.
 */
#include "app/installers/location_progression.h"

#include "app/installers/project_context_installer.h"
#include "engine/engine.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/world_label.h"

namespace {

constexpr float ArrowUnits = 110;

/// Shows the passive pointers' arrow, drawn on the interface, while its point in the world is shown.
class ArrowMarker final : public Component {
public:
    // The picture is in the canvas's tree and the point in the scene's, so either may go first.
    // The handle lets each call below find out whether the picture is still there.
    explicit ArrowMarker(Node& marker) : _marker(marker) {}
    void OnEnable() override {
        if (_marker) _marker->SetActive(true);
    }
    void OnDisable() override {
        if (_marker) _marker->SetActive(false);
    }
    /// The picture goes with the scene.
    void OnDestroy() override {
        // Destroying the scene does not reach the canvas, so without this the arrow's picture
        // would be left on the interface.
        if (_marker) _marker->Destroy();
    }

private:
    Handle<Node> _marker;
};

/// The arrow's point in the scene, which bobs, and its picture over the world on the interface.
PassiveArrowView& BuildArrow(Node& scene, Node& canvas, const Sprite& arrow) {
    // The point stands where the arrow is meant to be, and its child carries the movement, so that
    // bobbing never changes the point's own position.
    Node& point = scene.AddChild("PassiveArrow");
    Node& bobbing = point.AddChild("animatedRoot");
    Node& marker = canvas.AddChild("passiveArrow");
    auto& image = marker.Add<ImageWidget>();
    image.sprite = &arrow;
    image.size = {ArrowUnits, ArrowUnits};
    // Follows the bobbing child and not the point, which is how the movement reaches the picture.
    marker.Add<WorldLabel>().Follow(bobbing);
    // Both halves start hidden. The point is switched off last, once its components are in place,
    // and from then on switching it also switches the picture through ArrowMarker.
    marker.SetActive(false);
    point.Add<ArrowMarker>(marker);
    auto& view = point.Add<PassiveArrowView>(PassiveArrowView::Settings{.animatedRoot = bobbing});
    point.SetActive(false);
    return view;
}

}  // namespace

// Members are made in the order of their declaration, whatever the order written here. Several
// take references to earlier ones: the hints need the events controller, and the offline scene
// controller needs the tutorials' active state. Moving a declaration in the header could hand out
// a reference to something not yet made.
LocationProgression::LocationProgression(ProjectContextInstaller& project, const CityCoordinatorView& city,
                                         const EconomyOperationsManager& economy, Node& scene)
    : _handPointers(project.HandPointers(), project.Location().cameras),
      _tutorialOverlay(project.TutorialOverlay()),
      _tutorialPointers(project.HandPointers(), project.Location().tutorial, city, project.Location().cameras),
      _economyIncome(economy),
      _tutorialGate(project.Location().tutorial),
      _passiveArrowView(BuildArrow(scene, project.WorldCanvas(), project.Art().Arrow())),
      _passivePointersSystem({
          .arrow = _passiveArrowView,
          .city = city,
          .levels = project.Levels(),
          .tutorials = project.Location().tutorial,
          .hands = _handPointers,
          .wallet = project.Wallet(),
          .objects = project.Objects(),
      }),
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
      _visitors(*city.GetNode().Parent(), project.VisitorWarning()),
      _eventsController({
          .events = project.Events(),
          .isTestMode = project.Build().isTestMode,
          .effects = project.Location().effects,
          .visitors = _visitors.Visitors(),
          .tutorials = project.Location().tutorial,
          .sprites = project.Sprites(),
          .cameras = project.Location().cameras,
          .income = project.Location().income,
          .wallet = project.Wallet(),
          .screens = project.Screens(),
          .screenShowing = project.Screens().ScreenShowing(),
          .actions = project.GameActions(),
          .levels = project.Levels(),
          .reputation = project.Location().reputation,
      }),
      _offlineSceneController(_offlineGameController, project.Location().cameras, project.Screens(),
                              _tutorialsController.IsAnyActiveTutorial()),
      _rateUsManager(project.Screens(), project.GameActions(), project.Levels()),
      _hintsManager({
          .tasks = project.Tasks(),
          .cameras = project.Location().cameras,
          .events = _eventsController,
          .screens = project.Screens(),
          .city = city,
          .hands = _handPointers,
          .levels = project.Levels(),
          .objects = project.Objects(),
      }),
      _playerLevelsManager(project.PlayerLevel(),
                           [&screens = project.Screens()](int level) {
                               // Holds the screens by reference and not this object; the level
                               // travels as the screen's extra data.
                               screens.ExecuteNavigationCommand(
                                   NavigationCommand().ShowNextScreen(ScreenName::NewLevelScreen).WithExtraData(level));
                           },
                           _tutorialGate, {project.Balances(), project.InstantCash(), project.Wallet()}) {}

// Call once, after construction. The focus subscription comes last, so no focus change reaches a
// controller that has not been initialized.
void LocationProgression::Initialize() {
    _passivePointersSystem.Initialize();
    _tutorialsController.Initialize();
    _eventsController.Initialize();
    _offlineGameController.Initialize();
    _hintsManager.Initialize();
    _playerLevelsManager.Initialize();
    // After the run-wide handlers, so that the game is saved before the timers are rebuilt.
    _focus = Engine::Current().FocusChanged().Subscribe([this](bool hasFocus) {
        // Offline income hears of the change before the contracts do, both when focus is lost and
        // when it returns.
        _offlineGameController.OnApplicationFocus(hasFocus);
        _contractsController.OnApplicationFocus(hasFocus);
    });
}

// These are plain pointers to members, so the list must not be used after this object is gone. The
// hints and player levels managers take no part in activation.
std::vector<ISceneActivatable*> LocationProgression::Activatables() {
    return {&_passivePointersSystem, &_tasksController,  &_offlineSceneController, &_contractsController,
            &_tutorialsController,   &_eventsController, &_offlineGameController,  &_rateUsManager};
}

void LocationProgression::Dispose() {
    // The scene's installer calls this and the destructor calls it again; the flag makes the
    // second call do nothing.
    if (_disposed) return;
    _disposed = true;
    // The handler captures this object, so it is cut off before any controller it would call is
    // disposed.
    _focus.Cancel();
    _playerLevelsManager.Dispose();
    // The hints hold a reference to the events controller, so they stop before it.
    _hintsManager.Dispose();
    _eventsController.Dispose();
    _offlineGameController.Dispose();
    _tutorialsController.Dispose();
    // Comes after the tutorials controller, which uses these pointers. It gives back the hands
    // still out and drops those waiting for the next frame.
    _tutorialPointers.RemoveAll();
    _contractsController.Dispose();
    _tasksController.Dispose();
    _passivePointersSystem.Dispose();
}
