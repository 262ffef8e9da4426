#pragma once

#include <vector>

class LinkWaypoint;

/// Joins the separately built networks of a scene: every link waypoint gains a branch to each other link of
/// its type, so the truck lanes of each parking place meet the city's streets.
class WaypointLinker {
public:
    explicit WaypointLinker(std::vector<LinkWaypoint*> links) : _links(std::move(links)) {}

    /// Once, as the scene starts.
    void Initialize();

private:
    std::vector<LinkWaypoint*> _links;
};
