#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

class ICameraFocusTarget;

/// The camera that shows one object, on the zoomed virtual camera's node. It follows `zoomFollowPoint`, which
/// it keeps where the target appears in the space above its popup, and takes the target's zoom in half a
/// second.
class ZoomedCameraController : public Component {
public:
    /// Of the picture's height from the bottom: room popups are bottom sheets, and the object shows above them.
    static constexpr float FocusHeight = 0.75f;
    static constexpr double ZoomSeconds = 0.5;

    Handle<Node> zoomFollowPoint;

    /// Focuses a target and returns it. The target must stay until `Clear` or the next `SetTarget`.
    ICameraFocusTarget& SetTarget(ICameraFocusTarget& target);
    void Clear();
    ICameraFocusTarget* Target() const { return _target; }

    bool IsActive() const { return Component::IsActive(); }
    void SetIsActive(bool active);
    VirtualCamera& GetVirtualCamera() const;

protected:
    void OnAwake() override;
    void Update(double seconds) override;

private:
    /// Puts the follow point where the camera shows the target at `FocusHeight`.
    void PlaceFollowPoint();

    VirtualCamera* _virtualCamera = nullptr;
    ICameraFocusTarget* _target = nullptr;
    Handle<Node> _targetCenter;  // empties when the target's node goes
    bool _following = false;
    Tween _zoomTween;
};
