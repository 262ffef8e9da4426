/*
 * Assembles a playable location from a built scene: it hangs views, colliders, waypoints and
 * presenters on the scene's named nodes, then hands the presenters to the controllers that run
 * them. Control goes from the Build methods to the making of the controllers, to Initialize, and
 * one frame later to Activate; Dispose undoes it in an order of its own. The rig's flags choose
 * between trucks and jets, and between forklifts and gantry cranes. The steps share the scene tree
 * and find each other's nodes and points by name, so both the names and the order of the Build
 * calls matter.
 */
#include "locations/common/factory_location.h"

#include "economy/managers/balance_managers.h"

#include "art/models/conveyor.h"
#include "art/models/heavy_vehicles.h"
#include "art/models/model_kit.h"
#include "art/models/palette.h"
#include "art/models/rooms.h"
#include "economy/managers/balance_managers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_vehicle.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/camera/main_camera_controller.h"
#include "factory/camera/zoomed_camera_controller.h"
#include "factory/city/appearances.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/city/npc_view.h"
#include "factory/managers/manager_seat.h"
#include "factory/movement/human_ai.h"
#include "factory/movement/jet_ai.h"
#include "factory/movement/refined_waypoints_vehicle_ai.h"
#include "factory/movement/vehicle_ai.h"
#include "factory/movement/vehicle_controller.h"
#include "factory/movement/wheels_vehicle_view.h"
#include "locations/common/factory_life.h"
#include "locations/common/roads.h"
#include "locations/common/world_taps.h"

namespace {

// Tap boxes of the factory's objects, in metres of each object's own frame: width, height and depth.
constexpr glm::vec3 LineBox{3.2f, 2.4f, Conveyors::Length};
constexpr glm::vec3 SeatBox{1.6f, 2.6f, 1.6f};
constexpr glm::vec3 SignBox{1.6f, 2.4f, 1.2f};  // the sign, and not the bay beside it
constexpr float RoomHeight = 3;
constexpr float CraneSpeed = 5;  // metres per second of a gantry crane's slide
constexpr float ZoomedCameraDistance = 120;

// The four looks that objects here are built with. Code that loops over this array expects a child
// node for each milestone under the object. Null isn't among them, since it stands for an object
// that isn't bought and has no look to find.
constexpr std::array Stages{VisualMilestone::Milestone0, VisualMilestone::Milestone1, VisualMilestone::Milestone2,
                            VisualMilestone::Milestone3};

// Turns a missing node into an exception that names both the child and its parent, so a scene that
// doesn't match this code stops the build at the first gap. Use Node::Find directly where a node
// may be absent, as BuildRooms does for the worker.
Node& Child(Node& parent, std::string_view name) {
    Node* child = parent.Find(name);
    if (!child) throw std::logic_error(fmt::format("the scene has no {} under {}", name, parent.Name()));
    return *child;
}

// Adds a new component to a node the scene already holds. Call it once for each point; later steps
// that need the same point read it with Get, as BuildLoaders does, because another Add would make
// a separate component without the links of the first.
template <class T>
T& AddPoint(Node& parent, std::string_view name) {
    return Child(parent, name).Add<T>();
}

// The collider is centred half its height above the node's origin, so the box stands on the node's
// floor: a box 2.4 m high is centred at 1.2 and reaches from 0 to 2.4. The node's origin should
// therefore lie at the object's foot.
void AddTapBox(Node& node, glm::vec3 size) {
    node.Add<BoxCollider>(size, glm::vec3(0, size.y * 0.5f, 0));
}

/// A vehicle's point for the camera and the hands: on its body, a metre up, where a finger on it lands in its
/// tap box (its foot lies on the box's floor, which a tap at the fingertip can miss).
Node& AddBodyPoint(Node& vehicle) {
    Node& point = vehicle.AddChild("BodyPoint");
    point.SetLocalPosition({0, 1, 0});
    return point;
}

/// The four looks of an object, as the scene spawned them under `object`.
template <class Visual, class... Args>
MilestoneVisualsView& Looks(Node& object, Args&&... args) {
    // The arguments are passed on as plain lvalues and not forwarded, because the same ones serve
    // four constructors; forwarding would let the first look move from what the other three still
    // need.
    auto& view = object.Add<MilestoneVisualsView>();
    for (auto milestone : Stages) {
        auto& visual = Child(object, ToString(milestone)).template Add<Visual>(args...);
        view.visuals.push_back({milestone, Handle<MilestoneVisual>(visual)});
    }
    return view;
}

/// A car's wheels, which are every vehicle model's first four parts, under `body`.
WheelsVehicleView& Wheels(Node& body, CarDriveType drive) {
    // Only gathers the handles and the drive type. The caller connects them: AddTruckDriver
    // applies them to the physics body, while the town's cars store them in each body's
    // appearance.
    auto& wheels = body.Add<WheelsVehicleView>();
    wheels.carType = drive;
    wheels.wheelMeshFrontLeft = Handle<Node>(Child(body, ToString(CarPart::WheelFrontLeft)));
    wheels.wheelMeshFrontRight = Handle<Node>(Child(body, ToString(CarPart::WheelFrontRight)));
    wheels.wheelMeshRearLeft = Handle<Node>(Child(body, ToString(CarPart::WheelRearLeft)));
    wheels.wheelMeshRearRight = Handle<Node>(Child(body, ToString(CarPart::WheelRearRight)));
    return wheels;
}

VisualMilestone Bought(bool purchased) {
    return purchased ? VisualMilestone::Milestone0 : VisualMilestone::Null;
}

/// The scene as the player left it: what is bought shows its first look until the milestones set the right one.
SceneLook LookOf(const LocationData& data, GameLevelId level) {
    // Runs in the constructor's initialiser list, since the scene is built from its result, so it
    // may use only its arguments. Each id's numeric value is the index into the look's array, so
    // the ids must stay within the arrays' sizes. An object that isn't purchased gets Null,
    // whether it is locked or for sale.
    SceneLook look;
    for (auto id : EnumValues<ConveyorId>())
        look.conveyors[static_cast<std::size_t>(id)] = Bought(data.conveyors.IsPurchased(level, id));
    for (auto id : EnumValues<LoaderId>())
        look.loaders[static_cast<std::size_t>(id)] = Bought(data.loaders.IsPurchased(level, id));
    for (auto id : EnumValues<TruckId>())
        look.trucks[static_cast<std::size_t>(id)] = Bought(data.trucks.IsPurchased(level, id));
    return look;
}

/// What shows around an object in each purchase state: the empty bay until it is bought, then its seat.
std::vector<ValueByKey<PurchaseState, Handle<Node>>> BayStates(Node& object, Node& looks) {
    // Both bay nodes come from `looks`, while the seat comes from the object itself. For a
    // conveyor the two are the same node; for trucks and loaders the bay nodes lie under the
    // vehicle. Available has two entries because the empty bay stays visible beneath the sale
    // sign: Locked shows one node, Available shows two, and Purchased swaps both for the seat.
    Node& locked = Child(looks, "Locked");
    Node& buyMe = Child(looks, "BuyMe");
    Node& seat = Child(object, "Manager");
    return {{PurchaseState::Locked, Handle<Node>(locked)},
            {PurchaseState::Available, Handle<Node>(locked)},
            {PurchaseState::Available, Handle<Node>(buyMe)},
            {PurchaseState::Purchased, Handle<Node>(seat)}};
}

/// The office workers' round: typing at the desk, then writing on a tablet at the shelf.
const NpcBehaviourSo& OfficeRound() {
    // One static round serves every worker, since BuildRooms stores its address in each NpcView. A
    // local object would leave those pointers dangling. The keys must match the waypoint ids given
    // to the worker's desk and shelf points.
    static const NpcBehaviourSo round{{
        {NpcWaypointId::Waypoint1, {.action = NpcActionType::TypingPC, .minDuration = 3, .maxDuration = 8}},
        {NpcWaypointId::Waypoint2, {.action = NpcActionType::Writing, .minDuration = 2, .maxDuration = 5}},
    }};
    return round;
}

}  // namespace

FactoryLocation::FactoryLocation(LocationData& data, FactoryServices services, const LocationRig& rig, Node& root,
                                 glm::ivec2 picture)
    : _data(data), _rig(rig), _scene(rig.scene.Build(root, LookOf(data, rig.level))), _tutorial(services.tutorial) {
    // A location opens with its first line and power room for sale, the objects of the player level that opens
    // it. A location bought with gold opens before that level: without them it could never earn.
    UnlockObjectsOf(*data.balances.GetLevelInfo(data.balances.GetRequiredPlayerLevelForLevel(rig.level)),
                    {data.conveyors, data.trucks, data.loaders, data.rooms});
    // The order of these calls carries dependencies. Truck drivers take the camera as their
    // listener; trucks also need the Roads node and the waypoint components from BuildCity, and
    // jets need their pool. Loaders come after conveyors and trucks because the aisle is laid
    // through the interaction points those two add.
    BuildCameras(picture);
    BuildCity();
    BuildPools();
    auto conveyors = BuildConveyors();
    auto places = BuildTrucks();
    _spots = BuildLoaders();
    auto rooms = BuildRooms();

    const GameLevelId level = rig.level;
    // The controllers are made in order of need, since several take references to earlier ones:
    // the parking uses the economy, and the loaders use the conveyors and the parking.
    // Dereferencing one of these pointers before it is filled would be undefined behaviour.
    _economy = std::make_unique<EconomyOperationsManager>(EconomyOperationsManager::Dependencies{
        data.levels, data.rooms, data.marketing, data.income, data.reputation, data.wallet, data.loaders, data.effects,
        data.trucks, data.contracts, data.conveyors, data.balances});
    _cameras = std::make_unique<CamerasController>(*_mainCamera, *_zoomedCamera, *_city, data.cameras);
    _conveyors = std::make_unique<ConveyorsController>(
        conveyors, data.conveyors, data.effects,
        ConveyorServices{data.toasts, *_products, data.navigation, *_city, services.tutorial, data.levels});
    _parking = std::make_unique<FactoryParkingPresenter>(
        places, FactoryParkingPresenter::Dependencies{data.trucks, level, *_city, services.tutorial, data.contracts,
                                                      data.balances, *_economy, data.flyingItems, data.cameras,
                                                      services.gameActions, data.effects, data.navigation});
    _loaders = std::make_unique<LoadersController>(
        _spots, LoadersController::Dependencies{*_conveyors, *_parking, data.loaders, *_city, data.levels,
                                                services.tutorial, data.navigation, data.effects, *_boxes});
    // The effects controller receives plain pointers to the three targets and doesn't own them, so
    // they must exist before it and stay alive while it uses them.
    _effects = std::make_unique<EffectsController>(
        data.effects, data.wallet, std::vector<IEffectsTarget*>{_conveyors.get(), _loaders.get(), _parking.get()});
    _rooms = std::make_unique<RoomsController>(
        rooms, RoomsController::Dependencies{data.rooms, *_city, services.tutorial, data.levels, data.trucks,
                                             data.navigation, data.cameras, data.energy});
    // The whole tree is searched for components that depend on milestones, so this has to follow
    // every Build step. A dependable component added to the scene after this point would not be in
    // the list.
    std::vector<IMilestoneDependable*> dependables;
    _scene.GetAllInChildren(dependables);
    _milestones = std::make_unique<MilestonesController>(
        dependables, std::vector<const IMilestoneProvider*>{&data.loaders, &data.conveyors, &data.trucks, &data.rooms},
        data.levels);
    Initialize();
}

// Dispose may already have been called by the owner; the flag in it makes this second call do
// nothing.
FactoryLocation::~FactoryLocation() {
    Dispose();
}

void FactoryLocation::Initialize() {
    _cameras->Initialize();
    _conveyors->Initialize();
    _parking->Initialize();
    _loaders->Initialize();
    _effects->Initialize();
    _rooms->Initialize();
    _cityLife->Initialize();
    // Activation waits a frame, until every service of the scene is initialised.
    _activation = Time::NextFrame([this] { Activate(); });
}

// Covers only the controllers with a separate activation step. It runs from the next-frame
// callback, which holds a plain `this`, so the callback must not outlive the location; Dispose
// cancels it.
void FactoryLocation::Activate() {
    _conveyors->Activate();
    _loaders->Activate();
    _milestones->Activate();
    _economy->Activate();
}

void FactoryLocation::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Without the cancel, a location that is disposed of within its first frame would still be
    // activated afterwards, on controllers that are already shut down.
    _activation.Cancel();
    // Drops the subscriptions made by SellFromSign. Their handlers capture `this` and open popups,
    // so no tap on a sign should reach them once the location is closing.
    _signs.Clear();
    // A product in flight reports its arrival to the conveyors' services, which end with the location.
    _products->ReturnAll();
    // Users go before what they use: the effects end before the loaders and the parking they
    // target, and the loaders end before the parking they hold a reference to. Keep that relation
    // when a controller is added.
    _economy->Dispose();
    _milestones->Dispose();
    _effects->Dispose();
    _loaders->Dispose();
    _parking->Dispose();
    _rooms->Dispose();
    _cameras->Dispose();
    // Jets in flight go home with the scene whose waypoints they fly.
    if (_jets) _jets->GetPool().ReturnAll();
}

// Sets up one real camera and two controllers: the free one on the opening view, and the zoomed
// one that follows a point. The camera has to exist first, because the free controller and the tap
// handling take a reference to it.
void FactoryLocation::BuildCameras(glm::ivec2 picture) {
    const CameraPlan& plan = _rig.scene.Plan().camera;
    _camera = &_scene.AddChild("RenderCamera").Add<Camera>();
    _camera->SetViewport(picture);

    Node& opening = Child(_scene, "OpeningView");
    // The free camera stays while a popup is open over the main screen.
    _mainCamera = &opening.Add<MainCameraController>(*_camera, _data.cameras,
                                                     [this] { return _data.navigation.NavigationStack().size() > 1; });
    _mainCamera->minZoom = plan.sizeRange.x;
    _mainCamera->maxZoom = plan.sizeRange.y;
    Node& borders = Child(_scene, "CameraBorders");
    _mainCamera->horizontalStart = &Child(borders, "HorizontalStart");
    _mainCamera->horizontalEnd = &Child(borders, "HorizontalEnd");
    _mainCamera->verticalStart = &Child(borders, "VerticalStart");
    _mainCamera->verticalEnd = &Child(borders, "VerticalEnd");

    Node& zoomed = _scene.AddChild("ZoomedCamera");
    zoomed.SetWorldRotation(CameraRotation(plan.pitch, plan.yaw));
    auto& zoomedView = zoomed.Add<VirtualCamera>();
    // The offset is turned by the camera's own rotation, so the camera stays 120 m back along its
    // own axis whatever the pitch and yaw. With no rotation the offset would be (0, 0, -120). The
    // rotation must therefore be set before this line.
    zoomedView.followOffset = zoomed.WorldRotation() * glm::vec3(0, 0, -ZoomedCameraDistance);
    _zoomedCamera = &zoomed.Add<ZoomedCameraController>();
    _zoomedCamera->zoomFollowPoint = &_scene.AddChild("ZoomFollowPoint");
    zoomed.SetActive(false);

    _scene.Add<WorldTaps>(*_camera);
}

// Adds the town's components to the scene's waypoints, registers them with the coordinator, and
// creates the pools of cars and citizens. The life controller comes last because it takes all
// three by reference. BuildTrucks later relies on the Roads node and on the exit, return and
// flight waypoints made here.
void FactoryLocation::BuildCity() {
    const FloorPlan& plan = _rig.scene.Plan();
    Node& city = Child(_scene, "City");
    _city = &city.Add<CityCoordinatorView>();
    Node& waypoints = Child(_scene, "Waypoints");
    auto& exit = AddPoint<Waypoint>(waypoints, "CityExit");
    auto& back = AddPoint<Waypoint>(waypoints, "CityReturn");
    _city->tracksExitPoints.push_back({&exit, &back});

    // The front street's near lane is the dock's; the town's cars keep to the other lanes.
    Node& roads = waypoints.AddChild("Roads");
    // Index 0 is skipped here and left to BuildTrucks. The lane number passed on is the index plus
    // one, so the lane at index 1 is laid as number 2. A plan with one lane or none adds no
    // vehicle paths.
    for (std::size_t i = 1; i < plan.carLanes.size(); ++i) {
        const auto ends = Roads::LayLane(roads, plan.carLanes[i], static_cast<int>(i) + 1);
        _city->vehiclePaths.push_back({false, ends[0], ends[1]});
    }
    _city->citizenTargets = Roads::LayWalks(roads, plan.walks);

    // Visitors walk in from the street to the offices' door.
    std::vector<Waypoint*> walk;
    // Node names count from 1 while the plan counts from 0: a walk of three points needs
    // VisitorWalk1 to VisitorWalk3. The points are then chained in pairs, 1 to 2 and 2 to 3.
    for (std::size_t i = 0; i < plan.visitorWalk.size(); ++i)
        walk.push_back(&AddPoint<Waypoint>(waypoints, fmt::format("VisitorWalk{}", i + 1)));
    for (std::size_t i = 1; i < walk.size(); ++i) Waypoint::Chain(*walk[i - 1], *walk[i]);
    // A walk needs separate ends. With one point the start and the target would be the same, and
    // with none front() and back() would be undefined, so in both cases nothing is registered.
    if (walk.size() >= 2) {
        _city->eventCharactersPoints.push_back({walk.front(), walk.back()});
        _city->RegisterPoint(InterestPointType::EventCharacterStartPoint, *walk.front());
        _city->RegisterPoint(InterestPointType::EventCharacterTargetPoint, *walk.back());
    }

    // A location without flights may leave the path empty. A rig with plane trucks can't:
    // BuildTrucks looks up FlightPath1 and sends its jets there.
    if (!plan.flightPath.empty()) {
        std::vector<Waypoint*> flight;
        for (std::size_t i = 0; i < plan.flightPath.size(); ++i)
            flight.push_back(&AddPoint<Waypoint>(waypoints, fmt::format("FlightPath{}", i + 1)));
        Roads::LayOneWay(flight);
        // The exit is the flight's last point, named apart for the coordinator.
        _city->planeExitPoint = flight.back();
        _city->RegisterPoint(InterestPointType::PlaneTarget, *flight.back());
    }

    const ModelKit& kit = _rig.scene.Kit();
    Node& traffic = city.AddChild("Traffic");
    // The maker is kept by the factory and may run after this method returns. That works because
    // its captures refer to the scene's node and the rig's kit, not to locals of this method; both
    // must outlive the pool.
    _lightCars = std::make_unique<LightCarsFactory>(
        [&traffic, &kit]() -> LightCarView& {
            Node& car = traffic.AddChild("Car");
            std::vector<VehicleAppearanceView*> bodies;
            // Each pooled car carries a body for every shape in the list, named by the shape's
            // number, and LightCarView receives all of them. Changing a car's look therefore needs
            // no new nodes. The meshes to recolour are collected from under each body, so the body
            // must be spawned first.
            for (CarShape shape : Scenery::CarShapes) {
                Node& body = *Spawn(car, fmt::format("Body{}", static_cast<int>(shape)), kit.Car(shape)).node;
                auto& look = body.Add<VehicleAppearanceView>();
                look.availableColors.assign(Scenery::CarPaints.begin(), Scenery::CarPaints.end());
                body.GetAllInChildren(look.meshesToRecolor);
                look.wheelsVehicleView = &Wheels(body, CarDriveType::FrontWheelDrive);
                bodies.push_back(&look);
            }
            car.Add<PhysicsVehicle>(PhysicsVehicle::Settings{.chassisSize = {1.7f, 0.8f, 3.8f}, .maxSpeed = 40});
            car.Add<RefinedWaypointsVehicleAi>();
            car.Add<VehicleController>().audioEnabled = false;
            return car.Add<LightCarView>(std::move(bodies));
        },
        CityLiveSimulationController::PoolSize);
    Node& people = city.AddChild("Townspeople");
    _citizens = std::make_unique<CitizensFactory>(
        [&people, &kit]() -> CitizenView& {
            Node& person = people.AddChild("Citizen");
            auto& walker = person.Add<HumanAi>();
            walker.minMovementSpeed = WalkSpeed * 0.8f;
            walker.maxMovementSpeed = WalkSpeed;
            std::vector<CitizenAppearance*> looks;
            // Each citizen carries all its looks at once. Every look has its own WalkCycle, which
            // climbs the tree to find the HumanAi on the person node, so the walker is added
            // before the looks. Its speed lies between 1.28 and 1.6 m/s.
            for (int variant = 0; variant < CitizenLooks; ++variant) {
                Node& look = *Spawn(person, fmt::format("Look{}", variant), kit.Citizen(variant)).node;
                looks.push_back(&look.Add<CitizenAppearance>(CitizenAppearanceType::Other));
                look.Add<WalkCycle>();
            }
            return person.Add<CitizenView>(std::move(looks));
        },
        CityLiveSimulationController::PoolSize);
    _cityLife = std::make_unique<CityLiveSimulationController>(*_city, *_lightCars, *_citizens);
}

void FactoryLocation::BuildPools() {
    const ModelKit& kit = _rig.scene.Kit();
    // The level's number is reused as the product's number, so the two enums must keep matching
    // values. A level inserted in one of them alone would make the locations after it build the
    // wrong product.
    const auto type = static_cast<ProductType>(_rig.level);
    Node& productsParent = _scene.AddChild("Products");
    _products = std::make_unique<ProductsFactory>([&productsParent, this, type]() -> ProductView& {
        Node& node = productsParent.AddChild("Product");
        auto& product = node.Add<ProductView>();
        const ModelNodes look = Spawn(node, std::string(ToString(type)), _rig.product);
        auto& visual = look.node->Add<StepByStepProductVisualView>(type);
        // The product is built up part by part, one more at each station it passes.
        for (Node* part : look.parts) visual.parts.push_back(Handle<Node>(*part));
        product.visualViews.push_back(&visual);
        look.node->Add<ParticleCue>(product.dropParticlePlays, Effects::LandingPuff());
        return product;
    });
    Node& boxesParent = _scene.AddChild("Boxes");
    _boxes = std::make_unique<StorageItemsFactory>([&boxesParent, &kit]() -> StorageItemView& {
        Node& box = *Spawn(boxesParent, "Box", kit.CargoBox()).node;
        return box.Add<StorageItemView>();
    });
    // The jet pool exists only for plane trucks. Elsewhere the pointer stays null, which is why
    // Dispose tests it, and BuildTrucks dereferences it only under the same flag. A jet's speed
    // ranges from 7.2 to 24 m/s.
    if (_rig.planeTrucks) {
        Node& hangar = _scene.AddChild("Jets");
        _jets = std::make_unique<JetsFactory>([&hangar, &kit]() -> JetView& {
            Node& jet = *Spawn(hangar, "Jet", kit.Jet()).node;
            auto& ai = jet.Add<JetAi>();
            ai.allowVerticalMovement = true;
            ai.minMovementSpeed = JetSpeed * 0.3f;
            ai.maxMovementSpeed = JetSpeed;
            ai.speedUpTime = JetSpeedUp;
            ai.turnSpeed = 60;
            return jet.Add<JetView>();
        });
    }
}

// Builds the manager's seat that conveyors, trucks and loaders share, and returns its presenter
// for the object's own presenter to hold. It adds components to the seat's nodes, so it may be
// called once per object.
NewManagerPresenter& FactoryLocation::BuildSeat(Node& object) {
    Node& seat = Child(object, "Manager");
    Node& manager = Child(seat, ToString(ManagerSeatPart::Manager));
    Node& box = Child(seat, ToString(ManagerSeatPart::CallBox));
    Node& plus = Child(seat, ToString(ManagerSeatPart::CallPlus));
    auto& looks = manager.Add<MilestoneVisualsView>();
    auto& visual = manager.Add<MilestoneVisual>();
    // One visual is entered for all four milestones, so the manager has an entry at each stage
    // without separate models. The same view then serves as both the manager's and the workplace's
    // milestone view.
    for (auto milestone : Stages) looks.visuals.push_back({milestone, Handle<MilestoneVisual>(visual)});
    auto& view = seat.Add<ManagerView>(ManagerView::Parts{
        .pointer = box,
        .squareBox = box,
        .squarePlus = plus,
        .milestoneView = looks,
        .milestoneWorkplaceView = looks,
    });
    view.states = {{PurchaseState::Available, Handle<Node>(box)},
                   {PurchaseState::Available, Handle<Node>(plus)},
                   {PurchaseState::Purchased, Handle<Node>(manager)}};
    AddTapBox(seat, SeatBox);
    return seat.Add<NewManagerPresenter>(view);
}

// Equips each line with its storage, looks, points, stations and seat. The presenter is added last
// because it takes the view, the line and the seat. The points created here are read again by
// BuildLoaders, so conveyors have to be built first.
std::vector<ConveyorPresenter*> FactoryLocation::BuildConveyors() {
    std::vector<ConveyorPresenter*> conveyors;
    for (auto id : EnumValues<ConveyorId>()) {
        Node& node = Child(_scene, ToString(id));
        Node& storageNode = Child(node, "Storage");
        auto& storage = storageNode.Add<ConveyorStorageView>(storageNode, storageNode);
        auto& looks = Looks<ConveyorMilestoneVisual>(node);
        Node& start = Child(node, "StartPoint");
        Node& end = Child(node, "EndPoint");
        Node& center = node.AddChild("TapArea");  // the line's middle: its tap box and the camera's focus
        // Halfway between the line's ends in the line's own frame: ends at z 2 and 10 put it at 6.
        // The mean of local positions holds only while both end points and this node share the
        // same parent.
        center.SetLocalPosition((start.LocalPosition() + end.LocalPosition()) * 0.5f);
        auto& view = node.Add<ConveyorView>(ConveyorView::Parts{
            .collectPoint = AddPoint<InteractionPoint>(node, "CollectPoint"),
            .checkPoint = AddPoint<InteractionPoint>(node, "CheckPoint"),
            .queuePoint = AddPoint<InteractionPoint>(node, "QueuePoint"),
            .storageView = storage,
            .conveyorMilestone = looks,
            .targetCenter = center,
        });
        // The build station's sign: a line for sale is bought from its station.
        view.states = BayStates(node, node);
        SellFromSign(id, ScreenName::ConveyorPopup, Child(node, "BuyMe"));
        auto& line = node.AddChild("Line").Add<ConveyorLineView>(Child(node, "ProductsParent"), start, end);
        // Station nodes are named from 1 but parts are picked from 0: the first pass joins
        // Station1 with the part numbered 0 in each of the four looks. The ConveyorPart enum must
        // therefore begin with the stations' parts, in the order of the line, and hold at least
        // StationCount of them.
        for (int i = 0; i < Conveyors::StationCount; ++i) {
            Node& station = Child(node, fmt::format("Station{}", i + 1));
            auto& incrementer = station.Add<ProductLineIncrementerView>();
            std::vector<Node*> arms;
            arms.reserve(std::size(Stages));
            for (auto milestone : Stages)
                arms.push_back(&Child(Child(node, ToString(milestone)), ToString(static_cast<ConveyorPart>(i))));
            station.Add<StationWork>(incrementer, std::move(arms));
            line.stations.push_back(&incrementer);
        }
        // The cast is valid because Looks created every visual in this list as a
        // ConveyorMilestoneVisual. Each cue watches its own look's counter and sits below that
        // look, so the counter lives as long as the cue.
        for (auto& [milestone, visual] : looks.visuals) {
            auto* look = static_cast<ConveyorMilestoneVisual*>(visual.Get());
            Node& feeder = Child(look->GetNode(), ToString(ConveyorPart::Work));
            feeder.Add<ParticleCue>(look->workParticlePlays, Effects::Sparks());
        }
        // Only a line that stands there takes taps: an empty bay's box would hide its sign.
        Node& tapBox = center.AddChild("TapBox");
        AddTapBox(tapBox, LineBox);
        view.states.push_back({PurchaseState::Purchased, Handle<Node>(tapBox)});
        conveyors.push_back(&node.Add<ConveyorPresenter>(id, view, line, BuildSeat(node)));
    }
    return conveyors;
}

// Makes a sale sign open its popup. The id and the popup are captured by value, because the
// handler runs long after the caller's loop has moved on. The subscription goes into the shared
// `_signs` group, which keeps it alive until Dispose.
void FactoryLocation::SellFromSign(const ObjectId& id, ScreenName popup, Node& sign) {
    AddTapBox(sign, SignBox);
    auto& tap = sign.Add<ClickableBehaviour>();
    _signs += tap.Clicked.Subscribe([this, id, popup] {
        // While a tutorial is active, a tap counts only if the current step allows this object;
        // otherwise it is dropped without a response. With no tutorial running the second test
        // isn't reached.
        if (_tutorial.IsAnyActiveTutorial() && !_tutorial.IsAccessibleByStep(id)) return;
        _data.navigation.ExecuteNavigationCommand(
            NavigationCommand().CloseNonRootScreens().ShowNextScreen(popup).WithExtraData(id));
    });
}

// Turns one truck model into a driven vehicle and returns the interface its MilestoneTruckView
// uses. It runs once per look, so each of a truck's four models has its own body, wheels and
// driver. The chassis length follows the tap box: a box 8 m long gives 6.8 m.
IVehicle& FactoryLocation::AddTruckDriver(Node& model) {
    auto& wheels = Wheels(model, CarDriveType::RearWheelDrive);
    const float length = _rig.truckBox.z;
    auto& body = model.Add<PhysicsVehicle>(PhysicsVehicle::Settings{
        .chassisCenter = {0, 1.3f, 0},
        .chassisSize = {2.2f, 1.6f, length * 0.85f},
        .mass = 4000,
        .maxMotorTorque = 3000,
        .maxSpeed = 45,
        .brakePower = 8000,
    });
    // The wheels were gathered before the body existed, so they are connected only now, before the
    // driver is added.
    wheels.ApplyTo(body);
    auto& driver = model.Add<RefinedWaypointsVehicleAi>(VehicleDriver::Settings{.trackPathProgress = true});
    model.Add<VehicleController>().listener = _camera;
    return model.Add<DrivenVehicle>(driver);
}

// Builds the parking places with their trucks or jets, then links all the bays to the roads or the
// flight path at the end, once every bay's waypoints are known. The unload, check and queue points
// made here are read again by BuildLoaders.
std::vector<FactoryParkingPlacePresenter*> FactoryLocation::BuildTrucks() {
    std::vector<FactoryParkingPlacePresenter*> places;
    std::vector<Roads::Bay> bays;
    for (auto id : EnumValues<TruckId>()) {
        Node& node = Child(_scene, ToString(id));
        Node& vehicle = Child(node, "Vehicle");
        auto& view = node.Add<FactoryParkingPlaceView>(FactoryParkingPlaceView::Points{
            .unloadPoint = AddPoint<InteractionPoint>(node, "UnloadPoint"),
            .checkPoint = AddPoint<InteractionPoint>(node, "CheckPoint"),
            .queuePoint = AddPoint<InteractionPoint>(node, "QueuePoint"),
            .parkingPoint = AddPoint<Waypoint>(node, "ParkingPoint"),
            .parkingStartPoint = AddPoint<Waypoint>(node, "ParkingStartPoint"),
            .idlePoint = AddPoint<Waypoint>(node, "IdlePoint"),
            .availableStateContent = Child(vehicle, "BuyMe"),
            .truckReturnProgress = node.AddChild("ReturnProgress").Add<TruckReturnProgressView>(),
        });
        view.states = BayStates(node, vehicle);
        view.states.push_back({PurchaseState::Purchased, Handle<Node>(Child(node, "Dock"))});
        SellFromSign(id, ScreenName::TruckPopup, Child(vehicle, "BuyMe"));
        Child(node, "Dock").Add<ParticleCue>(view.unloadFinishedParticlePlays, Effects::LandingPuff());
        // The order is idle, parking start, parking. All three are waypoints, so the compiler
        // wouldn't notice a swap, but the links made after the loop would join the wrong points.
        bays.push_back({view.points.idlePoint, view.points.parkingStartPoint, view.points.parkingPoint});

        std::vector<MilestoneTruckView*> models;
        for (auto milestone : Stages) {
            Node& model = Child(vehicle, ToString(milestone));
            // Under plane trucks the models get no driver and the view receives null. Code that
            // uses a truck view's vehicle has to allow for that.
            IVehicle* driver = _rig.planeTrucks ? nullptr : &AddTruckDriver(model);
            auto& truckView = model.Add<MilestoneTruckView>(milestone, driver);
            model.Add<ParticleCue>(truckView.upgradeParticlePlays, Effects::Confetti());
            model.Add<ParticleCue>(truckView.levelUpParticlePlays, Effects::LevelUp());
            models.push_back(&truckView);
            AddTapBox(model, _rig.truckBox);
        }
        FactoryTrucksPresenter* truck = nullptr;
        if (_rig.planeTrucks) {
            // The plane presenter gets the jet pool and the city through Construct, after its
            // constructor, so that call has to come before it is used. Both kinds are then handled
            // through the same base pointer.
            auto& plane = vehicle.Add<PlaneDeliveryTrucksPresenter>(models, AddBodyPoint(vehicle));
            plane.Construct(*_jets, *_city);
            truck = &plane;
        } else {
            truck = &vehicle.Add<FactoryTrucksPresenter>(models, AddBodyPoint(vehicle));
        }
        // The cargo hangs on the vehicle node and not on a model, so the four looks share one
        // storage, and a change of look doesn't need to move what is loaded.
        Node& cargo = vehicle.AddChild("Cargo");
        cargo.SetLocalPosition({0, 1.2f, -1.0f});
        truck->storage = &cargo.Add<StorageView>();
        places.push_back(&node.Add<FactoryParkingPlacePresenter>(id, view, *truck, BuildSeat(node)));
    }
    Node& waypoints = Child(_scene, "Waypoints");
    if (_rig.planeTrucks) {
        // A jet sets off from the apron where its tug stopped, and a delivered one from where the tug turns
        // back to its bay.
        Waypoint* firstLeg = Child(waypoints, "FlightPath1").Get<Waypoint>();
        for (const auto& bay : bays) {
            // Both waypoints branch to the same first leg, so every bay's jets join one flight
            // path, whichever of the two points they start from. The parking point also looks
            // towards that leg.
            bay.parking.branches.push_back(firstLeg);
            bay.parkingStart.branches.push_back(firstLeg);
            bay.parking.lookAtPosition = &firstLeg->GetNode();
        }
    } else {
        Roads::LayDock(Child(waypoints, "Roads"), _rig.scene.Plan(), *Child(waypoints, "CityReturn").Get<Waypoint>(),
                       *Child(waypoints, "CityExit").Get<Waypoint>(), bays);
    }
    return places;
}

// Picks how a loader moves. A crane slides in a straight line and returns early, without wheels or
// path finding. A forklift collects the wheels of all its looks, four looks with four wheels
// making 16 handles, so a later change of look needs no new wiring.
IVehicle& FactoryLocation::AddLoaderMover(Node& vehicle, MilestoneVisualsView& looks) {
    if (_rig.gantryCranes) return vehicle.Add<StraightMover>(CraneSpeed);
    auto& mover = vehicle.Add<LoaderAi>();
    // The wheels of the look shown spin while it drives.
    for (auto& [milestone, visual] : looks.visuals) {
        for (auto part : {ForkliftPart::WheelFrontLeft, ForkliftPart::WheelFrontRight, ForkliftPart::WheelRearLeft,
                          ForkliftPart::WheelRearRight})
            mover.wheels.push_back(Handle<Node>(Child(visual->GetNode(), ToString(part))));
    }
    return vehicle.Add<WaypointsVehicle>(mover);
}

// Builds the loader spots and, for forklifts, the aisle that joins them with the conveyors and the
// parking places. In each spot the looks come first, then the mover that reads their wheels, then
// the view that takes both, and the presenters last.
std::vector<LoaderSpotPresenter*> FactoryLocation::BuildLoaders() {
    std::vector<LoaderSpotPresenter*> spots;
    std::vector<Waypoint*> aislePoints;
    for (auto id : EnumValues<LoaderId>()) {
        Node& node = Child(_scene, ToString(id));
        auto& idle = AddPoint<InteractionPoint>(node, "IdlePosition");
        aislePoints.push_back(&idle);
        auto& spotView = node.Add<LoaderSpotView>(idle);
        Node& vehicle = Child(node, "Vehicle");
        spotView.states = BayStates(node, vehicle);
        SellFromSign(id, ScreenName::LoaderPopup, Child(vehicle, "BuyMe"));
        MilestoneVisualsView* looks = nullptr;
        if (_rig.gantryCranes) {
            looks = &vehicle.Add<MilestoneVisualsView>();
            // Looks can't serve here, because it hands the same arguments to all four visuals,
            // while each crane look needs the parts found under its own node. Each look also gets
            // its own copy of the product, hung from its cargo part.
            for (auto milestone : Stages) {
                Node& look = Child(vehicle, ToString(milestone));
                const auto part = [&look](GantryPart p) -> Node& { return Child(look, ToString(p)); };
                Node& plane = *Spawn(part(GantryPart::Cargo), "Plane", _rig.product).node;
                auto& crane = look.Add<GantryLoaderMilestoneVisual>(GantryLoaderMilestoneVisual::Parts{
                    .carriage = part(GantryPart::Trolley),
                    .carriageStart = part(GantryPart::TrolleyStart),
                    .carriageEnd = part(GantryPart::TrolleyEnd),
                    .hook = part(GantryPart::Hook),
                    .hookStart = part(GantryPart::HookStart),
                    .hookEnd = part(GantryPart::HookEnd),
                    .hookUnloadEnd = part(GantryPart::HookUnloadEnd),
                    .planeObject = plane,
                });
                looks->visuals.push_back({milestone, Handle<MilestoneVisual>(crane)});
            }
        } else {
            looks = &Looks<LoaderMilestoneVisual>(vehicle);
            // Every forklift look has its own storage on its own forks, so the load follows the
            // forks of the look that carries it.
            for (auto& [milestone, visual] : looks->visuals) {
                auto* loaderLook = static_cast<LoaderMilestoneVisual*>(visual.Get());
                Node& forks = Child(loaderLook->GetNode(), ToString(ForkliftPart::Cargo));
                loaderLook->storageView = &forks.Add<StorageView>();
            }
        }
        IVehicle& mover = AddLoaderMover(vehicle, *looks);
        auto& ring = vehicle.AddChild("Ring").Add<CircularProgressView>();
        Node& body = AddBodyPoint(vehicle);
        LoaderView& loaderView =
            _rig.gantryCranes ? static_cast<LoaderView&>(vehicle.Add<GantryCraneLoaderView>(mover, *looks, body, ring))
                              : vehicle.Add<LoaderView>(mover, *looks, body, ring);
        vehicle.Add<ParticleCue>(loaderView.updateParticlePlays, Effects::Confetti());
        vehicle.Add<ParticleCue>(loaderView.levelUpParticlePlays, Effects::LevelUp());
        vehicle.Add<ParticleCue>(loaderView.loadParticlePlays, Effects::LandingPuff());
        vehicle.Add<ParticleCue>(loaderView.unloadParticlePlays, Effects::LandingPuff());
        // Only a look that shows takes taps: a bay's empty box would catch those meant for the loader beside it.
        for (auto& [milestone, visual] : looks->visuals) AddTapBox(visual->GetNode(), _rig.loaderBox);
        auto& loader = vehicle.Add<LoaderPresenter>(id, loaderView);
        spots.push_back(&node.Add<LoaderSpotPresenter>(id, spotView, loader, BuildSeat(node)));
    }
    // Cranes move straight and need no aisle. For forklifts the list already holds the idle
    // points, and the points of conveyors and trucks now join it. They are read with Get, which
    // relies on BuildConveyors and BuildTrucks having added the components.
    if (!_rig.gantryCranes) {
        for (auto id : EnumValues<ConveyorId>()) {
            Node& node = Child(_scene, ToString(id));
            for (auto name : {"CollectPoint", "CheckPoint", "QueuePoint"})
                aislePoints.push_back(Child(node, name).Get<InteractionPoint>());
        }
        for (auto id : EnumValues<TruckId>()) {
            Node& node = Child(_scene, ToString(id));
            for (auto name : {"UnloadPoint", "CheckPoint", "QueuePoint"})
                aislePoints.push_back(Child(node, name).Get<InteractionPoint>());
        }
        // The loaders' points lie on the aisle's two lanes; its spine runs between them.
        const FloorPlan& plan = _rig.scene.Plan();
        // Only the first conveyor and the first truck are read, so the plan needs at least one of
        // each, and the other check points should lie on the same two lines. Check points at z 6
        // and 10 put the spine at 8.
        const float spineZ = (plan.conveyors[0].checkPoint.position.z + plan.trucks[0].checkPoint.position.z) * 0.5f;
        Roads::LayAisle(Child(Child(_scene, "Waypoints"), "Roads"), spineZ, aislePoints);
    }
    return spots;
}

// Follows the plan's list, not the full set of room ids, so a plan may leave rooms out. The
// presenters come back in the plan's order.
std::vector<RoomPresenter*> FactoryLocation::BuildRooms() {
    const FloorPlan& plan = _rig.scene.Plan();
    std::vector<RoomPresenter*> rooms;
    for (std::size_t i = 0; i < plan.rooms.size(); ++i) {
        const RoomId id = plan.rooms[i].id;
        Node& node = Child(_scene, ToString(id));
        RoomView& view = id == RoomId::PowerRoom ? node.Add<PowerRoomView>() : node.Add<RoomView>();
        // Only upgradable rooms have looks, a buy sign and an id to depend on. For the others
        // Child would throw on the missing look nodes, and their presenter gets an empty list of
        // dependencies.
        if (Rooms::IsUpgradable(id)) {
            auto& looks = Looks<MilestoneVisual>(node);
            view.milestoneViews.push_back(&looks);
            view.buyButtons.push_back(Handle<Node>(Child(node, "BuyMe")));
        }
        AddTapBox(node, {plan.hall.RoomWidth() * 0.9f, RoomHeight, plan.hall.officeDepth * 0.9f});
        std::vector<ObjectId> depends;
        if (Rooms::IsUpgradable(id)) depends.push_back(id);
        RoomPresenter* room = nullptr;
        // The boost bank glows while the rewarded income boost runs; the instant bank has nothing running.
        if (id == RoomId::BankBoost) {
            auto& bank = node.Add<BankRoomPresenter>(id, view, depends);
            bank.Construct(_data.effects);
            room = &bank;
        } else {
            room = &node.Add<RoomPresenter>(id, view, depends);
        }
        rooms.push_back(room);

        // The room's worker goes between the desk and the shelf.
        Node* worker = node.Find("Worker");
        // A worker is optional. The room's presenter is already in the list at this point, so
        // skipping the rest leaves out only the worker's setup.
        if (!worker) continue;
        auto& npc = worker->Add<NpcView>();
        npc.behaviour = &OfficeRound();
        Node& look = Child(*worker, "Look");
        npc.appearances.push_back(&look.Add<CitizenAppearance>(CitizenAppearanceType::OfficeWorker));
        npc.tabletObject = Handle<Node>(Child(look, ToString(PersonPart::Tablet)));
        // Finds WorkerDesk and WorkerShelf and gives them the ids that OfficeRound uses as keys,
        // so typing happens at the desk and writing at the shelf. The push order also fixes the
        // two indexes used by the chain below.
        for (auto [waypoint, name] : {std::pair{NpcWaypointId::Waypoint1, "Desk"}, {NpcWaypointId::Waypoint2, "Shelf"}})
            npc.waypoints.push_back(&Child(node, fmt::format("Worker{}", name)).Add<NpcWaypoint>(waypoint));
        Waypoint::Chain(*npc.waypoints[0], *npc.waypoints[1]);
        // The walker is added to the worker before the WalkCycle on its look, which searches
        // upwards for it. Office workers go slower than townspeople, at 0.8 to 1.12 m/s.
        auto& walker = worker->Add<HumanAi>();
        walker.minMovementSpeed = WalkSpeed * 0.5f;
        walker.maxMovementSpeed = WalkSpeed * 0.7f;
        look.Add<WalkCycle>();
    }
    return rooms;
}
