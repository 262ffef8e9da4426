#pragma once

#include <optional>
#include <vector>

class Waypoint;

/// Shortest routes over the waypoint graph, by A* with straight-line distances. Among routes of equal length
/// the one whose waypoints were found first wins, which follows the edge order: next, previous, branches.
class Pathfinder {
public:
    /// The route from `start` to `target`, both included; none, with a log line, when there is no route.
    static std::optional<std::vector<Waypoint*>> FindPath(Waypoint& start, Waypoint& target);
    /// A mover's route from the waypoint it stands on, which it may not have; none, with a log line of the
    /// mover's, when there is no route.
    static std::optional<std::vector<Waypoint*>> FindRoute(Waypoint* current, Waypoint& target);
};
