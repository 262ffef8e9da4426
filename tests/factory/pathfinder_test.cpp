/*
 * Builds small waypoint graphs by hand and checks the routes found through them, the linking of
 * waypoints that share a link type, and the geometry of a single waypoint. Routes are compared by
 * node name, in order from start to target. Edges come from nextWaypoint, previousWaypoint and
 * branches, so each test sets just the links its case needs.
 */
#include <gtest/gtest.h>

#include "factory/movement/pathfinder.h"
#include "factory/movement/waypoint_linker.h"
#include "movement_scene.h"

namespace {
// No route gives an empty list, so a test that must tell failure apart checks the optional itself.
std::vector<std::string> Names(const std::optional<std::vector<Waypoint*>>& route) {
    std::vector<std::string> names;
    if (route) {
        for (const Waypoint* waypoint : *route) names.push_back(waypoint->GetNode().Name());
    }
    return names;
}
}  // namespace

TEST(Pathfinder, FindsTheShortestRouteNotTheFewestSteps) {
    MovementScene city;
    // a to d directly is one long hop; through b and c it is shorter.
    Waypoint& a = city.Point("a", {0, 0, 0});
    Waypoint& b = city.Point("b", {1, 0, 3});
    Waypoint& c = city.Point("c", {1, 0, 7});
    Waypoint& d = city.Point("d", {0, 0, 10});
    Waypoint& detour = city.Point("detour", {20, 0, 5});
    // Through detour the way is about 20.6 + 20.6 = 41.2 long; through b and c it is about 3.2 + 4
    // + 3.2 = 10.3, although it has one step more.
    a.branches = {&detour, &b};
    detour.branches = {&d};
    Waypoint::Chain(b, c);
    // Chain links b and c both ways, but a reaches b through a branch, so the way back from b to a
    // has to be set by hand.
    b.previousWaypoint = &a;
    c.branches = {&d};
    EXPECT_EQ(Names(Pathfinder::FindPath(a, d)), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Names(Pathfinder::FindPath(c, a)), (std::vector<std::string>{"c", "b", "a"})) << "back along the lane";
    EXPECT_EQ(Names(Pathfinder::FindPath(b, b)), (std::vector<std::string>{"b"}));
}

TEST(Pathfinder, OfTwoEqualRoutesTakesTheOneFoundFirst) {
    MovementScene city;
    Waypoint& start = city.Point("start", {0, 0, 0});
    Waypoint& left = city.Point("left", {-3, 0, 4});
    Waypoint& right = city.Point("right", {3, 0, 4});
    Waypoint& end = city.Point("end", {0, 0, 8});
    // Both ways measure 5 + 5 = 10, since each leg is a 3-4-5 triangle. The one through
    // nextWaypoint is expected to win over the one in branches.
    start.nextWaypoint = &right;
    start.branches = {&left};
    left.branches = {&end};
    right.branches = {&end};
    EXPECT_EQ(Names(Pathfinder::FindPath(start, end)), (std::vector<std::string>{"start", "right", "end"}));
}

TEST(Pathfinder, ASingleDirectionLaneCannotBeLeftBackwards) {
    MovementScene city;
    auto lane = city.Lane("road", {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
    // The flag on the middle point alone is enough to block the way back, while the way forward
    // stays open.
    lane[1]->singleDirection = true;
    EXPECT_EQ(Names(Pathfinder::FindPath(*lane[0], *lane[2])).size(), 3u);
    EXPECT_FALSE(Pathfinder::FindPath(*lane[2], *lane[0]).has_value());
    EXPECT_EQ(city.engine.WarningCount(), 1) << "the failure is logged";
}

TEST(WaypointLinker, JoinsTheLinksOfEachTypeBothWays) {
    MovementScene city;
    auto& first = city.Point<LinkWaypoint>("first", {0, 0, 0}, WaypointLinkType::Truck1Return);
    auto& second = city.Point<LinkWaypoint>("second", {5, 0, 0}, WaypointLinkType::Truck1Return);
    auto& third = city.Point<LinkWaypoint>("third", {9, 0, 0}, WaypointLinkType::Truck1Return);
    auto& alone = city.Point<LinkWaypoint>("alone", {0, 0, 9}, WaypointLinkType::Truck2Idle);
    Waypoint& street = city.Point("street", {0, 0, 3});
    first.branches = {&street};

    // The second link is passed twice on purpose: the expected lists hold it once. The fourth has
    // no partner of its type and stays unlinked.
    WaypointLinker({&first, &second, &third, &alone, &second}).Initialize();

    EXPECT_EQ(first.branches, (std::vector<Waypoint*>{&street, &second, &third})) << "after the scene's own";
    EXPECT_EQ(second.branches, (std::vector<Waypoint*>{&first, &third}));
    EXPECT_EQ(third.branches, (std::vector<Waypoint*>{&first, &second}));
    EXPECT_TRUE(alone.branches.empty());
    EXPECT_EQ(Names(Pathfinder::FindPath(third, first)), (std::vector<std::string>{"third", "first"}));
}

TEST(Waypoint, FacesItsLookAtPointAndMeasuresInTheGroundPlane) {
    MovementScene city;
    Waypoint& bay = city.Point("bay", {0, 0, 0});
    Node& road = city.scene->AddChild("road");
    road.SetWorldPosition({10, 0, 0});
    bay.lookAtPosition = &road;
    EXPECT_NEAR(glm::dot(bay.Rotation() * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
    // In the ground plane the height of 7 is ignored: sqrt(9 + 16) = 5. With height it is sqrt(9 +
    // 49 + 16), about 8.6.
    EXPECT_FLOAT_EQ(bay.DistanceTo({3, 7, 4}, false), 5.0f);
    EXPECT_GT(bay.DistanceTo({3, 7, 4}, true), 8.0f);
    EXPECT_TRUE(bay.IsFree());
    bay.SetIsFree(false);
    EXPECT_FALSE(bay.IsFree());
}
