#pragma once

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <optional>

#include "engine/reactive/subscription.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class CamerasDataProxy;
struct Pinch;

/// The free camera of a location, on the main virtual camera's node. One finger drags the ground, which stays
/// under the finger, and lets it glide on when released; two fingers (or the wheel) pinch-zoom about the point
/// between them. The view never shows past the world's edges, which four markers give.
///
/// The pan record keeps the last 40 steps of the drag; a turn of more than 15 degrees or a pause of one step
/// starts it afresh, so the glide follows only the last straight stroke.
class MainCameraController : public Component {
public:
    static constexpr int MaxMomentumSteps = 40;

    /// Markers of the world's edges: the x of the horizontal pair and the z of the vertical pair bound what
    /// the view may show. A padding is added to its marker's coordinate.
    Handle<Node> horizontalStart;
    Handle<Node> horizontalEnd;
    Handle<Node> verticalStart;
    Handle<Node> verticalEnd;
    float horizontalStartPadding = 0;
    float horizontalEndPadding = 0;
    float verticalStartPadding = 0;
    float verticalEndPadding = 0;
    float minZoom = 10;  // orthographic sizes the pinch keeps within
    float maxZoom = 20;
    float decay = 0.95f;  // of the glide, after each step

    /// `isSomeScreenActive` tells whether a screen above the main one is open; the camera then stays.
    MainCameraController(Camera& renderCamera, CamerasDataProxy& cameras, std::function<bool()> isSomeScreenActive);

    bool CanMoveCamera() const;
    bool CanZoomCamera() const;
    bool IsActive() const { return Component::IsActive(); }
    void SetIsActive(bool active);
    /// The render camera's pixel of a world point.
    glm::vec2 ConvertToScreenPosition(const glm::vec3& world) const;

    VirtualCamera& GetVirtualCamera() const;
    bool IsGliding() const { return glm::dot(_momentum, _momentum) > GlideStop; }
    bool IsPinching() const { return _pinching; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(double seconds) override;

private:
    static constexpr float SmallStep = 10;     // squared pixels below which a pan step counts as a pause
    static constexpr float TurnLimit = 15;     // degrees of turn between steps that starts a new stroke
    static constexpr float GlideStop = 0.01f;  // squared pixels per step below which the glide ends
    static constexpr float GlideBoost = 1.25f;

    void PerformPan(glm::vec2 delta);
    void PanPressStarted();
    void EndPress(bool allowMomentum);
    void ZoomStart();
    void ZoomEnd();
    void Zoom(const Pinch& pinch);
    void ClearMomentumData(bool allowMomentum);
    /// Moves the view as a finger moving by `pixels` drags the ground.
    void MoveCamera(glm::vec2 pixels);
    void CalculateBorders();
    /// Shifts the follow offset so that the view stays within the borders.
    void ClampToBorders();

    Handle<Camera> _renderCamera;
    CamerasDataProxy& _cameras;
    std::function<bool()> _isSomeScreenActive;
    VirtualCamera* _virtualCamera = nullptr;
    std::optional<glm::vec2> _minBorder;  // x and z of the world's edges, once the markers are read
    std::optional<glm::vec2> _maxBorder;
    std::array<glm::vec2, MaxMomentumSteps> _deltaSteps{};
    int _deltaStepCount = 0;
    glm::vec2 _lastSwipeDir{0};
    glm::vec2 _momentum{0};
    bool _pinching = false;
    bool _panning = false;  // the current press has moved the view
    Subscription _dropDragDataTimer;
    Subscriptions _input;
};
