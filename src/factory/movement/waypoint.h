#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "core/named_enum.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Node;

/// A node of a scene's movement graph. Its outgoing edges are, in this order, `nextWaypoint`, `previousWaypoint`
/// (unless `singleDirection`) and every branch; an edge says nothing about the way back.
///
/// Links point into the same scene as the waypoint and die with it, so they are plain pointers.
class Waypoint : public Component {
public:
    Waypoint* previousWaypoint = nullptr;
    Waypoint* nextWaypoint = nullptr;
    bool singleDirection = false;  // `previousWaypoint` is not walked
    std::vector<Waypoint*> branches;
    float width = 0;  // metres across the lane
    /// How a physics vehicle heading here drives: backwards, aiming exactly and turning its body, braking.
    bool isReversing = false;
    bool isStrict = false;
    bool dropSpeed = false;
    /// Throttle range of a physics vehicle heading here, in twentieths of full throttle.
    float minSpeed = 0.1f;
    float maxSpeed = 1;
    /// When set, the waypoint's rotation faces this node.
    Handle<Node> lookAtPosition;

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// Metres to a point; in the ground plane unless `allowVerticalMovement`.
    float DistanceTo(glm::vec3 other, bool allowVerticalMovement) const;
    /// A random point across the lane.
    glm::vec3 GetPosition() const;

    /// Reservation of a stopping point, set and cleared by whoever stops there.
    bool IsFree() const { return _isFree; }
    void SetIsFree(bool isFree) { _isFree = isFree; }

    /// Calls `visit(Waypoint&)` for every outgoing edge, in edge order.
    template <class Visit>
    void ForEachNeighbour(Visit visit) const {
        if (nextWaypoint) visit(*nextWaypoint);
        if (previousWaypoint && !singleDirection) visit(*previousWaypoint);
        for (Waypoint* branch : branches) {
            if (branch) visit(*branch);
        }
    }

    /// Links `from` forward to `to` and `to` back to `from`, as a lane is laid out.
    static void Chain(Waypoint& from, Waypoint& to);

private:
    bool _isFree = true;
};

NAMED_ENUM(WaypointLinkType, int, Truck1Unload = 0, Truck2Unload = 1, Truck3Unload = 2, Truck1Check = 3,
           Truck2Check = 4, Truck3Check = 5, Truck1Return = 6, Truck2Return = 7, Truck3Return = 8, Truck1Idle = 9,
           Truck2Idle = 10, Truck3Idle = 11);

/// A waypoint where separately built networks meet: the linker joins all links of one type to each other.
class LinkWaypoint : public Waypoint {
public:
    explicit LinkWaypoint(WaypointLinkType type) : linkType(type) {}
    WaypointLinkType linkType;
};

NAMED_ENUM(NpcWaypointId, int, Waypoint1 = 0, Waypoint2 = 1, Waypoint3 = 2, Waypoint4 = 3, Waypoint5 = 4, Waypoint6 = 5,
           Waypoint7 = 6, Waypoint8 = 7, Waypoint9 = 8, Waypoint10 = 9, Start = 10, End = 11, Despawn = 12);

/// A waypoint that an office worker's behaviour names.
class NpcWaypoint : public Waypoint {
public:
    explicit NpcWaypoint(NpcWaypointId id) : waypoint(id) {}
    NpcWaypointId waypoint;
};
