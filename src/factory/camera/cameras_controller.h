#pragma once

#include <glm/glm.hpp>

#include "engine/reactive/subscription.h"
#include "factory/camera/camera_focus_target.h"

class CamerasDataProxy;
class CityCoordinatorView;
class MainCameraController;
class ZoomedCameraController;

/// Serves the location's camera requests: a focus switches to the zoomed camera on the target, a clear
/// switches back to the free one. It also lends the cameras data proxy the world-to-screen conversion while
/// the location runs.
class CamerasController {
public:
    CamerasController(MainCameraController& mainCamera, ZoomedCameraController& zoomedCamera,
                      CityCoordinatorView& coordinator, CamerasDataProxy& cameras);
    ~CamerasController();
    CamerasController(const CamerasController&) = delete;
    CamerasController& operator=(const CamerasController&) = delete;

    void Initialize();
    void Dispose();

    void FocusOnObject(ICameraFocusTarget& target);
    void FocusOnObject(const FocusableObjectInfo& info);
    void ClearFocus();
    void SetCameraType(CameraType type);
    glm::vec2 ConvertToScreenPosition(const glm::vec3& world) const;

private:
    MainCameraController& _mainCamera;
    ZoomedCameraController& _zoomedCamera;
    CityCoordinatorView& _coordinator;
    CamerasDataProxy& _cameras;
    Subscriptions _subscriptions;
};
