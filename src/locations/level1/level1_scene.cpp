/*
 * Dresses the Level 1 plan: the constructor cuts the ground pieces to size, `BuildGround` lays
 * them, and `BuildCity` surrounds the factory with houses, trees and parked cars. Positions come
 * from the plan and the `Level1` constants, so most of the scenery follows when those change. The
 * nodes refer to models held by this scene and by the kit, so both must outlive them.
 */
#include "locations/level1/level1_scene.h"

#include "art/models/palette.h"
#include "art/models/town.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "locations/level1/level1_plan.h"

using namespace Level1;
using namespace Scenery;

namespace {

constexpr float TownLength = 140;
constexpr float PavementDepth = 2.2f;

LocationLooks Looks(const ModelKit& kit) {
    LocationLooks looks = StagedLooks(kit, &ModelKit::Forklift, &ModelKit::Truck);
    // `StagedLooks` fills in the empty bays of bigger vehicles, so both are replaced here with the
    // kit's bays for forklifts and box trucks.
    looks.lockedLoader = &kit.LockedSpot();
    looks.lockedDock = &kit.LockedDock();
    looks.lineColors = {Palette::WallBlue, Palette::Orange, Palette::Teal, Palette::Red, Palette::Purple};
    // A new truck wears the plain house colours until a contract gives it its own.
    looks.truckColors = {Palette::Blue, Palette::Red, Palette::Gold};
    return looks;
}

}  // namespace

// The base class is constructed first, which is why `Plan()` can already be used to size the floor
// lines.
Level1Scene::Level1Scene(const ModelKit& kit)
    : LocationScene(kit, Level1Plan(), "Level1", Looks(kit)),
      _lawn(Town::Lawn({TownLength, TownLength * 1.2f})),
      _street(Town::Road(TownLength, StreetWidth)),
      _backStreet(Town::Road(TownLength, StreetWidth)),
      _pavement(Town::Pavement({TownLength, PavementDepth})),
      _aisleEdge(Town::FloorLine({Plan().hall.size.x - 0.6f, 0.16f}, Palette::Gold)),
      _aisleMiddle(Town::FloorLine({Plan().hall.size.x - 2.0f, 0.14f}, Palette::Marking, true)),
      _walkway(Town::FloorLine({Plan().hall.size.x - 0.6f, 0.12f}, Palette::Green)),
      _carPark(Town::ParkingBays(6, 3.2f, 5.5f)) {}

void Level1Scene::BuildGround(Node& ground) const {
    const FloorPlan& plan = Plan();
    AddModel(ground, "Lawn", _lawn, {}).Get<MeshRenderer>()->SetCastsShadow(false);
    // From a street's middle to the middle of its pavement: 4 + 1.1 = 5.1. Near means the hall's
    // side, so the sign flips between the two streets.
    const float pavement = StreetWidth * 0.5f + PavementDepth * 0.5f;
    AddModel(ground, "Street", _street, {{0, 0, StreetZ}});
    AddModel(ground, "StreetPavementNear", _pavement, {{0, 0, StreetZ + pavement}});
    AddModel(ground, "StreetPavementFar", _pavement, {{0, 0, StreetZ - pavement}});
    AddModel(ground, "BackStreet", _backStreet, {{0, 0, BackStreetZ}});
    AddModel(ground, "BackPavementNear", _pavement, {{0, 0, BackStreetZ - pavement}});
    AddModel(ground, "BackPavementFar", _pavement, {{0, 0, BackStreetZ + pavement}});
    // The aisle's edges and middle, and the walkway in front of the offices.
    const float aisleTop = plan.conveyors[0].storage.position.z - 0.9f;
    // The edges lie a full aisle width apart, with the dashed line halfway, between the two lanes
    // the loaders drive.
    AddModel(ground, "AisleTop", _aisleEdge, {{0, 0, aisleTop}});
    AddModel(ground, "AisleMiddle", _aisleMiddle, {{0.5f, 0, aisleTop - AisleWidth * 0.5f}});
    AddModel(ground, "AisleBottom", _aisleEdge, {{0, 0, aisleTop - AisleWidth}});
    AddModel(ground, "Walkway", _walkway, {{0, 0, plan.hall.size.y * 0.5f - plan.hall.officeDepth - 0.8f}});
    // Six bays 3.2 apart, centred on z = -1, match the parked cars that `LayOut` puts at z = -9 to
    // 7.
    AddModel(ground, "CarPark", _carPark, {{CarParkX, 0, -1.0f}, 90});
}

void Level1Scene::BuildCity(Node& city) const {
    const FloorPlan& plan = Plan();
    // Tall blocks beyond the back street; low houses in front, so that nothing hides the factory.
    Node& blocks = city.AddChild("Blocks");
    // Each row is set back past half the street and its pavement: the houses stand at z = -31.2
    // and the blocks at 34.2.
    const float frontRow = StreetZ - StreetWidth * 0.5f - PavementDepth - 5.0f;
    const float backRow = BackStreetZ + StreetWidth * 0.5f + PavementDepth + 4.0f;
    int variant = 0;
    // Nine steps, so `variant` runs from 0 to 8; the garden houses further down carry on at 9 to
    // keep node names unique.
    for (float x = -36; x <= 36; x += 9, ++variant) {
        AddModel(blocks, fmt::format("House{}", variant), Kit().House(variant), {{x, 0, frontRow}, 180});
        AddModel(blocks, fmt::format("Block{}", variant), Kit().Building(variant + 3), {{x + 4, 0, backRow}});
    }
    Node& trees = city.AddChild("Trees");
    auto plant = [&](float x, float z) { PlantTree(trees, {x, 0, z}); };
    const glm::vec2 half = plan.hall.size * 0.5f;
    for (float z = -half.y + 2; z <= half.y; z += 4.5f) plant(-half.x - 2.2f, z), plant(half.x + 1.8f, z + 2);
    // Halfway between the hall's back wall and the hall-side edge of the back street's pavement.
    const float behindHall = (half.y + BackStreetZ - StreetWidth * 0.5f - PavementDepth) * 0.5f;
    for (float x = -30; x <= 30; x += 7.5f) {
        // Trees along the hall's front line are left out across its width and 2 beyond, which
        // keeps the truck doors and the dock clear.
        if (std::abs(x) > half.x + 2) plant(x, -half.y - 0.4f);
        plant(x + 3, behindHall);
        plant(x + 4.5f, frontRow - 1.5f);
        plant(x + 1, frontRow - 7);
    }
    for (int i = 0; i < 5; ++i) plant(CarParkX + 5.5f, -10.0f + 5.5f * static_cast<float>(i));
    // Houses in their gardens on the left and a grove beyond the car park, so that panning to the world's edges
    // finds the town, not a field.
    for (int i = 0; i < 3; ++i) {
        // Three gardens at z = -9, 0 and 9. Their outermost trees, at x = -39.5, are still inside
        // the camera's world edge of -44.
        const float z = -9.0f + 9.0f * static_cast<float>(i);
        AddModel(blocks, fmt::format("House{}", 9 + i), Kit().House(9 + i), {{-33, 0, z}, 90});
        plant(-26.5f, z + 3), plant(-39.5f, z - 2.5f), plant(33, z + 1.5f);
    }
    ParkCars(city);
}
