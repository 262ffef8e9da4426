#include "app/installers/game_scene_installer.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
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
    if (_level1) {
        // Labels over the world (the factory's toasts) follow the location's camera.
        Handle<Camera> camera(_level1->RenderCamera());
        Engine::Current().Ui().SetWorldToScreen([camera](const glm::vec3& world) -> std::optional<glm::vec2> {
            if (!camera) return std::nullopt;
            const ScreenPoint point = camera->WorldToScreen(world);
            if (!point.visible) return std::nullopt;
            return point.position;
        });
    }
    _sceneActivatablesController.Initialize();
    _adsController.Initialize();
}

void GameSceneInstaller::Dispose() {
    Engine::Current().Ui().SetWorldToScreen({});
    _adsController.Dispose();
    _sceneActivatablesController.Dispose();
    _level1.reset();
}
