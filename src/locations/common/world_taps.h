#pragma once

#include <glm/glm.hpp>

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Camera;

/// Sends a tap on the world to the factory object under the finger: the nearest collider along the camera's
/// ray, and the first clickable on its node or above it. Taps the interface took never arrive here.
class WorldTaps : public Component {
public:
    static constexpr float RayLength = 1000;  // world units, well past the far plane

    explicit WorldTaps(Camera& camera) : _camera(camera) {}

protected:
    void OnAwake() override;
    void OnDestroy() override { _tapped.Cancel(); }

private:
    void OnTapped(glm::vec2 pixel);

    Handle<Camera> _camera;
    Subscription _tapped;
};
