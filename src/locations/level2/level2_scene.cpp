/*
 * Sets the harbour level's ground and city around the hall. The constructor cuts the flat pieces
 * to the plan's measures, BuildGround lays them edge to edge, and BuildCity adds cranes, a ship,
 * containers, buildings and trees. The hall sits around the origin, with the street and water
 * toward negative z and the town toward positive z. Most positions derive from the plan and follow
 * it when it changes; the plain numbers here do not.
 */
#include "locations/level2/level2_scene.h"

#include "art/models/conveyor.h"
#include "art/models/palette.h"
#include "art/models/sites.h"
#include "art/models/town.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "locations/level2/level2_plan.h"

using namespace Scenery;

namespace {

constexpr float TownLength = 160;
constexpr float PavementDepth = 2.2f;
constexpr float WaterDepth = 70;

const PlanLayout& Plan2() {
    return Level2::Layout();
}

float FarPavementEdge() {
    // Z falls toward the water, so the edge is the street's centre less half the road less the
    // pavement: -22.5 - 4.5 - 2.2 = -29.2.
    return Plan2().streetZ - Plan2().streetWidth * 0.5f - PavementDepth;
}
/// The lawn runs from the far pavement back past the town; the quay lies in front of it.
float LawnDepth() {
    // Keeps the lawn's back edge at z = 96 wherever the street lies: 96 + 29.2 gives a depth of
    // 125.2.
    return TownLength * 0.6f - FarPavementEdge();
}

LocationLooks Looks(const ModelKit& kit) {
    LocationLooks looks = StagedLooks(kit, &ModelKit::HeavyForklift, &ModelKit::ArticulatedTruck);
    // The harbour's own colours: sea blues and signal oranges.
    looks.lineColors = {Rgb(0x1F8FB8), Palette::Orange, Rgb(0x2C68BE), Palette::Teal, Palette::RedDark};
    looks.truckColors = {Palette::Teal, Palette::Orange, Rgb(0x2C68BE)};
    return looks;
}

}  // namespace

Level2Scene::Level2Scene(const ModelKit& kit)
    : LocationScene(kit, Level2Plan(), "Level2", Looks(kit)),
      _lawn(Town::Lawn({TownLength, LawnDepth()})),
      _street(Town::Road(TownLength, Plan2().streetWidth)),
      _backStreet(Town::Road(TownLength, Plan2().streetWidth)),
      _pavement(Town::Pavement({TownLength, PavementDepth})),
      _quay(Harbour::Quay({TownLength, FarPavementEdge() - Level2::QuayEdgeZ})),
      _water(Harbour::Water({TownLength + 40, WaterDepth})),
      _marks(Plan2(), Palette::Orange, Palette::Marking, Palette::Blue) {}

void Level2Scene::BuildGround(Node& ground) const {
    const PlanLayout& layout = Plan2();
    AddModel(ground, "Lawn", _lawn, {{0, 0, FarPavementEdge() + LawnDepth() * 0.5f}})
        .Get<MeshRenderer>()
        ->SetCastsShadow(false);
    // From the road's centre line to the pavement's, 4.5 + 1.1 = 5.6, so that their edges meet.
    // Near means toward the hall, hence plus at the front street and minus at the back one.
    const float pavement = layout.streetWidth * 0.5f + PavementDepth * 0.5f;
    AddModel(ground, "Street", _street, {{0, 0, layout.streetZ}});
    AddModel(ground, "StreetPavementNear", _pavement, {{0, 0, layout.streetZ + pavement}});
    AddModel(ground, "StreetPavementFar", _pavement, {{0, 0, layout.streetZ - pavement}});
    AddModel(ground, "BackStreet", _backStreet, {{0, 0, layout.backStreetZ}});
    AddModel(ground, "BackPavementNear", _pavement, {{0, 0, layout.backStreetZ - pavement}});
    AddModel(ground, "BackPavementFar", _pavement, {{0, 0, layout.backStreetZ + pavement}});
    AddModel(ground, "Quay", _quay, {{0, 0, (FarPavementEdge() + Level2::QuayEdgeZ) * 0.5f}});
    AddModel(ground, "Water", _water, {{0, 0, Level2::QuayEdgeZ - WaterDepth * 0.5f}})
        .Get<MeshRenderer>()
        ->SetCastsShadow(false);
    _marks.Put(ground);
}

void Level2Scene::BuildCity(Node& city) const {
    const PlanLayout& layout = Plan2();
    const ModelKit& kit = Kit();
    // On the quay: the cranes over the water, a ship at berth and the container yard between them.
    Node& harbour = city.AddChild("Harbour");
    const float craneZ = Level2::QuayEdgeZ + 3.2f;
    int crane = 0;
    for (float x : {-24.0f, -8.0f, 24.0f})
        AddModel(harbour, fmt::format("Crane{}", crane), kit.DockCrane(crane), {{x, 0, craneZ}}), ++crane;
    AddModel(harbour, "Ship", kit.Ship(), {{-4, 0, Level2::QuayEdgeZ - 4.5f}});
    // Runs on through the stacks of both yards so that no container name repeats: the harbour
    // takes 0 to 20 and the yard starts at 21.
    int box = 0;
    auto stack = [&](Node& yard, float x, float z, int height, float heading = 0) {
        for (int tier = 0; tier < height; ++tier, ++box) {
            AddModel(yard, fmt::format("Container{}", box), kit.Container(box * 5 + tier),
                     {{x, 2.62f * static_cast<float>(tier), z}, heading});
        }
    };
    const float yardZ = FarPavementEdge() - 2.5f;
    for (int column = 0; column < 4; ++column) {
        const float x = 4.0f + 6.4f * static_cast<float>(column);
        // The remainders vary the heights: 1, 2, 3, 1 here and 2, 1, 3, 2 in the row nearer the
        // water.
        stack(harbour, x, yardZ, 1 + (column * 7) % 3);
        stack(harbour, x, yardZ - 2.6f, 1 + (column * 5 + 1) % 3);
        stack(harbour, -40.0f - 6.4f * static_cast<float>(column), yardZ, 1 + column % 2);
    }
    // Beside the hall and behind it: more stacks, then the warehouses of the port town.
    Node& yard = city.AddChild("Yard");
    const glm::vec2 half = layout.hall.size * 0.5f;
    for (int row = 0; row < 3; ++row)
        stack(yard, -half.x - 5.5f, -8.0f + 2.6f * static_cast<float>(row), 2 - row % 2, 0);
    for (int row = 0; row < 4; ++row)
        stack(yard, -half.x - 5.5f, 4.0f + 2.6f * static_cast<float>(row), 1 + (row + 1) % 3, 0);
    Node& blocks = city.AddChild("Blocks");
    const float backRow = layout.backStreetZ + layout.streetWidth * 0.5f + PavementDepth + 4.0f;
    int variant = 0;
    for (float x = -36; x <= 36; x += 12, ++variant)
        AddModel(blocks, fmt::format("Block{}", variant), kit.Building(variant + 1), {{x + 3, 0, backRow}});
    Node& trees = city.AddChild("Trees");
    // Midway between the hall's back wall at 16.5 and the back pavement's inner edge at 19.3, so
    // 17.9.
    const float behindHall = (half.y + layout.backStreetZ - layout.streetWidth * 0.5f - PavementDepth) * 0.5f;
    for (float x = -32; x <= 32; x += 8) PlantTree(trees, {x + 3, 0, behindHall});
    // Steps of 5.5 are exact in floating point, so z lands on 12 and the fifth tree is planted.
    for (float z = -10; z <= 12; z += 5.5f) PlantTree(trees, {layout.carParkX + 5.5f, 0, z});
    ParkCars(city);
}
