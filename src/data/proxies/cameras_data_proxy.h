#pragma once

#include <functional>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/ids/object_ids.h"
#include "engine/reactive/subject.h"

class ICameraFocusTarget;  // what the zoomed camera can show; the scene's objects implement it

NAMED_ENUM(FocusableParameters, int, Null = 0, IsManager = 1, IsSpot = 2);
/// Focus keys of things that are not production objects: `Product` is the product now running on a line, by
/// which a tutorial step that waits for a product shows it.
NAMED_ENUM(TutorialObjects, int, None = 0, Product = 1);

/// The key under which a scene object registers as a focus target.
struct FocusableObjectInfo {
    ObjectId Id;
    FocusableParameters Parameters = FocusableParameters::Null;
    bool operator==(const FocusableObjectInfo&) const = default;
};

/// A camera request: a target to show, an object to find in the focus registry, or a room to treat as tapped.
/// Each subscriber takes its own kind.
using FocusRequest = std::variant<ICameraFocusTarget*, FocusableObjectInfo, RoomId>;

/// The one way to ask the camera to show something, go back to what it showed before, or show nothing.
class CamerasDataProxy {
public:
    const Subject<FocusRequest>& RequestFocus() const { return _requestFocus; }
    const Subject<bool>& ClearFocus() const { return _clearFocus; }

    void CallFocusOn(ICameraFocusTarget* target) { _requestFocus.Publish(target); }
    void CallFocusOn(const FocusableObjectInfo& target) { _requestFocus.Publish(target); }
    /// Remembers `previous` to come back to, then shows `next`; either may be none.
    void CallFocusOn(const std::optional<FocusRequest>& next, const std::optional<FocusRequest>& previous);
    /// Shows the last remembered request again; false when there is none.
    bool CallPreviousFocus();
    void RequestClearFocus() { _clearFocus.Publish(true); }
    void ClearQueue() { _previousFocus.clear(); }
    void SaveFocusTarget(ICameraFocusTarget* target) { LastFocusTarget = target; }

    ICameraFocusTarget* LastFocusTarget = nullptr;
    bool AllowZoom = true;
    bool AllowMovement = true;
    /// World to screen position; set by the camera while a location runs.
    std::function<glm::vec2(glm::vec3)> ConvertToScreenPosition;

private:
    Subject<FocusRequest> _requestFocus;
    Subject<bool> _clearFocus;
    std::vector<FocusRequest> _previousFocus;
};
