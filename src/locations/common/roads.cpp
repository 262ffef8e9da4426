/*
 * Builds the waypoint graph that movers follow, as child nodes of a given parent plus links
 * between waypoints. Two kinds of link are used: `branches` added on both sides for ways open in
 * either direction, and `nextWaypoint` with `singleDirection` for ways driven one way only. The
 * aisle and pavements are two-way, while lanes, flight paths and the dock are one-way. Points
 * passed in must already stand at their final positions, because order and spacing are worked out
 * from them.
 */
#include "locations/common/roads.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "factory/movement/waypoint.h"

namespace {

constexpr float SamePlace = 0.5f;  // metres along the spine within which two spurs share a spine point
constexpr float DoorOut = 1.2f;    // metres in front of the hall's wall where a leaving truck starts to turn

Waypoint& AddWaypoint(Node& parent, std::string name, glm::vec3 at) {
    Node& node = parent.AddChild(std::move(name));
    node.SetWorldPosition(at);
    return node.Add<Waypoint>();
}

// Adds a branch on both sides without checking for an existing one, so linking the same pair twice
// stores it twice.
void Link(Waypoint& a, Waypoint& b) {
    a.branches.push_back(&b);
    b.branches.push_back(&a);
}

void Street(Waypoint& point) {
    point.width = Roads::LaneWidth;
    point.minSpeed = Roads::StreetMinSpeed;
    point.maxSpeed = Roads::StreetMaxSpeed;
}

// For points reached backwards. The door of a bay takes the same speeds but is driven forwards, so
// `LayDock` sets it up by hand.
void InBay(Waypoint& point, float width) {
    point.isReversing = point.isStrict = true;
    point.width = width;
    point.minSpeed = Roads::BayMinSpeed;
    point.maxSpeed = Roads::BayMaxSpeed;
}

}  // namespace

namespace Roads {

void LayAisle(Node& parent, float spineZ, const std::vector<Waypoint*>& points) {
    // Sorts a copy, leaving the caller's order alone. Sorting by x lets one pass build the spine
    // from left to right.
    std::vector<Waypoint*> byX = points;
    std::ranges::sort(byX, {}, [](const Waypoint* point) { return point->Position().x; });
    Waypoint* last = nullptr;
    for (Waypoint* point : byX) {
        const float x = point->Position().x;
        // The distance is measured from the last spine point, not the last spur. Spurs at x = 0,
        // 0.4 and 0.7 give two spine points: 0.4 shares the one at 0, while 0.7 is too far from it
        // and opens its own.
        if (!last || x - last->Position().x > SamePlace) {
            // The number counts the children already under the parent, so it starts at 1 only if
            // the parent was empty.
            Waypoint& spine = AddWaypoint(parent, fmt::format("Aisle{}", parent.Children().size() + 1), {x, 0, spineZ});
            if (last) Waypoint::Chain(*last, spine);
            last = &spine;
        }
        Link(*point, *last);
    }
}

void LayDock(Node& parent, const FloorPlan& plan, Waypoint& cityReturn, Waypoint& cityExit,
             const std::vector<Bay>& bays) {
    // Collects every point on the lane in any order; the sort below puts them in driving order
    // before they are linked.
    std::vector<Waypoint*> lane{&cityReturn, &cityExit};
    const float laneZ = cityExit.Position().z;
    const float doorZ = -plan.hall.size.y * 0.5f - DoorOut;
    for (std::size_t i = 0; i < bays.size(); ++i) {
        const Bay& bay = bays[i];
        const float x = bay.idle.Position().x;
        // Out: forwards through the door, then a wide right turn onto the lane.
        Waypoint& door = AddWaypoint(parent, fmt::format("Door{}", i + 1), {x, 0, doorZ});
        Waypoint& join = AddWaypoint(parent, fmt::format("Join{}", i + 1), {x + TurnOut, 0, laneZ});
        door.width = 1;
        door.minSpeed = BayMinSpeed;
        door.maxSpeed = BayMaxSpeed;
        bay.idle.nextWaypoint = &door;
        bay.idle.singleDirection = true;
        door.nextWaypoint = &join;
        door.singleDirection = true;
        lane.push_back(&join);
        // In: past the bay to the parking start, then backwards through the bay's mouth, square to the lane
        // from there on, to the parking point.
        Waypoint& mouth = AddWaypoint(parent, fmt::format("Mouth{}", i + 1), {x, 0, laneZ + BayMouth});
        InBay(mouth, 1);
        mouth.dropSpeed = true;
        InBay(bay.parking, 0.6f);
        // The way into the bay is a branch because the parking start's `nextWaypoint` is taken by
        // the lane, so a truck there can either reverse in or drive on.
        bay.parkingStart.branches.push_back(&mouth);
        bay.parkingStart.isStrict = true;
        mouth.nextWaypoint = &bay.parking;
        mouth.singleDirection = true;
        lane.push_back(&bay.parkingStart);
    }
    // Bays at x = -6, 0 and 6 have parking starts at 2, 8 and 14 and joins at 5, 11 and 17, so the
    // points of neighbouring bays interleave. Sorting by x still gives one chain without backward
    // links.
    std::ranges::sort(lane, {}, [](const Waypoint* point) { return point->Position().x; });
    for (std::size_t i = 0; i < lane.size(); ++i) {
        // Replaces the width and speeds of the parking starts as well, but leaves their `isStrict`
        // set.
        Street(*lane[i]);
        lane[i]->singleDirection = true;
        if (i > 0) lane[i - 1]->nextWaypoint = lane[i];
    }
    // A truck coming back into town faces along the lane.
    cityReturn.lookAtPosition = &lane[1]->GetNode();
}

// `number` only serves the node names. The end gets no next waypoint, so the lane stops there.
std::array<Waypoint*, 2> LayLane(Node& parent, const Path& lane, int number) {
    Waypoint& start = AddWaypoint(parent, fmt::format("Lane{}Start", number), lane.from);
    Waypoint& end = AddWaypoint(parent, fmt::format("Lane{}End", number), lane.to);
    for (Waypoint* point : {&start, &end}) Street(*point);
    start.nextWaypoint = &end;
    start.singleDirection = true;
    start.lookAtPosition = &end.GetNode();
    return {&start, &end};
}

std::vector<Waypoint*> LayWalks(Node& parent, const std::vector<Path>& walks) {
    std::vector<Waypoint*> spots;
    std::vector<std::array<Waypoint*, 2>> ends;
    for (std::size_t i = 0; i < walks.size(); ++i) {
        const Path& walk = walks[i];
        Waypoint& from = AddWaypoint(parent, fmt::format("Walk{}From", i + 1), walk.from);
        Waypoint& middle = AddWaypoint(parent, fmt::format("Walk{}Middle", i + 1), (walk.from + walk.to) * 0.5f);
        Waypoint& to = AddWaypoint(parent, fmt::format("Walk{}To", i + 1), walk.to);
        Waypoint::Chain(from, middle);
        Waypoint::Chain(middle, to);
        for (Waypoint* spot : {&from, &middle, &to}) {
            spot->width = 1.2f;
            spots.push_back(spot);
        }
        ends.push_back({&from, &to});
    }
    // Each walk's far end meets the next walk's nearest end, across a street or round the hall's side.
    for (std::size_t i = 1; i < ends.size(); ++i) {
        Waypoint* best[2] = {nullptr, nullptr};
        float nearest = 1e9f;
        for (Waypoint* a : ends[i - 1]) {
            for (Waypoint* b : ends[i]) {
                const float distance = b->DistanceTo(a->Position(), false);
                // Strictly less, so the first pair found wins a tie. In the usual layout walks 1
                // and 2 both span the same x, and they are joined at their -x ends only; walks 2
                // and 3 are joined at +x.
                if (distance < nearest) nearest = distance, best[0] = a, best[1] = b;
            }
        }
        if (best[0] && best[1]) Link(*best[0], *best[1]);
    }
    return spots;
}

void LayOneWay(const std::vector<Waypoint*>& points) {
    // Starting at 1 leaves an empty or single-point list untouched, and the last point keeps
    // whatever next waypoint it had.
    for (std::size_t i = 1; i < points.size(); ++i) {
        points[i - 1]->nextWaypoint = points[i];
        points[i - 1]->singleDirection = true;
        points[i - 1]->lookAtPosition = &points[i]->GetNode();
    }
}

}  // namespace Roads
