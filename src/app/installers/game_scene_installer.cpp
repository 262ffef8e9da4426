#include "app/installers/game_scene_installer.h"

#include "locations/level1/level1_location.h"

GameSceneInstaller::GameSceneInstaller(AdsManager& ads, LocationData& data, SceneNames scene, Node& root,
                                       glm::ivec2 picture)
    : _level1(scene == SceneNames::Level1Scene ? std::make_unique<Level1Location>(data, root, picture) : nullptr),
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
    _level1.reset();
}
