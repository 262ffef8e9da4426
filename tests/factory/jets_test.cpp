/*
 * Checks that jets come from a pool, wear the colours of their own flight, and return to the pool
 * both at the end of the path and when the scene holding the path is destroyed. The fixture lays a
 * three-point lane in the scene but keeps the jets under another node of the engine root, so they
 * outlive that scene. A test calls Create with the lane's ends and two colours, steps the engine,
 * and reads the pool's spawned count.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "factory/jets/jet_view.h"
#include "factory/movement/jet_ai.h"
#include "movement_scene.h"

namespace {

/// The run's jets live outside the location scene, whose runway they fly along.
struct Runway : MovementScene {
    Runway() {
        // Flat for the first 40 units, then climbing 30 over the next 80, which is why the jets
        // are allowed to move vertically.
        auto runway = Lane("runway", {{0, 0, 0}, {0, 0, 40}, {0, 30, 120}});
        start = runway.front();
        exit = runway.back();
    }

    JetView& MakeJet() {
        Node& jet = hangar.AddChild("jet");
        jet.Add<JetAi>().allowVerticalMovement = true;
        jet.AddChild("model").Add<MeshRenderer>(livery);
        return jet.Add<JetView>();
    }

    // Returns null when no material has the name; the tests dereference the result directly, so
    // they ask just for names that livery defines.
    static const Material* Find(const MeshRenderer& renderer, std::string_view name) {
        for (const Material& material : renderer.Materials()) {
            if (material.name == name) return &material;
        }
        return nullptr;
    }

    /// A placeholder model: just its materials.
    Mesh livery{.submeshes = {{.material = {std::string(JetView::MainMaterial)}},
                              {.material = {std::string(JetView::SecondaryMaterial)}},
                              {.material = {"glass", {0, 0, 1, 1}}}}};

    Node& hangar = engine.Root().AddChild("jets");
    // Members are built in declaration order, so livery and hangar must stay above the factory,
    // whose callback uses both.
    JetsFactory jets{[this]() -> JetView& { return MakeJet(); }};
    Waypoint* start = nullptr;
    Waypoint* exit = nullptr;
};

}  // namespace

TEST(Jets, TwoJetsFlyAtOnceInTheirOwnColoursAndGoBackToThePool) {
    Runway runway;
    const glm::vec4 red{1, 0, 0, 1}, white{1, 1, 1, 1}, blue{0, 0, 1, 1};
    JetView& first = runway.jets.Create({runway.start, runway.exit, red, white});
    runway.Run(0.5);
    JetView& second = runway.jets.Create({runway.start, runway.exit, blue, red});
    EXPECT_NE(&first, &second);
    const auto& firstModel = *first.GetNode().GetInChildren<MeshRenderer>();
    const auto& secondModel = *second.GetNode().GetInChildren<MeshRenderer>();
    EXPECT_EQ(Runway::Find(firstModel, JetView::MainMaterial)->color, red);
    EXPECT_EQ(Runway::Find(firstModel, JetView::SecondaryMaterial)->color, white);
    EXPECT_EQ(Runway::Find(secondModel, JetView::MainMaterial)->color, blue);
    EXPECT_EQ(Runway::Find(secondModel, "glass")->color, glm::vec4(0, 0, 1, 1)) << "other materials keep theirs";
    EXPECT_EQ(runway.jets.GetPool().SpawnedCount(), 2u);
    EXPECT_GT(first.GetNode().WorldPosition().z, 1.0f);

    runway.RunUntil([&] { return runway.jets.GetPool().SpawnedCount() == 0; }, 60);
    EXPECT_EQ(runway.jets.GetPool().SpawnedCount(), 0u);
    EXPECT_EQ(runway.jets.GetPool().Size(), JetsFactory::InitialSize) << "no jet was made beyond the pool";
}

TEST(Jets, AJetInFlightGoesBackToThePoolWhenItsSceneEnds) {
    Runway runway;
    JetView& jet = runway.jets.Create({runway.start, runway.exit, {1, 0, 0, 1}, {1, 1, 1, 1}});
    Handle<JetView> flying(jet);
    runway.Run(1);
    ASSERT_TRUE(jet.IsSpawned());

    runway.scene->Destroy();
    // Cleared so that nothing here can reach the destroyed node through the fixture.
    runway.scene = nullptr;
    runway.Run(0.1);
    EXPECT_FALSE(jet.IsSpawned());
    EXPECT_FALSE(flying) << "handles to the flight are empty";
    EXPECT_FALSE(jet.Mover().HasPath());

    runway.Run(1);  // nothing reaches into the ended scene
    EXPECT_EQ(runway.jets.GetPool().SpawnedCount(), 0u);
}
