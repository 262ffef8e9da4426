#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/named_enum.h"
#include "core/value_by_key.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "factory/camera/camera_focus_target.h"

class ProductView;
class Waypoint;

/// Two ends of a city walk or drive.
struct PathPair {
    bool isReserved = false;
    Waypoint* start = nullptr;
    Waypoint* end = nullptr;
};

NAMED_ENUM(InterestPointType, int, DropdownPosition = 0, EventCharacterStartPoint = 1, EventCharacterTargetPoint = 2,
           TruckRandomTargetDestinationPoint = 3, PlaneTruck1TargetDestinationPoint = 4,
           PlaneTruck2TargetDestinationPoint = 5, PlaneTruck3TargetDestinationPoint = 6, PlaneTarget = 7);

/// The city of one location scene: where departing trucks leave and come back, where visitors, cars, citizens
/// and jets go, and the registry of camera focus targets by object key.
///
/// The registry lives and ends with its scene. It is not emptied when another location is chosen, because the
/// old scene runs on for a moment while the next one loads, and its departures still look up their trucks.
class CityCoordinatorView : public Component {
public:
    using WaypointPair = ValueByKey<Waypoint*, Waypoint*>;

    /// (leave point, return-start point) of each way out of the city for a truck.
    std::vector<WaypointPair> tracksExitPoints;
    /// (start, end) of the event visitors' walks.
    std::vector<WaypointPair> eventCharactersPoints;
    /// The light cars' drives.
    std::vector<PathPair> vehiclePaths;
    /// The places citizens walk between; a walk needs two different ones.
    std::vector<Waypoint*> citizenTargets;
    /// Where the jets fly off.
    Waypoint* planeExitPoint = nullptr;

    /// Stores a target under a key, replacing what was there. The target must stay until its `TargetCenter`
    /// node is destroyed or pooled, after which the key finds nothing.
    void RegisterFocusObject(const FocusableObjectInfo& objectInfo, ICameraFocusTarget& target);
    ICameraFocusTarget* GetObjectPosition(const std::optional<FocusableObjectInfo>& objectInfo) const;
    ICameraFocusTarget* GetObjectPositionById(const ObjectId& id) const;
    /// Stores the product that started last, replacing the one before. The key finds nothing once that product
    /// is back in its pool.
    void RegisterFocusObject(TutorialObjects key, ProductView& product);
    ICameraFocusTarget* GetObjectPosition(TutorialObjects key) const;

    const WaypointPair* RandomTruckDeparturePoint() const;
    /// A car path that no car started on in the last 15 s, or none.
    PathPair* RandomTransportPath();
    /// Reserves a car path for `seconds`, so that cars do not start on it one after another.
    void ReservePath(PathPair& path, double seconds);
    /// A walk between two different citizen targets, or none when the city has fewer than two.
    std::optional<PathPair> GenerateRandomCitizenPathByTargets() const;

    void RegisterPoint(InterestPointType type, Waypoint& waypoint);
    Waypoint* GetPoint(InterestPointType type) const;

private:
    struct Registered {
        ICameraFocusTarget* target;
        Handle<Node> center;  // empties when the target's node goes
    };
    std::unordered_map<FocusableObjectInfo, Registered, FocusableObjectInfoHash> _focusObjects;
    std::unordered_map<TutorialObjects, Handle<ProductView>> _products;
    std::unordered_map<InterestPointType, std::vector<Waypoint*>> _interestPoints;
    std::unordered_map<const PathPair*, Subscription> _releases;
};
