/*
 * Assembles the services of one scene and takes them down again. The location is made first; the
 * progression is built over its factory, and the activation controller gets its list from the
 * progression. A scene without a location has no progression and an empty list, but still gets its
 * ads controller.
 */
#include "app/installers/game_scene_installer.h"

#include "app/installers/location_progression.h"
#include "app/installers/project_context_installer.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "locations/location_for_scene.h"

GameSceneInstaller::GameSceneInstaller(ProjectContextInstaller& project, SceneNames scene, Node& root,
                                       glm::ivec2 picture)
    : _location(MakeLocation(scene, project.Location(), root, picture)),
      _progression(_location ? std::make_unique<LocationProgression>(project, _location->Factory().City(),
                                                                     _location->Factory().Economy(), root)
                             : nullptr),
      _sceneActivatablesController(SceneActivatables()),
      _adsController(project.Ads()) {
    Initialize();
}

GameSceneInstaller::~GameSceneInstaller() {
    Dispose();
}

std::vector<ISceneActivatable*> GameSceneInstaller::SceneActivatables() {
    if (!_progression) return {};
    return _progression->Activatables();
}

void GameSceneInstaller::Initialize() {
    if (_location) {
        // Labels over the world (the factory's toasts) follow the location's camera.
        Handle<Camera> camera(_location->Factory().RenderCamera());
        // The interface keeps this function, so it checks the camera on each call and answers
        // nothing when the camera is gone or the point is out of view.
        Engine::Current().Ui().SetWorldToScreen([camera](const glm::vec3& world) -> std::optional<glm::vec2> {
            if (!camera) return std::nullopt;
            const ScreenPoint point = camera->WorldToScreen(world);
            if (!point.visible) return std::nullopt;
            return point.position;
        });
    }
    _sceneActivatablesController.Initialize();
    _adsController.Initialize();
    if (_progression) _progression->Initialize();
}

// Goes from user to used: the controllers end while the progression's activatables still exist,
// and the progession goes before the location whose factory it was built on.
void GameSceneInstaller::Dispose() {
    Engine::Current().Ui().SetWorldToScreen({});
    _adsController.Dispose();
    _sceneActivatablesController.Dispose();
    _progression.reset();
    _location.reset();
}
