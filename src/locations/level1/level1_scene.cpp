#include "locations/level1/level1_scene.h"

#include <glm/gtc/quaternion.hpp>

#include "art/models/conveyor.h"
#include "art/models/palette.h"
#include "art/models/rooms.h"
#include "art/models/town.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "locations/level1/level1_plan.h"

using namespace Level1;

namespace {

constexpr float TownLength = 140;
constexpr float PavementDepth = 2.2f;

glm::quat Heading(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

void PutAt(Node& node, const Spot& spot) {
    node.SetWorldPosition(spot.position);
    node.SetWorldRotation(Heading(spot.heading));
}

Node& AddSpot(Node& parent, std::string name, const Spot& spot) {
    Node& node = parent.AddChild(std::move(name));
    PutAt(node, spot);
    return node;
}

Node& AddModel(Node& parent, std::string name, const Model& model, const Spot& spot, bool isStatic = true) {
    Node& node = *Spawn(parent, std::move(name), model, isStatic).node;
    PutAt(node, spot);
    return node;
}

int Stage(VisualMilestone look) {
    return static_cast<int>(look) - static_cast<int>(VisualMilestone::Milestone0);
}

/// Whether each object of a kind is the one for sale: the first not bought.
template <std::size_t N>
std::array<bool, N> ForSale(const std::array<VisualMilestone, N>& looks) {
    std::array<bool, N> sale{};
    for (std::size_t i = 0; i < N; ++i) {
        if (looks[i] == VisualMilestone::Null) {
            sale[i] = true;
            break;
        }
    }
    return sale;
}

}  // namespace

SceneLook SceneLook::New() {
    SceneLook look;
    look.conveyors[0] = look.loaders[0] = look.trucks[0] = VisualMilestone::Milestone0;
    return look;
}

SceneLook SceneLook::FullyBuilt() {
    SceneLook look;
    look.conveyors.fill(VisualMilestone::Milestone3);
    look.loaders.fill(VisualMilestone::Milestone3);
    look.trucks.fill(VisualMilestone::Milestone3);
    look.powerRoom = look.marketing = VisualMilestone::Milestone3;
    look.managers = true;
    return look;
}

Level1Scene::Level1Scene(const ModelKit& kit)
    : _kit(kit),
      _lawn(Town::Lawn({TownLength, TownLength * 1.2f})),
      _street(Town::Road(TownLength, StreetWidth)),
      _backStreet(Town::Road(TownLength, StreetWidth)),
      _pavement(Town::Pavement({TownLength, PavementDepth})),
      _aisleEdge(Town::FloorLine({Plan().hall.size.x - 0.6f, 0.16f}, Palette::Gold)),
      _aisleMiddle(Town::FloorLine({Plan().hall.size.x - 2.0f, 0.14f}, Palette::Marking, true)),
      _walkway(Town::FloorLine({Plan().hall.size.x - 0.6f, 0.12f}, Palette::Green)),
      _carPark(Town::ParkingBays(6, 3.2f, 5.5f)) {}

const FloorPlan& Level1Scene::Plan() const {
    return Level1Plan();
}

Node& Level1Scene::Build(Node& root, const SceneLook& look) const {
    const FloorPlan& plan = Plan();
    Node& scene = root.AddChild("Level1");
    scene.AddChild("Sun").Add<Light>();
    BuildGround(scene);
    AddModel(scene, "Hall", _kit.Hall(), {});
    const auto lineSale = ForSale(look.conveyors);
    for (std::size_t i = 0; i < plan.conveyors.size(); ++i)
        BuildConveyor(scene, plan.conveyors[i], look.conveyors[i], lineSale[i], look.managers);
    const auto loaderSale = ForSale(look.loaders);
    for (std::size_t i = 0; i < plan.loaders.size(); ++i)
        BuildLoader(scene, plan.loaders[i], look.loaders[i], loaderSale[i], look.managers);
    const auto truckSale = ForSale(look.trucks);
    for (std::size_t i = 0; i < plan.trucks.size(); ++i)
        BuildTruck(scene, plan.trucks[i], look.trucks[i], truckSale[i], look.managers);
    for (std::size_t i = 0; i < plan.rooms.size(); ++i) {
        const RoomId id = plan.rooms[i].id;
        const VisualMilestone room = id == RoomId::PowerRoom   ? look.powerRoom
                                     : id == RoomId::Marketing ? look.marketing
                                                               : VisualMilestone::Milestone0;
        BuildRoom(scene, plan.rooms[i], room, static_cast<int>(i));
    }
    BuildCity(scene);
    BuildWaypoints(scene);
    BuildCamera(scene);
    return scene;
}

void Level1Scene::BuildGround(Node& scene) const {
    const FloorPlan& plan = Plan();
    Node& ground = scene.AddChild("Ground");
    AddModel(ground, "Lawn", _lawn, {}).Get<MeshRenderer>()->SetCastsShadow(false);
    const float pavement = StreetWidth * 0.5f + PavementDepth * 0.5f;
    AddModel(ground, "Street", _street, {{0, 0, StreetZ}});
    AddModel(ground, "StreetPavementNear", _pavement, {{0, 0, StreetZ + pavement}});
    AddModel(ground, "StreetPavementFar", _pavement, {{0, 0, StreetZ - pavement}});
    AddModel(ground, "BackStreet", _backStreet, {{0, 0, BackStreetZ}});
    AddModel(ground, "BackPavementNear", _pavement, {{0, 0, BackStreetZ - pavement}});
    AddModel(ground, "BackPavementFar", _pavement, {{0, 0, BackStreetZ + pavement}});
    // The aisle's edges and middle, and the walkway in front of the offices.
    const float aisleTop = plan.conveyors[0].storage.position.z - 0.9f;
    AddModel(ground, "AisleTop", _aisleEdge, {{0, 0, aisleTop}});
    AddModel(ground, "AisleMiddle", _aisleMiddle, {{0.5f, 0, aisleTop - AisleWidth * 0.5f}});
    AddModel(ground, "AisleBottom", _aisleEdge, {{0, 0, aisleTop - AisleWidth}});
    AddModel(ground, "Walkway", _walkway, {{0, 0, plan.hall.size.y * 0.5f - plan.hall.officeDepth - 0.8f}});
    AddModel(ground, "CarPark", _carPark, {{CarParkX, 0, -1.0f}, 90});
}

void Level1Scene::AddLooks(Node& object, const std::array<const Model*, 4>& stages, const Model& locked,
                           VisualMilestone look, bool forSale, bool isStatic) const {
    for (int stage = 0; stage < StageCount; ++stage) {
        Node& visual =
            *Spawn(object, fmt::format("Milestone{}", stage), *stages[static_cast<std::size_t>(stage)], isStatic).node;
        visual.SetActive(look != VisualMilestone::Null && Stage(look) == stage);
    }
    const bool bought = look != VisualMilestone::Null;
    Spawn(object, "Locked", locked, true).node->SetActive(!bought);
    Node& sign = *Spawn(object, "BuyMe", _kit.BuyMeSign(), true).node;
    sign.SetWorldRotation(glm::quat(1, 0, 0, 0));  // whichever way the object faces, the sign faces the player
    sign.SetActive(!bought && forSale);
}

void Level1Scene::AddSeat(Node& object, const Spot& spot, bool managed) const {
    const ModelNodes seat = Spawn(object, "Manager", _kit.ManagerSeat(), true);
    PutAt(*seat.node, spot);
    seat.Part(ManagerSeatPart::Manager).SetActive(managed);
    seat.Part(ManagerSeatPart::CallBox).SetActive(!managed);
    seat.Part(ManagerSeatPart::CallPlus).SetActive(!managed);
}

void Level1Scene::BuildConveyor(Node& scene, const ConveyorPlace& place, VisualMilestone look, bool forSale,
                                bool managed) const {
    static constexpr std::array Colors{Palette::WallBlue, Palette::Orange, Palette::Teal, Palette::Red,
                                       Palette::Purple};
    Node& conveyor = AddSpot(scene, std::string(ToString(place.id)), place.line);
    AddLooks(conveyor, {&_kit.Conveyor(0), &_kit.Conveyor(1), &_kit.Conveyor(2), &_kit.Conveyor(3)}, _kit.LockedLine(),
             look, forSale, true);
    SetColorInTree(conveyor, Palette::Livery.name, Colors[static_cast<std::size_t>(place.id)]);  // its own colour
    // The belt's own points, the same for every look: where products ride, and the stations they stop at.
    const Model& line = _kit.Conveyor(0);
    conveyor.AddChild("ProductsParent");
    conveyor.AddChild("StartPoint").SetLocalPosition(line.GetPart(ConveyorPart::Start).pivot);
    conveyor.AddChild("EndPoint").SetLocalPosition(line.GetPart(ConveyorPart::End).pivot);
    for (ConveyorPart arm : {ConveyorPart::Arm1, ConveyorPart::Arm2, ConveyorPart::Arm3}) {
        const glm::vec3 at = line.GetPart(arm).pivot;
        conveyor.AddChild(fmt::format("Station{}", static_cast<int>(arm) + 1))
            .SetLocalPosition({at.x, Conveyors::BeltHeight, at.z});
    }
    Node& storage = AddModel(conveyor, "Storage", _kit.StoragePile(), place.storage);
    storage.SetActive(look != VisualMilestone::Null);
    AddSpot(conveyor, "CollectPoint", place.collectPoint);
    AddSpot(conveyor, "CheckPoint", place.checkPoint);
    AddSpot(conveyor, "QueuePoint", place.queuePoint);
    AddSeat(conveyor, place.manager, managed && look != VisualMilestone::Null);
    conveyor.Find("Manager")->SetActive(look != VisualMilestone::Null);
}

void Level1Scene::BuildLoader(Node& scene, const LoaderPlace& place, VisualMilestone look, bool forSale,
                              bool managed) const {
    Node& loader = AddSpot(scene, std::string(ToString(place.id)), place.idlePosition);
    AddSpot(loader, "IdlePosition", place.idlePosition);
    Node& vehicle = loader.AddChild("Vehicle");
    AddLooks(vehicle, {&_kit.Forklift(0), &_kit.Forklift(1), &_kit.Forklift(2), &_kit.Forklift(3)}, _kit.LockedSpot(),
             look, forSale, false);
    AddSeat(loader, place.manager, managed && look != VisualMilestone::Null);
    loader.Find("Manager")->SetActive(look != VisualMilestone::Null);
}

void Level1Scene::BuildTruck(Node& scene, const TruckPlace& place, VisualMilestone look, bool forSale,
                             bool managed) const {
    Node& truck = AddSpot(scene, std::string(ToString(place.id)), place.idlePoint);
    AddModel(truck, "Dock", _kit.DockPlace(), {place.idlePoint.position + glm::vec3(0, 0, 0.3f)})
        .SetActive(look != VisualMilestone::Null);
    AddSpot(truck, "IdlePoint", place.idlePoint);
    AddSpot(truck, "UnloadPoint", place.unloadPoint);
    AddSpot(truck, "CheckPoint", place.checkPoint);
    AddSpot(truck, "QueuePoint", place.queuePoint);
    AddSpot(truck, "ParkingStartPoint", place.parkingStartPoint);
    AddSpot(truck, "ParkingPoint", place.parkingPoint);
    Node& vehicle = truck.AddChild("Vehicle");
    AddLooks(vehicle, {&_kit.Truck(0), &_kit.Truck(1), &_kit.Truck(2), &_kit.Truck(3)}, _kit.LockedDock(), look,
             forSale, false);
    // A new truck wears the plain house colours until a contract gives it its own.
    static constexpr std::array Houses{Palette::Blue, Palette::Red, Palette::Gold};
    SetColorInTree(vehicle, Palette::Livery.name, Houses[static_cast<std::size_t>(place.id)]);
    AddSeat(truck, place.manager, managed && look != VisualMilestone::Null);
    truck.Find("Manager")->SetActive(look != VisualMilestone::Null);
}

void Level1Scene::BuildRoom(Node& scene, const RoomPlace& place, VisualMilestone look, int worker) const {
    Node& room = AddSpot(scene, std::string(ToString(place.id)), place.spot);
    if (Rooms::IsUpgradable(place.id)) {
        AddLooks(room,
                 {&_kit.Room(place.id, 0), &_kit.Room(place.id, 1), &_kit.Room(place.id, 2), &_kit.Room(place.id, 3)},
                 _kit.EmptyRoom(place.id), look, true, true);
    } else {
        AddModel(room, "Look", _kit.Room(place.id, 0), place.spot);
    }
    if (look == VisualMilestone::Null) return;
    const ModelNodes person = Spawn(room, "Worker", _kit.OfficeWorker(worker));
    PutAt(*person.node, Plan().officeWorkers[static_cast<std::size_t>(worker)]);
    person.Part(PersonPart::Tablet).SetActive(false);
}

void Level1Scene::BuildCity(Node& scene) const {
    const FloorPlan& plan = Plan();
    Node& city = scene.AddChild("City");
    // Tall blocks beyond the back street; low houses in front, so that nothing hides the factory.
    Node& blocks = city.AddChild("Blocks");
    const float frontRow = StreetZ - StreetWidth * 0.5f - PavementDepth - 5.0f;
    const float backRow = BackStreetZ + StreetWidth * 0.5f + PavementDepth + 4.0f;
    int variant = 0;
    for (float x = -36; x <= 36; x += 9, ++variant) {
        AddModel(blocks, fmt::format("House{}", variant), _kit.House(variant), {{x, 0, frontRow}, 180});
        AddModel(blocks, fmt::format("Block{}", variant), _kit.Building(variant + 3), {{x + 4, 0, backRow}});
    }
    Node& trees = city.AddChild("Trees");
    int tree = 0;
    auto plant = [&](float x, float z) {
        AddModel(trees, fmt::format("Tree{}", tree), _kit.Tree(tree), {{x, 0, z}, 37.0f * static_cast<float>(tree)});
        ++tree;
    };
    const glm::vec2 half = plan.hall.size * 0.5f;
    for (float z = -half.y + 2; z <= half.y; z += 4.5f) plant(-half.x - 2.2f, z), plant(half.x + 1.8f, z + 2);
    const float behindHall = (half.y + BackStreetZ - StreetWidth * 0.5f - PavementDepth) * 0.5f;
    for (float x = -30; x <= 30; x += 7.5f) {
        if (std::abs(x) > half.x + 2) plant(x, -half.y - 0.4f);
        plant(x + 3, behindHall);
        plant(x + 4.5f, frontRow - 1.5f);
        plant(x + 1, frontRow - 7);
    }
    for (float z = -10; z <= 12; z += 5.5f) plant(CarParkX + 5.5f, z);
    Node& parked = city.AddChild("ParkedCars");
    for (std::size_t i = 0; i < plan.parkedCars.size(); ++i) {
        if (i % 3 == 1) continue;  // a few bays stand free
        const ModelNodes car =
            Spawn(parked, fmt::format("Car{}", i), _kit.ParkedCar(static_cast<CarShape>(i % 4)), true);
        PutAt(*car.node, plan.parkedCars[i]);
        static constexpr std::array Paints{Palette::Red,    Palette::Blue,  Palette::Gold,
                                           Palette::Purple, Palette::White, Palette::Teal};
        SetColorInTree(*car.node, Palette::CarPaint.name, Paints[i % Paints.size()]);
    }
}

void Level1Scene::BuildWaypoints(Node& scene) const {
    const FloorPlan& plan = Plan();
    Node& waypoints = scene.AddChild("Waypoints");
    for (std::size_t i = 0; i < plan.visitorWalk.size(); ++i)
        AddSpot(waypoints, fmt::format("VisitorWalk{}", i + 1), {plan.visitorWalk[i]});
    for (std::size_t i = 0; i < plan.visitorDoors.size(); ++i)
        AddSpot(waypoints, fmt::format("VisitorDoor{}", i + 1), plan.visitorDoors[i]);
    for (std::size_t i = 0; i < plan.carLanes.size(); ++i) {
        AddSpot(waypoints, fmt::format("CarLane{}Start", i + 1), {plan.carLanes[i].from});
        AddSpot(waypoints, fmt::format("CarLane{}End", i + 1), {plan.carLanes[i].to});
    }
    for (std::size_t i = 0; i < plan.walks.size(); ++i) {
        AddSpot(waypoints, fmt::format("Walk{}Start", i + 1), {plan.walks[i].from});
        AddSpot(waypoints, fmt::format("Walk{}End", i + 1), {plan.walks[i].to});
    }
    AddSpot(waypoints, "CityExit", {plan.cityExit});
    AddSpot(waypoints, "CityReturn", {plan.cityReturn});
}

void Level1Scene::BuildCamera(Node& scene) const {
    const CameraPlan& plan = Plan().camera;
    auto& view = scene.AddChild("OpeningView").Add<VirtualCamera>();
    view.GetNode().SetLocalRotation(CameraRotation(plan.pitch, plan.yaw));
    view.GetNode().SetLocalPosition(plan.target - view.GetNode().Forward() * 120.0f);
    view.orthographicSize = plan.size;
    // The markers of the world's edges that the camera's controller keeps the view within.
    Node& borders = scene.AddChild("CameraBorders");
    AddSpot(borders, "HorizontalStart", {{plan.worldMin.x, 0, 0}});
    AddSpot(borders, "HorizontalEnd", {{plan.worldMax.x, 0, 0}});
    AddSpot(borders, "VerticalStart", {{0, 0, plan.worldMin.y}});
    AddSpot(borders, "VerticalEnd", {{0, 0, plan.worldMax.y}});
}
