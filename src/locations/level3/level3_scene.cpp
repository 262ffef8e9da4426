/*
 * Sets the airfield level's ground and surroundings around the hall. The constructor sizes the
 * flat strips from the plan and the Level3 constants, BuildGround lays them, and BuildCity adds
 * hangars, parked jets, a tower and trees. TaxiwayZ and RunwayZ also place the plan's flight path,
 * so the strips and the departing jets move together when those constants change.
 */
#include "locations/level3/level3_scene.h"

#include <glm/gtc/quaternion.hpp>

#include "art/models/heavy_vehicles.h"
#include "art/models/palette.h"
#include "art/models/sites.h"
#include "art/models/town.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "locations/level3/level3_plan.h"

using namespace Scenery;
using namespace Level3;

namespace {

constexpr float FieldLength = 180;
constexpr float PavementDepth = 2.2f;
constexpr glm::vec2 HangarSize{16, 13};
constexpr float LinkX = -22;  // where the link from the road to the runway crosses the taxiway

LocationLooks Looks(const ModelKit& kit) {
    LocationLooks looks = StagedLooks(kit, &ModelKit::GantryCrane, &ModelKit::Tug);
    // The airfield's own colours: signal whites, navy and runway yellow.
    looks.lineColors = {Palette::Navy, Palette::GoldDark, Rgb(0x2C68BE), Palette::Purple, Palette::Red};
    looks.truckColors = {Palette::White, Palette::Gold, Palette::Blue};
    return looks;
}

}  // namespace

// The link is 17.5 long, 2 less than the distance between the centre lines of road and runway, so
// its ends are hidden under both strips without reaching their middles.
Level3Scene::Level3Scene(const ModelKit& kit)
    : LocationScene(kit, Level3Plan(), "Level3", Looks(kit)),
      _lawn(Town::Lawn({FieldLength, FieldLength})),
      _road(Town::Road(FieldLength, Layout().streetWidth)),
      _backRoad(Town::Road(FieldLength, Layout().streetWidth)),
      _pavement(Town::Pavement({FieldLength, PavementDepth})),
      _taxiway(Airfield::Taxiway(FieldLength, TaxiwayWidth)),
      _link(Airfield::Taxiway(Layout().streetZ - RunwayZ - 2.0f, TaxiwayWidth)),
      _runway(Airfield::Runway(FieldLength - 20, RunwayWidth)),
      _hangar(Airfield::Hangar(HangarSize)),
      _marks(Layout(), Palette::Gold, Palette::Gold, Palette::Purple) {}

void Level3Scene::BuildGround(Node& ground) const {
    const PlanLayout& layout = Layout();
    // Centred at -10, the 180 deep lawn spans z from -100 to 80, past the runway's far edge at -49
    // and the hangars' backs at 56.7.
    AddModel(ground, "Lawn", _lawn, {{0, 0, -10}}).Get<MeshRenderer>()->SetCastsShadow(false);
    // Half the road plus half the pavement, 4 + 1.1 = 5.1. The front road gets no far pavement, as
    // the plan drops the walk on that side.
    const float pavement = layout.streetWidth * 0.5f + PavementDepth * 0.5f;
    AddModel(ground, "Street", _road, {{0, 0, layout.streetZ}});
    AddModel(ground, "StreetPavementNear", _pavement, {{0, 0, layout.streetZ + pavement}});
    AddModel(ground, "BackStreet", _backRoad, {{0, 0, layout.backStreetZ}});
    AddModel(ground, "BackPavementNear", _pavement, {{0, 0, layout.backStreetZ - pavement}});
    AddModel(ground, "BackPavementFar", _pavement, {{0, 0, layout.backStreetZ + pavement}});
    // Crossing strips lie at slightly different heights, the links at -0.02, the taxiway at -0.01,
    // road and runway at 0; on one plane their overlaps would flicker.
    AddModel(ground, "Taxiway", _taxiway, {{0, -0.01f, TaxiwayZ}});
    // Links from the road across the taxiway to the runway, at both ends of the field.
    const float linkZ = (layout.streetZ + RunwayZ) * 0.5f;
    // Turned by 90 to run along z; centred at -33.25, each link spans -42 to -24.5.
    AddModel(ground, "LinkWest", _link, {{LinkX, -0.02f, linkZ}, 90});
    AddModel(ground, "LinkEast", _link, {{-LinkX, -0.02f, linkZ}, 90});
    AddModel(ground, "Runway", _runway, {{0, 0, RunwayZ}});
    _marks.Put(ground);
}

void Level3Scene::BuildCity(Node& city) const {
    const PlanLayout& layout = Layout();
    const ModelKit& kit = Kit();
    const glm::vec2 half = layout.hall.size * 0.5f;
    // Hangars and the tower beyond the back road, with airliners of earlier clients at their doors.
    Node& field = city.AddChild("Airfield");
    // Far enough behind the back road that the airliners parked at their doors keep their noses off it.
    const float hangarZ = layout.backStreetZ + layout.streetWidth * 0.5f + PavementDepth + HangarSize.y * 0.5f + 10;
    // Shared by hangars and jets: the hangars take 0 to 2, so the first jet is Jet3.
    int n = 0;
    // hangarZ is 27.5 + 4 + 2.2 + 6.5 + 10 = 50.2, so the fronts stand at 43.7. Steps of 18 leave
    // gaps of 2 between hangars 16 wide.
    for (float x : {-30.0f, -12.0f, 6.0f}) AddModel(field, fmt::format("Hangar{}", n++), _hangar, {{x, 0, hangarZ}});
    // Stands 4 past the runway's far edge, at z = -53, across the field from the hangars.
    AddModel(field, "Tower", kit.ControlTower(), {{-10, 0, RunwayZ - RunwayWidth * 0.5f - 4}});
    struct Parked {
        glm::vec3 at;
        float heading;
        glm::vec4 main, second;
    };
    const std::array parked{
        Parked{{-30, 0, hangarZ - HangarSize.y * 0.5f - 5}, 180, Palette::Red, Palette::White},
        Parked{{6, 0, hangarZ - HangarSize.y * 0.5f - 5}, 160, Palette::Teal, Palette::Gold},
        Parked{{-half.x - 6.5f, 0, -8}, 90, Rgb(0x2C68BE), Palette::Orange},
    };
    for (const Parked& jet : parked) {
        // The jets come from the same kit model, so each node gets its own livery colours after it
        // is added.
        Node& node = AddModel(field, fmt::format("Jet{}", n++), kit.Jet(), {jet.at, jet.heading});
        SetColorInTree(node, Palette::Livery.name, jet.main);
        SetColorInTree(node, Palette::LiveryTrim.name, jet.second);
    }
    Node& trees = city.AddChild("Trees");
    for (int i = 0; i < 5; ++i) PlantTree(trees, {layout.carParkX + 5.5f, 0, -10.0f + 5.5f * static_cast<float>(i)});
    // Gives 19.35, between the hall's back wall at 17.5 and the pavement's inner edge at 21.3.
    const float behindHall = (half.y + layout.backStreetZ - 6.3f) * 0.5f;
    for (int i = 0; i < 9; ++i) PlantTree(trees, {-40.0f + 10.0f * static_cast<float>(i), 0, behindHall});
    // Groves on the grass beside the hangar, out to the world's edges.
    for (int row = 0; row < 5; ++row) {
        const float z = -12.0f + 6.5f * static_cast<float>(row);
        // The last three rows, where z is above 0, shift by 2 to break up the straight columns.
        for (float x : {-34.0f, -45.0f, 36.0f, 47.0f}) PlantTree(trees, {x + (z > 0 ? 2.0f : 0.0f), 0, z});
    }
    ParkCars(city);
}
