/*
 * Groups the links by type and connects every pair within a group in both directions; a second
 * call to Initialize would append the same branches again.
 */
#include "factory/movement/waypoint_linker.h"

#include <algorithm>

#include "factory/movement/waypoint.h"

void WaypointLinker::Initialize() {
    for (WaypointLinkType type : EnumValues<WaypointLinkType>()) {
        std::vector<LinkWaypoint*> ofType;
        for (LinkWaypoint* link : _links) {
            // A link listed twice counts once, or its partners would get duplicate branches.
            if (link->linkType == type && std::find(ofType.begin(), ofType.end(), link) == ofType.end()) {
                ofType.push_back(link);
            }
        }
        if (ofType.size() < 2) continue;
        for (LinkWaypoint* link : ofType) {
            for (LinkWaypoint* other : ofType) {
                if (other != link) link->branches.push_back(other);
            }
        }
    }
}
