/*
 * Turns a floor plan and a set of models into a tree of named nodes for one location. StagedLooks
 * gathers the models, and Build lays everything out under one new child of the root, taking from a
 * SceneLook what is bought and how far it is upgraded. The builders for lines, loaders, trucks and
 * upgradable rooms share AddLooks, which spawns every look and shows the right one. Plan positions
 * are world coordinates and go through PutAt, while points read off a model are set locally.
 */
#include "locations/common/location_scene.h"

#include <glm/gtc/quaternion.hpp>

#include "art/models/conveyor.h"
#include "art/models/palette.h"
#include "art/models/rooms.h"
#include "art/models/town.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "factory/city/appearances.h"
#include "factory/city/static_car_parking_view.h"

using namespace Scenery;

namespace Scenery {

const std::array<glm::vec4, 6> CarPaints{Palette::Red,    Palette::Blue,  Palette::Gold,
                                         Palette::Purple, Palette::White, Palette::Teal};

glm::quat Heading(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// Sets the pose in world space, so a plan's coordinates hold even for a child of a moved or turned
// node. Place the parent first, as the builders here do.
void PutAt(Node& node, const Spot& spot) {
    node.SetWorldPosition(spot.position);
    node.SetWorldRotation(Heading(spot.heading));
}

Node& AddSpot(Node& parent, std::string name, const Spot& spot) {
    Node& node = parent.AddChild(std::move(name));
    PutAt(node, spot);
    return node;
}

Node& AddModel(Node& parent, std::string name, const Model& model, const Spot& spot, bool isStatic) {
    Node& node = *Spawn(parent, std::move(name), model, isStatic).node;
    PutAt(node, spot);
    return node;
}

}  // namespace Scenery

namespace {

// Gives a stage that can index the look arrays, counted from Milestone0. It means nothing for
// Null, so AddLooks tests for that first.
int Stage(VisualMilestone look) {
    return static_cast<int>(look) - static_cast<int>(VisualMilestone::Milestone0);
}

/// Whether each object of a kind is the one for sale: the first not bought.
template <std::size_t N>
std::array<bool, N> ForSale(const std::array<VisualMilestone, N>& looks) {
    // Looks of {Milestone0, Null, Null} give {false, true, false}: the search stops at the first
    // gap, so at most one object of a kind carries a sign. If all are bought, none is for sale.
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

// The first line, loader and truck start out bought, so ForSale moves past them; everything else
// keeps the defaults of SceneLook.
SceneLook SceneLook::New() {
    SceneLook look;
    look.conveyors[0] = look.loaders[0] = look.trucks[0] = VisualMilestone::Milestone0;
    return look;
}

// With no Null left among lines, loaders, trucks and the two upgradable looks, Build shows no
// locked model and no sign for them.
SceneLook SceneLook::FullyBuilt() {
    SceneLook look;
    look.conveyors.fill(VisualMilestone::Milestone3);
    look.loaders.fill(VisualMilestone::Milestone3);
    look.trucks.fill(VisualMilestone::Milestone3);
    look.powerRoom = look.marketing = VisualMilestone::Milestone3;
    look.managers = true;
    return look;
}

FloorMarks::FloorMarks(const PlanLayout& layout, const glm::vec4& aisle, const glm::vec4& middle,
                       const glm::vec4& walkway)
    : _layout(layout),
      _aisleEdge(Town::FloorLine({layout.hall.size.x - 0.6f, 0.16f}, aisle)),
      _aisleMiddle(Town::FloorLine({layout.hall.size.x - 2.0f, 0.14f}, middle, true)),
      _walkway(Town::FloorLine({layout.hall.size.x - 0.6f, 0.12f}, walkway)),
      _carPark(Town::ParkingBays(6, 3.2f, 5.5f)) {}

// The three aisle lines are measured down from the aisle's top towards -z: with the top at z = 6
// and a width of 4 they lie at 6, 4 and 2.
void FloorMarks::Put(Node& ground) const {
    const float aisleTop = _layout.AisleTop();
    AddModel(ground, "AisleTop", _aisleEdge, {{0, 0, aisleTop}});
    AddModel(ground, "AisleMiddle", _aisleMiddle, {{0.5f, 0, aisleTop - _layout.aisleWidth * 0.5f}});
    AddModel(ground, "AisleBottom", _aisleEdge, {{0, 0, aisleTop - _layout.aisleWidth}});
    AddModel(ground, "Walkway", _walkway, {{0, 0, _layout.OfficeFront() - 0.8f}});
    AddModel(ground, "CarPark", _carPark, {{_layout.carParkX, 0, -1.0f}, 90});
}

// The two member pointers choose which family of loaders and trucks the kit supplies, one model
// per stage. The result holds addresses, not copies, so the models must stay alive as long as the
// looks are used.
LocationLooks StagedLooks(const ModelKit& kit, const Model& (ModelKit::*loader)(int) const,
                          const Model& (ModelKit::*truck)(int) const) {
    LocationLooks looks;
    for (int stage = 0; stage < StageCount; ++stage) {
        const auto i = static_cast<std::size_t>(stage);
        looks.lines[i] = &kit.Conveyor(stage);
        looks.loaders[i] = &(kit.*loader)(stage);
        looks.trucks[i] = &(kit.*truck)(stage);
    }
    // The locked models do not depend on the loader and truck passed in; a caller that wants
    // others has to replace them in the result.
    looks.lockedLine = &kit.LockedLine();
    looks.lockedLoader = &kit.LockedHeavySpot();
    looks.lockedDock = &kit.LockedLongDock();
    return looks;
}

LocationScene::LocationScene(const ModelKit& kit, const FloorPlan& plan, std::string name, const LocationLooks& looks)
    : _kit(kit), _plan(plan), _name(std::move(name)), _looks(looks) {}

// Everything hangs under one child of the root, so removing that child removes the whole location.
// Sales are worked out for each kind separately, so a line, a loader and a truck can be on offer
// at the same time.
Node& LocationScene::Build(Node& root, const SceneLook& look) const {
    Node& scene = root.AddChild(_name);
    scene.AddChild("Sun").Add<Light>();
    BuildGround(scene.AddChild("Ground"));
    AddModel(scene, "Hall", _kit.Hall(), {});
    const auto lineSale = ForSale(look.conveyors);
    for (std::size_t i = 0; i < _plan.conveyors.size(); ++i)
        BuildConveyor(scene, _plan.conveyors[i], look.conveyors[i], lineSale[i], look.managers);
    const auto loaderSale = ForSale(look.loaders);
    for (std::size_t i = 0; i < _plan.loaders.size(); ++i)
        BuildLoader(scene, _plan.loaders[i], look.loaders[i], loaderSale[i], look.managers);
    const auto truckSale = ForSale(look.trucks);
    for (std::size_t i = 0; i < _plan.trucks.size(); ++i)
        BuildTruck(scene, _plan.trucks[i], look.trucks[i], truckSale[i], look.managers);
    for (std::size_t i = 0; i < _plan.rooms.size(); ++i) {
        // Just the power room and marketing take their state from the look; the other rooms count
        // as bought at the first stage. The index passed on also picks the office worker, so the
        // plan must list its workers in the order of its rooms.
        const RoomId id = _plan.rooms[i].id;
        const VisualMilestone room = id == RoomId::PowerRoom   ? look.powerRoom
                                     : id == RoomId::Marketing ? look.marketing
                                                               : VisualMilestone::Milestone0;
        BuildRoom(scene, _plan.rooms[i], room, static_cast<int>(i));
    }
    BuildCity(scene.AddChild("City"));
    BuildWaypoints(scene);
    BuildCamera(scene);
    return scene;
}

// Spawns all the stages and activates at most one, so another look can be shown by switching
// nodes. Milestone2 leaves only that stage on; Null turns every stage off and the locked model on,
// with the sign added if the object is for sale.
void LocationScene::AddLooks(Node& object, const std::array<const Model*, 4>& stages, const Model& locked,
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

// The seat is made for every object but hidden until the object is bought. The manager and the
// call box with its plus are exact opposites, so a bought object without a manager shows the call
// box, and one with a manager shows the person.
void LocationScene::AddSeat(Node& object, const Spot& spot, bool managed, bool bought) const {
    const ModelNodes seat = Spawn(object, "Manager", _kit.ManagerSeat(), true);
    PutAt(*seat.node, spot);
    seat.Part(ManagerSeatPart::Manager).SetActive(managed && bought);
    seat.Part(ManagerSeatPart::CallBox).SetActive(!managed || !bought);
    seat.Part(ManagerSeatPart::CallPlus).SetActive(!managed || !bought);
    seat.node->SetActive(bought);
}

void LocationScene::BuildConveyor(Node& scene, const ConveyorPlace& place, VisualMilestone look, bool forSale,
                                  bool managed) const {
    Node& conveyor = AddSpot(scene, std::string(ToString(place.id)), place.line);
    AddLooks(conveyor, _looks.lines, *_looks.lockedLine, look, forSale, true);
    // Must come after AddLooks, so that the meshes to colour exist, and comes before the storage
    // pile and the seat are added, so they are not recoloured. The colour is chosen by the line's
    // id, not by its place in the plan.
    SetColorInTree(conveyor, Palette::Livery.name, _looks.lineColors[static_cast<std::size_t>(place.id)]);
    // The belt's own points, the same for every look: where products ride, and the stations they stop at.
    const Model& line = *_looks.lines[0];
    conveyor.AddChild("ProductsParent");
    // Pivots are in the model's own frame, so these are local positions and turn with the line.
    conveyor.AddChild("StartPoint").SetLocalPosition(line.GetPart(ConveyorPart::Start).pivot);
    conveyor.AddChild("EndPoint").SetLocalPosition(line.GetPart(ConveyorPart::End).pivot);
    for (ConveyorPart arm : {ConveyorPart::Arm1, ConveyorPart::Arm2, ConveyorPart::Arm3}) {
        // Takes the arm's x and z but the belt's height, so that a station lies on the belt and
        // not at the arm's pivot.
        const glm::vec3 at = line.GetPart(arm).pivot;
        conveyor.AddChild(fmt::format("Station{}", static_cast<int>(arm) + 1))
            .SetLocalPosition({at.x, Conveyors::BeltHeight, at.z});
    }
    const bool bought = look != VisualMilestone::Null;
    AddModel(conveyor, "Storage", _kit.StoragePile(), place.storage).SetActive(bought);
    // The work points exist whether or not the line is bought; only the pile and the seat are
    // hidden.
    AddSpot(conveyor, "CollectPoint", place.collectPoint);
    AddSpot(conveyor, "CheckPoint", place.checkPoint);
    AddSpot(conveyor, "QueuePoint", place.queuePoint);
    AddSeat(conveyor, place.manager, managed, bought);
}

// The looks hang on a separate Vehicle node, which can drive off while the idle point and the
// manager's seat stay put. That is also why they are not spawned as static.
void LocationScene::BuildLoader(Node& scene, const LoaderPlace& place, VisualMilestone look, bool forSale,
                                bool managed) const {
    Node& loader = AddSpot(scene, std::string(ToString(place.id)), place.idlePosition);
    AddSpot(loader, "IdlePosition", place.idlePosition);
    AddLooks(loader.AddChild("Vehicle"), _looks.loaders, *_looks.lockedLoader, look, forSale, false);
    AddSeat(loader, place.manager, managed, look != VisualMilestone::Null);
}

void LocationScene::BuildTruck(Node& scene, const TruckPlace& place, VisualMilestone look, bool forSale,
                               bool managed) const {
    Node& truck = AddSpot(scene, std::string(ToString(place.id)), place.idlePoint);
    const bool bought = look != VisualMilestone::Null;
    // The dock hangs on the truck's node, not on Vehicle, so it stays when the truck leaves. It
    // stands 0.3 towards +z from the idle point and keeps heading 0, whichever way the truck
    // faces.
    AddModel(truck, "Dock", _kit.DockPlace(), {place.idlePoint.position + glm::vec3(0, 0, 0.3f)}).SetActive(bought);
    AddSpot(truck, "IdlePoint", place.idlePoint);
    AddSpot(truck, "UnloadPoint", place.unloadPoint);
    AddSpot(truck, "CheckPoint", place.checkPoint);
    AddSpot(truck, "QueuePoint", place.queuePoint);
    AddSpot(truck, "ParkingStartPoint", place.parkingStartPoint);
    AddSpot(truck, "ParkingPoint", place.parkingPoint);
    Node& vehicle = truck.AddChild("Vehicle");
    AddLooks(vehicle, _looks.trucks, *_looks.lockedDock, look, forSale, false);
    // A new truck wears the plain house colours until a contract gives it its own.
    SetColorInTree(vehicle, Palette::Livery.name, _looks.truckColors[static_cast<std::size_t>(place.id)]);
    AddSeat(truck, place.manager, managed, bought);
}

void LocationScene::BuildRoom(Node& scene, const RoomPlace& place, VisualMilestone look, int worker) const {
    Node& room = AddSpot(scene, std::string(ToString(place.id)), place.spot);
    if (Rooms::IsUpgradable(place.id)) {
        // An unbought room is always for sale, so unlike lines, loaders and trucks, several rooms
        // can show their sign together.
        AddLooks(room,
                 {&_kit.Room(place.id, 0), &_kit.Room(place.id, 1), &_kit.Room(place.id, 2), &_kit.Room(place.id, 3)},
                 _kit.EmptyRoom(place.id), look, true, true);
    } else {
        AddModel(room, "Look", _kit.Room(place.id, 0), place.spot);
    }
    // An unbought room gets no worker, desk or shelf nodes at all, rather than hidden ones.
    if (look == VisualMilestone::Null) return;
    const Spot& desk = _plan.officeWorkers[static_cast<std::size_t>(worker)];
    Node& person = AddSpot(room, "Worker", desk);
    Spawn(person, "Look", _kit.OfficeWorker(worker)).Part(PersonPart::Tablet).SetActive(false);
    AddSpot(room, "WorkerDesk", desk);
    // The shelf stands at the room's side, beside the desk.
    const float side = _plan.hall.RoomWidth() * 0.3f * (worker % 2 == 0 ? 1.0f : -1.0f);
    // Even workers have the shelf on the +x side and odd ones on the -x side, with the heading
    // turned the same way. In a room 6 wide, worker 0 gets an offset of 1.8 and a turn of +90,
    // worker 1 gets -1.8 and -90. The offset is along the world's axes, whatever the desk's
    // heading.
    AddSpot(room, "WorkerShelf", {desk.position + glm::vec3(side, 0, 0.8f), desk.heading + 90 * (side > 0 ? 1 : -1)});
}

void LocationScene::ParkCars(Node& city) const {
    Node& parked = city.AddChild("ParkedCars");
    for (std::size_t i = 0; i < _plan.parkedCars.size(); ++i) {
        // Each bay holds every body a car can wear; the bay itself chooses, at random, whether one stands there.
        Node& bay = Scenery::AddSpot(parked, fmt::format("Bay{}", i + 1), _plan.parkedCars[i]);
        std::vector<VehicleAppearanceView*> bodies;
        for (CarShape shape : Scenery::CarShapes) {
            Node& body = *Spawn(bay, fmt::format("Body{}", static_cast<int>(shape)), _kit.ParkedCar(shape)).node;
            body.SetActive(false);  // until the bay chooses
            auto& look = body.Add<VehicleAppearanceView>();
            look.availableColors.assign(Scenery::CarPaints.begin(), Scenery::CarPaints.end());
            // Collects the meshes of this body alone, so painting one body leaves the bay's others
            // as they are.
            body.GetAllInChildren(look.meshesToRecolor);
            bodies.push_back(&look);
        }
        // Added last, because the bay takes over the finished list; its pointers refer to
        // components on the bay's own children.
        bay.Add<StaticCarParkingView>(std::move(bodies));
    }
}

void LocationScene::PlantTree(Node& trees, const glm::vec3& at) const {
    // The number of trees already planted sets the name, the model and the turn, so the same
    // planting order gives the same wood each time. The third tree has n = 2 and is turned by 74
    // degrees. The parent should hold nothing but trees, or the numbering shifts.
    const int n = static_cast<int>(trees.Children().size());
    AddModel(trees, fmt::format("Tree{}", n), _kit.Tree(n), {at, 37.0f * static_cast<float>(n)});
}

// Names count from 1, so the first lane becomes CarLane1Start and CarLane1End. Visitor doors keep
// the heading from the plan; the other points are bare positions and face +z.
void LocationScene::BuildWaypoints(Node& scene) const {
    Node& waypoints = scene.AddChild("Waypoints");
    for (std::size_t i = 0; i < _plan.visitorWalk.size(); ++i)
        AddSpot(waypoints, fmt::format("VisitorWalk{}", i + 1), {_plan.visitorWalk[i]});
    for (std::size_t i = 0; i < _plan.visitorDoors.size(); ++i)
        AddSpot(waypoints, fmt::format("VisitorDoor{}", i + 1), _plan.visitorDoors[i]);
    for (std::size_t i = 0; i < _plan.carLanes.size(); ++i) {
        AddSpot(waypoints, fmt::format("CarLane{}Start", i + 1), {_plan.carLanes[i].from});
        AddSpot(waypoints, fmt::format("CarLane{}End", i + 1), {_plan.carLanes[i].to});
    }
    for (std::size_t i = 0; i < _plan.walks.size(); ++i) {
        AddSpot(waypoints, fmt::format("Walk{}Start", i + 1), {_plan.walks[i].from});
        AddSpot(waypoints, fmt::format("Walk{}End", i + 1), {_plan.walks[i].to});
    }
    AddSpot(waypoints, "CityExit", {_plan.cityExit});
    AddSpot(waypoints, "CityReturn", {_plan.cityReturn});
    for (std::size_t i = 0; i < _plan.flightPath.size(); ++i)
        AddSpot(waypoints, fmt::format("FlightPath{}", i + 1), {_plan.flightPath[i]});
    // The plane exit repeats the last point of the flight path. The test matters because back() on
    // an empty vector is undefined, and a location without aircraft has no path.
    if (!_plan.flightPath.empty()) AddSpot(waypoints, "PlaneExit", {_plan.flightPath.back()});
}

void LocationScene::BuildCamera(Node& scene) const {
    const CameraPlan& plan = _plan.camera;
    auto& view = scene.AddChild("OpeningView").Add<VirtualCamera>();
    // The rotation has to be set first, since the next line reads Forward() to step back from the
    // target. The view is orthographic, so that distance does not change how large things look;
    // the size below does.
    view.GetNode().SetLocalRotation(CameraRotation(plan.pitch, plan.yaw));
    view.GetNode().SetLocalPosition(plan.target - view.GetNode().Forward() * 120.0f);
    view.orthographicSize = plan.size;
    // The markers of the world's edges that the camera's controller keeps the view within.
    Node& borders = scene.AddChild("CameraBorders");
    // Each marker carries one edge in a single coordinate, and the y of the plan's two-part
    // vectors is the world's z. A worldMin of (-40, -30) puts HorizontalStart at x = -40 and
    // VerticalStart at z = -30.
    AddSpot(borders, "HorizontalStart", {{plan.worldMin.x, 0, 0}});
    AddSpot(borders, "HorizontalEnd", {{plan.worldMax.x, 0, 0}});
    AddSpot(borders, "VerticalStart", {{0, 0, plan.worldMin.y}});
    AddSpot(borders, "VerticalEnd", {{0, 0, plan.worldMax.y}});
}
