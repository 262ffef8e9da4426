/*
 * Boots the game and plays it forward to its heaviest state, which the benchmarks then step and
 * draw. The constructor buys through the location's data first, then waits for the level's scene,
 * ends the tutorials, opens the popup and waits for the town to fill. Both waits throw past a
 * limit, so a game that gets stuck ends the run rather than being measured half ready.
 */
#include "busiest_scene.h"

#include <stdlib.h>

#include <string>

#include "engine/scene/node.h"
#include "factory/city/city_live_simulation_controller.h"

namespace {

constexpr auto L1 = GameLevelId::Level1;
constexpr int TopLevel = 500;

// Throws with the path it missed, so a renamed node stops the benchmark here with its name.
Node& Child(Node& parent, const std::string& path) {
    Node* child = parent.Find(path);
    if (!child) throw std::logic_error("the Engine Shop has no " + path);
    return *child;
}

// UpgradeLevel is given the number of levels to add, not the level to reach: 499 from level 1. At
// 500 or above it is not called.
void Raise(GameFlowObjectDataProxy& object) {
    if (object.Level().Value() < TopLevel) object.UpgradeLevel(TopLevel - object.Level().Value());
}

}  // namespace

// The last argument, 0, keeps a RIVETWING_ASSETS already set in the environment. This runs before
// _game is built, since the constructor passes it the result.
ProgramOptions BusiestScene::Options() {
    ::setenv("RIVETWING_ASSETS", RIVETWING_BUILD_ASSETS, 0);
    return {.width = Picture.x, .height = Picture.y, .now = 1'700'000'000};
}

BusiestScene::BusiestScene() : _game(Options()) {
    BuyEverything();
    for (double waited = 0; GetApp().Project().Scenes().ActiveScene() != SceneNames::Level1Scene; waited += 1) {
        if (waited > 60) throw std::runtime_error("the Engine Shop did not open");
        _game.Wait(1);
    }
    _game.Wait(1);
    // A player this far on has seen every tutorial.
    TutorialDataProxy& tutorials = GetApp().Project().Location().tutorial;
    if (tutorials.HasActiveTutorial()) tutorials.FinishActiveTutorial(true);
    for (auto id : EnumValues<TutorialScenarioId>()) tutorials.FinishTutorial(id);
    OpenPopup();
    // The town starts with ten citizens and brings one more every 5 s up to its 50; meanwhile the managers
    // work and the trucks go their rounds.
    for (double waited = 0; Citizens() < CityLiveSimulationController::MaxCitizensAmount; waited += 10) {
        // The 40 citizens still to come take about 200 s at 5 s each, half of what is allowed.
        if (waited > 400) throw std::runtime_error("the town did not fill");
        _game.Wait(10);
    }
}

Node& BusiestScene::Scene() {
    return Child(*GetApp().Project().Scenes().SceneRoot(), "Level1");
}

void BusiestScene::BuyEverything() {
    LocationData& data = GetApp().Project().Location();
    for (auto id : EnumValues<ConveyorId>()) {
        auto& line = data.conveyors.GetObjectDataProxy(L1, id);
        Raise(line);
        line.PurchaseManager();
    }
    for (auto id : EnumValues<LoaderId>()) {
        auto& loader = data.loaders.GetObjectDataProxy(L1, id);
        Raise(loader);
        loader.PurchaseManager();
    }
    for (auto id : EnumValues<TruckId>()) {
        auto& truck = data.trucks.GetObjectDataProxy(L1, id);
        Raise(truck);
        truck.PurchaseManager();
    }
    for (auto id : EnumValues<RoomId>()) {
        if (data.rooms.IsRoomWithDataSet(L1, id)) Raise(data.rooms.GetData(L1, id));
    }
}

std::size_t BusiestScene::ActiveChildren(const char* path) {
    std::size_t active = 0;
    for (const auto& child : Child(Scene(), path).Children()) active += child->IsActive();
    return active;
}

void BusiestScene::OpenPopup() {
    GetApp().Project().Screens().ExecuteNavigationCommand(
        NavigationCommand().ShowNextScreen(ScreenName::ConveyorPopup));
}
