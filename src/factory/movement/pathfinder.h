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
};
