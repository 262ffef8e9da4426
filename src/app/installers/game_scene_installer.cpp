#include "app/installers/game_scene_installer.h"

#include "locations/location_for_scene.h"

GameSceneInstaller::GameSceneInstaller(AdsManager& ads, LocationData& data, SceneNames scene, Node& root,
                                       glm::ivec2 picture)
    : _location(MakeLocation(scene, data, root, picture)),
      _sceneActivatablesController(SceneActivatables()),
      _adsController(ads) {
    Initialize();
}

GameSceneInstaller::~GameSceneInstaller() {
    Dispose();
}

std::vector<ISceneActivatable*> GameSceneInstaller::SceneActivatables() {
    return {};
}

void GameSceneInstaller::Initialize() {
    _sceneActivatablesController.Initialize();
    _adsController.Initialize();
}

void GameSceneInstaller::Dispose() {
    _adsController.Dispose();
    _sceneActivatablesController.Dispose();
    _location.reset();
}
