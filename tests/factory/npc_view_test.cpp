/*
 * Runs a worker through lists of timed actions at two linked desks and checks its animation, its
 * tablet, its look and its position. Hire attaches the view to the worker and fills in its fields,
 * after which stepping the engine drives the behaviour. Lists of two, one and no actions are
 * covered: the worker walks in a loop, stays where it is, or is hidden.
 */
#include <gtest/gtest.h>

#include "factory/city/npc_view.h"
#include "factory/movement/human_ai.h"
#include "movement_scene.h"

namespace {

struct Office : MovementScene {
    Office() {
        first = &Point<NpcWaypoint>("desk1", {0, 0, 0}, NpcWaypointId::Waypoint1);
        second = &Point<NpcWaypoint>("desk2", {4, 0, 0}, NpcWaypointId::Waypoint2);
        Waypoint::Chain(*first, *second);
        worker.Add<HumanAi>();
        office = &worker.AddChild("office").Add<CitizenAppearance>(CitizenAppearanceType::OfficeWorker);
        factory = &worker.AddChild("factory").Add<CitizenAppearance>(CitizenAppearanceType::FactoryWorker);
    }

    NpcView& Hire(const NpcBehaviourSo& behaviour) {
        auto& npc = worker.Add<NpcView>();
        // The view keeps the address, not a copy, so a temporary behaviour must not be passed.
        npc.behaviour = &behaviour;
        npc.waypoints = {first, second};
        npc.appearances = {office, factory};
        npc.tabletObject = &tablet;
        return npc;
    }

    Node& worker = scene->AddChild("worker");
    Node& tablet = worker.AddChild("tablet");
    NpcWaypoint* first = nullptr;
    NpcWaypoint* second = nullptr;
    CitizenAppearance* office = nullptr;
    CitizenAppearance* factory = nullptr;
};

NpcActionSo For(NpcActionType action, float seconds) {
    return {.action = action, .fixedDuration = true, .fixedDurationSeconds = seconds};
}

}  // namespace

TEST(NpcView, GoesFromDeskToDeskTypingAndWritingInTurn) {
    Office office;
    const NpcBehaviourSo round{{
        {NpcWaypointId::Waypoint1, For(NpcActionType::TypingPC, 2)},
        {NpcWaypointId::Waypoint2, For(NpcActionType::Writing, 2)},
    }};
    NpcView& npc = office.Hire(round);
    office.engine.Step();
    EXPECT_TRUE(office.office->GetNode().IsActiveSelf());
    EXPECT_FALSE(office.factory->GetNode().IsActiveSelf()) << "only looks of its kind";
    EXPECT_EQ(npc.CurrentAnimation(), NpcActionType::TypingPC) << "it starts at its first desk";

    // The wait has to cover 2 s of typing and the 4 unit walk to the second desk; the 10 s limit
    // ends it if writing never starts.
    office.RunUntil([&] { return npc.CurrentAnimation() == NpcActionType::Writing; }, 10);
    EXPECT_EQ(npc.CurrentAnimation(), NpcActionType::Writing);
    EXPECT_LT(office.second->DistanceTo(office.worker.WorldPosition(), false), 0.55f);
    EXPECT_TRUE(office.tablet.IsActiveSelf());

    office.RunUntil([&] { return npc.CurrentAnimation() == NpcActionType::TypingPC; }, 10);
    EXPECT_FALSE(office.tablet.IsActiveSelf());
    // After the last action the index wraps from 1 back to 0.
    EXPECT_EQ(npc.ActiveIndex(), 0u);
}

TEST(NpcView, WithOneActionRepeatsItInPlace) {
    Office office;
    // The single action names the desk at x = 4, yet the worker is expected to stay at the origin:
    // with nothing to alternate with, it does not walk even to that desk. Five seconds leave room
    // for several one-second turns.
    const NpcBehaviourSo typing{{{NpcWaypointId::Waypoint2, For(NpcActionType::TypingPC, 1)}}};
    NpcView& npc = office.Hire(typing);
    office.Run(5);
    EXPECT_EQ(npc.CurrentAnimation(), NpcActionType::TypingPC);
    EXPECT_EQ(office.worker.WorldPosition(), glm::vec3(0)) << "no walking";
}

TEST(NpcView, WithNoActionsIsHidden) {
    Office empty;
    const NpcBehaviourSo nothing;
    empty.Hire(nothing);
    empty.engine.Step();
    EXPECT_FALSE(empty.worker.IsActiveSelf());
}
