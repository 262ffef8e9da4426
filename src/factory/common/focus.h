#pragma once

#include <optional>
#include <utility>
#include <variant>

#include <glm/glm.hpp>

#include "core/ids/object_ids.h"
#include "core/named_enum.h"
#include "factory/common/interaction_point.h"

NAMED_ENUM(FocusableParameters, int, Null = 0, IsSpot = 1, IsManager = 2);
/// The product on a line, which tutorial steps name.
NAMED_ENUM(TutorialObjects, int, Product = 0);

/// The key under which a factory object is found for the camera and the tutorials.
struct FocusKey {
    std::variant<ObjectId, TutorialObjects> id;
    FocusableParameters parameters = FocusableParameters::Null;
    bool operator==(const FocusKey&) const = default;
};

/// What the zoomed camera can show.
class ICameraFocusTarget {
public:
    virtual ~ICameraFocusTarget() = default;
    virtual glm::vec3 TargetCenter() const = 0;
    /// Where coins and pointers start; the centre unless the object says otherwise.
    virtual glm::vec3 PointerPosition() const { return TargetCenter(); }
    virtual float TargetZoom() const { return 10; }
    virtual bool Follow() const { return false; }
};

/// The city's registry of focus targets and its truck routes, as the factory uses them.
class ICityCoordinator {
public:
    virtual ~ICityCoordinator() = default;
    virtual void RegisterFocusObject(const FocusKey& key, ICameraFocusTarget& target) = 0;
    /// Where the object registered under the key points now; none while nothing is registered under it.
    virtual std::optional<glm::vec3> GetObjectPositionById(const FocusKey& key) const = 0;
    /// One exit of the city: the point a leaving truck drives to and the point its return starts from.
    virtual std::pair<InteractionPoint*, InteractionPoint*> RandomTruckDeparturePoint() = 0;
};
