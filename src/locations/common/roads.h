#pragma once

#include <array>
#include <vector>

#include "locations/common/floor_plan.h"

class Node;
class Waypoint;

/// The ways a location's movers take, laid over the waypoints its scene named. Every route the factory asks
/// for runs along them: a loader between any two of its points, a truck from its bay out of town and from
/// the town's far end back into its bay, a car along a street, a citizen between any two pavement spots and
/// a jet from an apron onto the runway and away.
namespace Roads {

/// Throttle ranges of a truck, in twentieths of full throttle: on the street, and creeping in and out of
/// the bays.
constexpr float StreetMinSpeed = 8, StreetMaxSpeed = 20;
constexpr float BayMinSpeed = 4, BayMaxSpeed = 8;
constexpr float LaneWidth = 3.5f;
/// In metres: how far past its bay a returning truck stops before it reverses in; how far from the lane the
/// bay's mouth is, where the truck is square to it, and its parking point, from where it glides home; and
/// how far along the lane from its bay a leaving truck is back on it.
constexpr float ReverseRunUp = 8;
constexpr float BayMouth = 2;
constexpr float BayParking = 4.5f;
constexpr float TurnOut = 11;

/// The aisle's spine, along its middle, with a spur to each of the loaders' points and each rest point. A
/// forklift backs out of one point onto the spine, drives along it and turns in to the next.
void LayAisle(Node& parent, float spineZ, const std::vector<Waypoint*>& points);

/// One truck's bay, as the scene named its points.
struct Bay {
    Waypoint& idle;
    Waypoint& parkingStart;
    Waypoint& parking;
};

/// The dock's near lane from the town's return point to its exit, driven towards +x: each truck pulls out of
/// its bay onto it, and a returning truck runs past its bay to its parking start and reverses in.
void LayDock(Node& parent, const FloorPlan& plan, Waypoint& cityReturn, Waypoint& cityExit,
             const std::vector<Bay>& bays);

/// One lane each way, from `from` to `to`: a car path's two ends.
std::array<Waypoint*, 2> LayLane(Node& parent, const Path& lane, int number);

/// The pavements, joined at their ends across the streets so that a townsperson can walk between any two of
/// their spots; the spots they choose between.
std::vector<Waypoint*> LayWalks(Node& parent, const std::vector<Path>& walks);

/// A chain of waypoints in order, each linked to the next only, as a jet flies.
void LayOneWay(const std::vector<Waypoint*>& points);

}  // namespace Roads
