#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include "app/boot/scene_loader.h"

#include "core/activation/activatables_controller.h"
#include "services/ads/ads_controller.h"

class GameLocation;
class LocationProgression;
class ProjectContextInstaller;

/// The services of one location scene, made when its scene loads and ended, before its nodes, when the next
/// one replaces it. Members are in the order they are made: the bindings in order, each one's dependencies
/// first (so every activatable comes before the activation controller). `Initialize` lists the order of
/// initialisation and `SceneActivatables` that of activation.
class GameSceneInstaller final : public SceneContext {
public:
    /// Builds the location of `scene` under `root`, if it is one.
    GameSceneInstaller(ProjectContextInstaller& project, SceneNames scene, Node& root, glm::ivec2 picture);
    ~GameSceneInstaller() override;

private:
    /// Activated one frame after `Initialize`, by priority, ties in this order.
    std::vector<ISceneActivatable*> SceneActivatables();
    void Initialize();
    void Dispose();

    std::unique_ptr<GameLocation> _location;
    std::unique_ptr<LocationProgression> _progression;  // over the location's factory, when it has one
    SceneActivatablesController _sceneActivatablesController;
    AdsController _adsController;
};
