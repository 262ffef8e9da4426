/*
 * Frames one target by moving a follow point and tweening the orthographic size. SetTarget stores
 * the target and starts the zoom; each tween step, and each Update for a target that asks to be
 * followed, places the point again. Clear ends the following and leaves the point where it is.
 */
#include "factory/camera/zoomed_camera_controller.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "factory/camera/camera_focus_target.h"

VirtualCamera& ZoomedCameraController::GetVirtualCamera() const {
    if (!_virtualCamera) throw std::logic_error("No VirtualCamera on " + GetNode().Path());
    return *_virtualCamera;
}

void ZoomedCameraController::OnAwake() {
    _virtualCamera = GetNode().Get<VirtualCamera>();
    if (_virtualCamera && zoomFollowPoint) _virtualCamera->follow = zoomFollowPoint;
}

void ZoomedCameraController::SetIsActive(bool active) {
    GetNode().SetActive(active);
}

ICameraFocusTarget& ZoomedCameraController::SetTarget(ICameraFocusTarget& target) {
    VirtualCamera& camera = GetVirtualCamera();
    // Covers a follow point that was assigned only after OnAwake.
    if (zoomFollowPoint) camera.follow = zoomFollowPoint;
    _target = &target;
    _targetCenter = &target.TargetCenter();
    // Read once here; a later change in the target's answer counts only at the next SetTarget.
    _following = target.Follow();
    _zoomTween = {};
    if (camera.orthographicSize != target.TargetZoom()) {
        _zoomTween = Tween::Value<float>(camera.orthographicSize, target.TargetZoom(), ZoomSeconds,
                                         [this](float size) {
                                             GetVirtualCamera().orthographicSize = size;
                                             // The lift depends on the size, so the point must
                                             // move with the zoom even when the target is not
                                             // followed.
                                             if (_target) PlaceFollowPoint();
                                         },
                                         {.link = &GetNode()});
    }
    PlaceFollowPoint();
    return target;
}

void ZoomedCameraController::Clear() {
    // The zoom tween is left to finish.
    _following = false;
    _target = nullptr;
    _targetCenter.Reset();
}

void ZoomedCameraController::Update(double) {
    if (_following) PlaceFollowPoint();
}

void ZoomedCameraController::PlaceFollowPoint() {
    Node* point = zoomFollowPoint.Get();
    Node* center = _targetCenter.Get();
    if (!point || !center) return;
    const VirtualCamera& camera = GetVirtualCamera();
    // Lowering an orthographic camera along its own up raises everything it shows on the picture.
    const glm::vec3 up = GetNode().WorldRotation() * glm::vec3(0, 1, 0);
    // At size 12 the lift is 0.25 * 2 * 12 = 6, so the point sits 6 units below the target along
    // the camera's up.
    const float lift = (FocusHeight - 0.5f) * 2 * camera.orthographicSize;
    point->SetWorldPosition(center->WorldPosition() - up * lift);
}
