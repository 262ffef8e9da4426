/*
 * Turns touch input into moves of a virtual camera over the ground. Pans, glides and pinches
 * change followOffset or orthographicSize and then call ClampToBorders, which pulls the view back
 * inside the borders. While a finger drags, PerformPan records its steps; EndPress averages them
 * into _momentum, which Update then spends. Subscriptions last from OnEnable to OnDisable, and
 * clamping has no effect until OnStart has read the markers.
 */
#include "factory/camera/main_camera_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "data/proxies/cameras_data_proxy.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/camera/camera_ground.h"

MainCameraController::MainCameraController(Camera& renderCamera, CamerasDataProxy& cameras,
                                           std::function<bool()> isSomeScreenActive)
    : _renderCamera(renderCamera), _cameras(cameras), _isSomeScreenActive(std::move(isSomeScreenActive)) {}

VirtualCamera& MainCameraController::GetVirtualCamera() const {
    if (!_virtualCamera) throw std::logic_error("No VirtualCamera on " + GetNode().Path());
    return *_virtualCamera;
}

void MainCameraController::OnAwake() {
    _virtualCamera = GetNode().Get<VirtualCamera>();
}

void MainCameraController::OnStart() {
    CalculateBorders();
}

void MainCameraController::CalculateBorders() {
    // With a marker missing, both borders stay empty and ClampToBorders leaves the view unbounded.
    if (!horizontalStart || !horizontalEnd || !verticalStart || !verticalEnd) return;
    // The vec2 holds world x in x and world z in y; ClampToBorders relies on this when it builds
    // the 3D offset.
    _minBorder = glm::vec2(horizontalStart->WorldPosition().x + horizontalStartPadding,
                           verticalStart->WorldPosition().z + verticalStartPadding);
    _maxBorder = glm::vec2(horizontalEnd->WorldPosition().x + horizontalEndPadding,
                           verticalEnd->WorldPosition().z + verticalEndPadding);
}

void MainCameraController::OnEnable() {
    const TouchActions& touch = Engine::Current().GetInput().Touch();
    _input += touch.pan.performed.Subscribe([this](const glm::vec2& delta) { PerformPan(delta); });
    _input += touch.panPress.started.Subscribe([this](const glm::vec2&) { PanPressStarted(); });
    _input += touch.panPress.canceled.Subscribe([this](const glm::vec2&) {
        EndPress(true);
        ZoomEnd();
    });
    _input += touch.secondaryContact.started.Subscribe([this](const glm::vec2&) {
        _panning = true;  // what the first finger moved so far is spent
        // Drops the drag record and the momentum, so no glide runs on under the pinch.
        EndPress(false);
        ZoomStart();
    });
    _input += touch.secondaryContact.canceled.Subscribe([this](const glm::vec2&) { ZoomEnd(); });
    _input += touch.primaryPosition.canceled.Subscribe([this](const glm::vec2&) { ZoomEnd(); });
    _input += touch.pinch.performed.Subscribe([this](const Pinch& pinch) { Zoom(pinch); });
}

void MainCameraController::OnDisable() {
    // A focused view takes no pan or pinch.
    _input.Clear();
    _dropDragDataTimer.Cancel();
    _pinching = false;
    ClearMomentumData(false);
}

void MainCameraController::SetIsActive(bool active) {
    GetNode().SetActive(active);
}

bool MainCameraController::CanMoveCamera() const {
    // Without a predicate no screen counts as open; calling an empty std::function would throw.
    return _cameras.AllowMovement && !(_isSomeScreenActive && _isSomeScreenActive());
}

bool MainCameraController::CanZoomCamera() const {
    return _cameras.AllowZoom && !(_isSomeScreenActive && _isSomeScreenActive());
}

glm::vec2 MainCameraController::ConvertToScreenPosition(const glm::vec3& world) const {
    return _renderCamera ? _renderCamera->WorldToScreen(world).position : glm::vec2(0);
}

void MainCameraController::PanPressStarted() {
    // A press on the world stops a glide; a press on a button never gets here and lets it run on.
    _panning = false;
    ClearMomentumData(false);
}

// EndPress sums the whole array, so unused slots must be zero. With true the momentum survives,
// since EndPress has just computed it.
void MainCameraController::ClearMomentumData(bool allowMomentum) {
    _deltaStepCount = 0;
    _deltaSteps.fill(glm::vec2(0));
    if (!allowMomentum) _momentum = glm::vec2(0);
}

void MainCameraController::PerformPan(glm::vec2 delta) {
    if (_pinching || !CanMoveCamera()) return;
    if (!_panning) {
        // The first movement heard is the one past the slop; the ground follows the finger from where it touched.
        _panning = true;
        if (const Finger* primary = Engine::Current().GetInput().Primary()) delta = primary->position - primary->start;
    }
    // Compares squared lengths: a step of (3, 0) gives 9 and is a pause, (3, 1) gives 10 and is
    // recorded. The other branch can therefore normalize without dividing by zero.
    if (glm::dot(delta, delta) < SmallStep) {
        // A pause, or a slow drag: the ground still follows, but unless the finger speeds up at once, a glide
        // starts from rest.
        _dropDragDataTimer = Time::NextFrame([this] { ClearMomentumData(true); });
    } else {
        _dropDragDataTimer.Cancel();
        const glm::vec2 direction = glm::normalize(delta);
        if (glm::dot(_lastSwipeDir, _lastSwipeDir) >= 1e-10f) {
            // Rounding can push the product of two unit vectors just past 1, where acos gives NaN,
            // hence the clamp.
            const float cosine = std::clamp(glm::dot(direction, _lastSwipeDir), -1.0f, 1.0f);
            if (cosine < 0 || glm::degrees(std::acos(cosine)) > TurnLimit) ClearMomentumData(true);
        }
        _lastSwipeDir = direction;
        // A ring: step 41 overwrites slot 0, so the latest 40 remain while the count runs on.
        _deltaSteps[_deltaStepCount % MaxMomentumSteps] = delta;
        ++_deltaStepCount;
    }
    MoveCamera(delta);
}

void MainCameraController::EndPress(bool allowMomentum) {
    _dropDragDataTimer.Cancel();
    if (allowMomentum && _deltaStepCount > 0) {
        glm::vec2 sum(0);
        for (const glm::vec2& step : _deltaSteps) sum += step;
        // Divides by the steps held, not the array's size: (10, 0) and (20, 0) give (15, 0), while
        // 50 steps are divided by 40.
        _momentum = sum / static_cast<float>(std::min(_deltaStepCount, MaxMomentumSteps));
    }
    ClearMomentumData(allowMomentum);
}

void MainCameraController::Update(double) {
    if (!IsGliding()) return;
    // Momentum is in pixels per update, not scaled by time. From (10, 0) with the default decay,
    // the first update moves 12.5 pixels and the next 11.875.
    MoveCamera(_momentum * GlideBoost);
    _momentum *= decay;
}

void MainCameraController::MoveCamera(glm::vec2 pixels) {
    VirtualCamera& camera = GetVirtualCamera();
    const glm::vec2 viewport = _renderCamera ? _renderCamera->Viewport() : glm::vec2(0);
    const glm::vec2 centre = viewport / 2.0f;
    const CameraPose pose = camera.Pose();
    // Both points come from one pose, so their difference is the ground distance that the pixels
    // cover at the centre. If either is empty, the offset stays.
    const auto from = camera_ground::At(pose, viewport, centre - pixels);
    const auto to = camera_ground::At(pose, viewport, centre);
    if (from && to) {
        // The ground that was under the finger comes with it.
        camera.followOffset += glm::vec3(from->x - to->x, 0, from->z - to->z);
    }
    ClampToBorders();
}

void MainCameraController::ZoomStart() {
    if (CanZoomCamera()) _pinching = true;
}

void MainCameraController::ZoomEnd() {
    _pinching = false;
}

void MainCameraController::Zoom(const Pinch& pinch) {
    // A factor of zero would break the division below, and a negative one would turn the size
    // negative.
    if (!CanZoomCamera() || pinch.factor <= 0) return;
    VirtualCamera& camera = GetVirtualCamera();
    const glm::vec2 viewport = _renderCamera ? _renderCamera->Viewport() : glm::vec2(0);
    const auto before = camera_ground::At(camera.Pose(), viewport, pinch.centre);
    // Spreading the fingers brings the ground closer.
    camera.orthographicSize = std::clamp(camera.orthographicSize / pinch.factor, minZoom, maxZoom);
    // Measured again with the new size; adding the difference puts the same ground back under the
    // fingers. With the default limits, size 16 and factor 2 give 8, which is held at 10.
    const auto after = camera_ground::At(camera.Pose(), viewport, pinch.centre);
    if (before && after) camera.followOffset += glm::vec3(before->x - after->x, 0, before->z - after->z);
    ClampToBorders();
}

void MainCameraController::ClampToBorders() {
    if (!_minBorder || !_maxBorder || !_renderCamera) return;
    VirtualCamera& camera = GetVirtualCamera();
    const auto seen = camera_ground::Seen(camera.Pose(), _renderCamera->Viewport());
    if (!seen) return;
    glm::vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float low = (*_minBorder)[axis];
        const float high = (*_maxBorder)[axis];
        // Tested first, because so wide a view cannot satisfy both edges. For borders -50 and 50,
        // a view from -70 to 50 is centred by a shift of 10; one from -60 to -20 fits and also
        // shifts by 10, to its low edge.
        if (seen->max[axis] - seen->min[axis] >= high - low) {
            // A world smaller than the view sits in its middle.
            shift[axis] = (low + high) / 2 - (seen->min[axis] + seen->max[axis]) / 2;
        } else if (seen->min[axis] < low) {
            shift[axis] = low - seen->min[axis];
        } else if (seen->max[axis] > high) {
            shift[axis] = high - seen->max[axis];
        }
    }
    camera.followOffset += glm::vec3(shift.x, 0, shift.y);
}
