/*
 * Finds the shortest route between waypoints with an A* search, using straight-line distance both
 * as the cost of a link and as the estimate to the target. A found route includes both ends; an
 * exhausted search gives `nullopt`. `FindRoute` adds support for a null start.
 */
#include "factory/movement/pathfinder.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "factory/movement/waypoint.h"

namespace {
float Distance(const Waypoint& a, const Waypoint& b) {
    return glm::distance(a.Position(), b.Position());
}
}  // namespace

std::optional<std::vector<Waypoint*>> Pathfinder::FindPath(Waypoint& start, Waypoint& target) {
    struct Score {
        float g = 0;
        float f = 0;
    };
    // A plain list: the first of equal scores is the one that entered first.
    std::vector<Waypoint*> open{&start};
    std::unordered_set<const Waypoint*> closed;
    std::unordered_map<const Waypoint*, Waypoint*> cameFrom;
    std::unordered_map<const Waypoint*, Score> scores{{&start, {0, Distance(start, target)}}};

    while (!open.empty()) {
        auto best = open.begin();
        for (auto it = open.begin(); it != open.end(); ++it) {
            // The strict comparison keeps the earliest entry on a tie.
            if (scores[*it].f < scores[*best].f) best = it;
        }
        Waypoint* current = *best;
        // When start and target are the same waypoint, the route holds just that one.
        if (current == &target) {
            std::vector<Waypoint*> route{current};
            while (current != &start) {
                current = cameFrom.at(current);
                route.push_back(current);
            }
            std::reverse(route.begin(), route.end());
            return route;
        }
        open.erase(best);
        closed.insert(current);
        const float g = scores[current].g;
        current->ForEachNeighbour([&](Waypoint& neighbour) {
            // A straight-line estimate never exceeds the real cost, nor drops by more than a
            // link's length, so a closed waypoint already has its best cost.
            if (closed.contains(&neighbour)) return;
            const float tentative = g + Distance(*current, neighbour);
            const bool known = std::find(open.begin(), open.end(), &neighbour) != open.end();
            // With a known cost of 7, a way costing 8 is ignored, while one costing 6 replaces
            // both parent and score.
            if (known && tentative >= scores[&neighbour].g) return;
            if (!known) open.push_back(&neighbour);
            cameFrom[&neighbour] = current;
            scores[&neighbour] = {tentative, tentative + Distance(neighbour, target)};
        });
    }
    Log::Warning("Failed to find a path {}", target.GetNode().Name());
    return std::nullopt;
}

// A null `current` ends like an unreachable target: a warning and no route.
std::optional<std::vector<Waypoint*>> Pathfinder::FindRoute(Waypoint* current, Waypoint& target) {
    auto route = current ? FindPath(*current, target) : std::nullopt;
    if (!route) Log::Warning("Failed to find a path to destination");
    return route;
}
