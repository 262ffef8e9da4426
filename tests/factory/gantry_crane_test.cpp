#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "factory/loaders/loader_view.h"
#include "movement_scene.h"

namespace {

/// One look of a crane: a carriage that slides along z between its markers, and a hook under it that drops
/// 3 m to pick.
struct Crane : MovementScene {
    Node& Marker(const char* name, glm::vec3 at) {
        Node& node = look.AddChild(name);
        node.SetLocalPosition(at);
        return node;
    }

    Node& look = scene->AddChild("Milestone0");
    Node& carriage = Marker("Trolley", {0, 4, 0});
    Node& hook = Marker("Hook", {0, 4, 0});
    Node& plane = Marker("Plane", {0, 1, 0});
    GantryLoaderMilestoneVisual& visual = look.Add<GantryLoaderMilestoneVisual>(GantryLoaderMilestoneVisual::Parts{
        .carriage = carriage,
        .carriageStart = Marker("TrolleyStart", {0, 4, -1}),
        .carriageEnd = Marker("TrolleyEnd", {0, 4, 1}),
        .hook = hook,
        .hookStart = Marker("HookStart", {0, 4, 0}),
        .hookEnd = Marker("HookEnd", {0, 1, 0}),
        .hookUnloadEnd = Marker("HookUnloadEnd", {0, 2, 0}),
        .planeObject = plane,
    });
};

}  // namespace

// With the default fractions a 5 s pick takes the product at 3 s, with the carriage over the storage and the
// hook at the bottom; a 5 s hand-over gives it up at 1 s, and the carriage goes home once the crane is empty.
TEST(GantryCrane, TheHookTakesTheProductAtThreeFifthsAndGivesItUpAtOneFifth) {
    Crane crane;
    crane.engine.Step();
    EXPECT_FALSE(crane.plane.IsActiveSelf());
    double taken = -1;
    crane.visual.PlayCollectAnimation(5, false, [&] {
        taken = Time::Now();
        return true;
    });
    const double start = Time::Now();
    crane.RunUntil([&] { return taken >= 0; }, 10);
    EXPECT_NEAR(taken - start, 3, 0.05);
    EXPECT_TRUE(crane.visual.IsPlaneActive());
    EXPECT_NEAR(crane.carriage.LocalPosition().z, 1, 1e-3f);
    crane.engine.Step();
    EXPECT_NEAR(crane.hook.LocalPosition().y, 1, 0.1f) << "at the bottom";
    EXPECT_NEAR(crane.hook.LocalPosition().z, 1, 1e-3f) << "under the carriage";
    crane.Run(2.1);
    EXPECT_NEAR(crane.hook.LocalPosition().y, 4, 1e-3f) << "up again";

    double given = -1;
    crane.visual.PlayUnloadAnimation(5, [&] {
        given = Time::Now();
        return false;
    });
    const double unloadStart = Time::Now();
    crane.RunUntil([&] { return given >= 0; }, 10);
    EXPECT_NEAR(given - unloadStart, 1, 0.05);
    EXPECT_FALSE(crane.visual.IsPlaneActive()) << "empty";
    crane.Run(3);
    EXPECT_NEAR(crane.carriage.LocalPosition().z, -1, 1e-3f) << "home";
}
