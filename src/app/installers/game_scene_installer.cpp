#include "app/installers/game_scene_installer.h"

#include "app/installers/project_context_installer.h"

GameSceneInstaller::GameSceneInstaller(ProjectContextInstaller& project, Node& /*root*/)
    : _sceneActivatablesController(SceneActivatables()), _adsController(project.Ads()) {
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
}
