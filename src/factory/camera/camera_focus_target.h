#pragma once

#include <cstddef>
#include <functional>

#include "core/named_enum.h"
#include "data/proxies/cameras_data_proxy.h"

class Node;

/// Something the zoomed camera can show: a room, a conveyor, a loader, a truck, a manager seat, a product or a
/// visitor. The nodes belong to the target.
class ICameraFocusTarget {
public:
    virtual ~ICameraFocusTarget() = default;
    /// The point the zoomed camera centres on.
    virtual Node& TargetCenter() const = 0;
    /// Where a hint's hand points; none means the centre.
    virtual Node* PointerPosition() const { return nullptr; }
    /// Where tutorial hands and passive pointers point.
    virtual Node& AutoTargetPosition() const = 0;
    /// The orthographic size the zoomed camera takes.
    virtual float TargetZoom() const = 0;
    /// Whether the camera follows the target every step, or is placed once.
    virtual bool Follow() const = 0;
};

NAMED_ENUM(CameraType, int, Main = 0, Zoomed = 1);

struct FocusableObjectInfoHash {
    std::size_t operator()(const FocusableObjectInfo& info) const {
        return std::hash<ObjectId>{}(info.Id) * 31 + static_cast<std::size_t>(info.Parameters);
    }
};
