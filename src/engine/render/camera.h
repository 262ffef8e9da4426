#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

#include "engine/physics/ray.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Node;

/// Where an orthographic camera stands, where it looks (its +z), and half the height of what it shows,
/// in world units.
struct CameraPose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    float orthographicSize = 15;
};

/// A place the render camera can be. It looks the way its node faces and stands at the point it follows
/// (its own node when it follows nothing) plus a world-space offset. The render camera takes the active one
/// of highest priority; on a tie the first in the scene tree wins.
class VirtualCamera : public Component {
public:
    int priority = 0;
    Handle<Node> follow;
    glm::vec3 followOffset{0};
    float orthographicSize = 15;

    CameraPose Pose() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// A point of the world on the screen: pixels from the bottom left, and depth from 0 (near) to 1 (far).
struct ScreenPoint {
    glm::vec2 position{0};
    float depth = 0;
    bool visible = false;  // inside the picture and between the near and far planes
};

/// The one camera the world is drawn with. Each late update it follows the live virtual camera, and when the
/// live one changes it glides from where it was to the new one over `blendSeconds`. Without virtual cameras
/// it shows its own node with its own `orthographicSize`. It moves its node to its pose, so billboards and
/// game code can read it like any transform.
class Camera : public Component {
public:
    float blendSeconds = 0.6f;
    float orthographicSize = 15;
    float nearPlane = 0.1f;
    float farPlane = 400;

    /// The picture's size in pixels, which sets the aspect ratio and the unit of screen points.
    void SetViewport(const glm::vec2& pixels) { _viewport = pixels; }
    const glm::vec2& Viewport() const { return _viewport; }

    const CameraPose& Pose() const { return _pose; }
    VirtualCamera* Live() const { return _live.Get(); }
    bool IsBlending() const { return _blendFrom.has_value(); }
    /// Jumps to the live virtual camera, ending any blend.
    void Snap();

    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::mat4 ViewProjection() const { return Projection() * View(); }

    ScreenPoint WorldToScreen(const glm::vec3& world) const;
    /// The ray through a pixel of the picture, from the near plane into the world.
    Ray ScreenToRay(const glm::vec2& pixel) const;

    void OnStart() override { Snap(); }
    void LateUpdate(double seconds) override;

private:
    VirtualCamera* FindLive() const;
    void Apply();

    CameraPose _pose;
    Handle<VirtualCamera> _live;
    std::optional<CameraPose> _blendFrom;
    double _blendElapsed = 0;
    glm::vec2 _viewport{1080, 1920};
};

/// The look of the game's camera: pitched down `pitch` degrees, then turned `yaw` degrees to the right.
glm::quat CameraRotation(float pitchDegrees, float yawDegrees);
