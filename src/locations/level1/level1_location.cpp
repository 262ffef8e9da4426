#include "locations/level1/level1_location.h"

#include "art/models/conveyor.h"
#include "art/models/model_kit.h"
#include "art/models/rooms.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/camera/main_camera_controller.h"
#include "factory/camera/zoomed_camera_controller.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/managers/manager_seat.h"
#include "locations/common/world_taps.h"
#include "locations/level1/level1_plan.h"
#include "locations/level1/level1_scene.h"

namespace {

// Tap boxes of the factory's objects, in world units: width, height and depth of each object's own frame.
constexpr glm::vec3 LineBox{3.2f, 2.4f, Conveyors::Length};
constexpr glm::vec3 ForkliftBox{2.0f, 2.2f, 2.4f};
constexpr glm::vec3 TruckBox{3.0f, 3.6f, 8.0f};
constexpr glm::vec3 SeatBox{1.6f, 2.6f, 1.6f};
constexpr glm::vec3 RoomBox{2.8f, 3.0f, 4.8f};
constexpr float LoaderSpeed = 7;  // metres per second
constexpr float TruckSpeed = 12;
constexpr float ZoomedCameraDistance = 120;

constexpr std::array Stages{VisualMilestone::Milestone0, VisualMilestone::Milestone1, VisualMilestone::Milestone2,
                            VisualMilestone::Milestone3};

// The kit's models and the dressing, made once a run: the scene's mesh renderers point into them.
const ModelKit& Kit() {
    static const ModelKit kit;
    return kit;
}

const Level1Scene& Dressing() {
    static const Level1Scene scene(Kit());
    return scene;
}

Node& Child(Node& parent, std::string_view name) {
    Node* child = parent.Find(name);
    if (!child) throw std::logic_error(fmt::format("the scene has no {} under {}", name, parent.Name()));
    return *child;
}

template <class T>
T& AddPoint(Node& parent, std::string_view name) {
    return Child(parent, name).Add<T>();
}

void AddTapBox(Node& node, glm::vec3 size) {
    node.Add<BoxCollider>(size, glm::vec3(0, size.y * 0.5f, 0));
}

/// The four looks of an object, as the art spawned them under `object`.
template <class Visual>
MilestoneVisualsView& Looks(Node& object, Node& viewNode) {
    auto& view = viewNode.Add<MilestoneVisualsView>();
    for (auto milestone : Stages) {
        auto& visual = Child(object, ToString(milestone)).template Add<Visual>();
        view.visuals.push_back({milestone, Handle<MilestoneVisual>(visual)});
    }
    return view;
}

VisualMilestone Bought(bool purchased) {
    return purchased ? VisualMilestone::Milestone0 : VisualMilestone::Null;
}

SceneLook LookOf(const LocationData& data) {
    const GameLevelId level = GameLevelId::Level1;
    SceneLook look;
    for (auto id : EnumValues<ConveyorId>())
        look.conveyors[static_cast<std::size_t>(id)] = Bought(data.conveyors.IsPurchased(level, id));
    for (auto id : EnumValues<LoaderId>())
        look.loaders[static_cast<std::size_t>(id)] = Bought(data.loaders.IsPurchased(level, id));
    for (auto id : EnumValues<TruckId>())
        look.trucks[static_cast<std::size_t>(id)] = Bought(data.trucks.IsPurchased(level, id));
    return look;
}

}  // namespace

Level1Location::Level1Location(LocationData& data, Node& root, glm::ivec2 picture)
    : _data(data), _tutorial(data.tutorial), _gameActions(data.gameActions), _root(root) {
    Node& scene = Dressing().Build(root, LookOf(data));
    BuildCameras(scene, picture);
    BuildCity(scene);
    BuildProducts(scene);
    auto conveyors = BuildConveyors(scene);
    auto places = BuildTrucks(scene);
    auto spots = BuildLoaders(scene);
    auto rooms = BuildRooms(scene);

    const GameLevelId level = GameLevelId::Level1;
    _economy = std::make_unique<EconomyOperationsManager>(EconomyOperationsManager::Dependencies{
        data.levels, data.rooms, data.marketing, data.income, data.reputation, data.wallet, data.loaders, data.effects,
        data.trucks, data.contracts, data.conveyors, data.balances});
    _cameras = std::make_unique<CamerasController>(*_mainCamera, *_zoomedCamera, *_city, data.cameras);
    _conveyors = std::make_unique<ConveyorsController>(
        conveyors, data.conveyors, data.effects,
        ConveyorServices{data.toasts, *_products, _data.navigation, *_city, _tutorial, data.levels});
    _parking = std::make_unique<FactoryParkingPresenter>(
        places, FactoryParkingPresenter::Dependencies{data.trucks, level, *_city, _tutorial, data.contracts,
                                                      data.balances, *_economy, data.flyingItems, data.cameras,
                                                      _gameActions, data.effects, _data.navigation});
    _loaders = std::make_unique<LoadersController>(
        spots, LoadersController::Dependencies{*_conveyors, *_parking, data.loaders, *_city, data.levels, _tutorial,
                                               _data.navigation, data.effects, *_boxes});
    _rooms = std::make_unique<RoomsController>(
        std::move(rooms), RoomsController::Dependencies{data.rooms, *_city, _tutorial, data.levels, data.trucks,
                                                        _data.navigation, data.cameras, data.energy});
    _effects = std::make_unique<EffectsController>(
        data.effects, data.wallet, std::vector<IEffectsTarget*>{_conveyors.get(), _loaders.get(), _parking.get()});
    std::vector<IMilestoneDependable*> dependables;
    scene.GetAllInChildren(dependables);
    _milestones = std::make_unique<MilestonesController>(
        dependables, std::vector<const IMilestoneProvider*>{&data.loaders, &data.conveyors, &data.trucks, &data.rooms},
        data.levels);
    Initialize();
}

Level1Location::~Level1Location() {
    Dispose();
}

void Level1Location::Initialize() {
    _cameras->Initialize();
    _conveyors->Initialize();
    _parking->Initialize();
    _loaders->Initialize();
    _rooms->Initialize();
    _effects->Initialize();
    // Activation waits a frame, until every service of the scene is initialised.
    _activation = Time::NextFrame([this] { Activate(); });
}

void Level1Location::Activate() {
    _conveyors->Activate();
    _loaders->Activate();
    _milestones->Activate();
    _economy->Activate();
}

void Level1Location::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _activation.Cancel();
    _economy->Dispose();
    _milestones->Dispose();
    _effects->Dispose();
    _rooms->Dispose();
    _loaders->Dispose();
    _parking->Dispose();
    _cameras->Dispose();
}

std::vector<RoomPresenter*> Level1Location::BuildRooms(Node& scene) {
    // A tap on a room focuses the camera on it and opens its popup.
    std::vector<RoomPresenter*> rooms;
    for (RoomId id : EnumValues<RoomId>()) {
        Node* node = scene.Find(ToString(id));
        if (!node) continue;
        RoomView& view = id == RoomId::PowerRoom ? node->Add<PowerRoomView>() : node->Add<RoomView>();
        AddTapBox(*node, RoomBox);
        if (id == RoomId::BankBoost) {
            auto& bank = node->Add<BankRoomPresenter>(id, view);
            bank.Construct(_data.effects);
            rooms.push_back(&bank);
        } else {
            rooms.push_back(&node->Add<RoomPresenter>(id, view));
        }
    }
    return rooms;
}

void Level1Location::BuildCameras(Node& scene, glm::ivec2 picture) {
    const CameraPlan& plan = Level1Plan().camera;
    _camera = &scene.AddChild("RenderCamera").Add<Camera>();
    _camera->SetViewport(picture);

    Node& opening = Child(scene, "OpeningView");
    // The free camera stays while a popup is open over the main screen.
    _mainCamera = &opening.Add<MainCameraController>(*_camera, _data.cameras,
                                                     [this] { return _data.navigation.NavigationStack().size() > 1; });
    _mainCamera->minZoom = plan.sizeRange.x;
    _mainCamera->maxZoom = plan.sizeRange.y;
    Node& borders = Child(scene, "CameraBorders");
    _mainCamera->horizontalStart = &Child(borders, "HorizontalStart");
    _mainCamera->horizontalEnd = &Child(borders, "HorizontalEnd");
    _mainCamera->verticalStart = &Child(borders, "VerticalStart");
    _mainCamera->verticalEnd = &Child(borders, "VerticalEnd");

    Node& zoomed = scene.AddChild("ZoomedCamera");
    zoomed.SetWorldRotation(CameraRotation(plan.pitch, plan.yaw));
    auto& zoomedView = zoomed.Add<VirtualCamera>();
    zoomedView.followOffset = zoomed.WorldRotation() * glm::vec3(0, 0, -ZoomedCameraDistance);
    _zoomedCamera = &zoomed.Add<ZoomedCameraController>();
    _zoomedCamera->zoomFollowPoint = &scene.AddChild("ZoomFollowPoint");
    zoomed.SetActive(false);

    scene.Add<WorldTaps>(*_camera);
}

void Level1Location::BuildCity(Node& scene) {
    Node& city = Child(scene, "City");
    _city = &city.Add<CityCoordinatorView>();
    Node& waypoints = Child(scene, "Waypoints");
    _city->tracksExitPoints.push_back(
        {&AddPoint<Waypoint>(waypoints, "CityExit"), &AddPoint<Waypoint>(waypoints, "CityReturn")});
}

void Level1Location::BuildProducts(Node& scene) {
    Node& productsParent = scene.AddChild("Products");
    _products = std::make_unique<ProductsFactory>([&productsParent]() -> ProductView& {
        Node& node = productsParent.AddChild("Product");
        auto& product = node.Add<ProductView>();
        for (auto type : EnumValues<ProductType>()) {
            Node& look = *Spawn(node, std::string(ToString(type)), Kit().Product()).node;
            product.visualViews.push_back(&look.Add<ProductVisualView>(type));
        }
        return product;
    });
    Node& boxesParent = scene.AddChild("Boxes");
    _boxes = std::make_unique<StorageItemsFactory>([&boxesParent]() -> StorageItemView& {
        Node& box = *Spawn(boxesParent, "Box", Kit().CargoBox()).node;
        return box.Add<StorageItemView>();
    });
}

NewManagerPresenter& Level1Location::BuildSeat(Node& object) {
    Node& seat = Child(object, "Manager");
    Node& manager = Child(seat, ToString(ManagerSeatPart::Manager));
    Node& box = Child(seat, ToString(ManagerSeatPart::CallBox));
    Node& plus = Child(seat, ToString(ManagerSeatPart::CallPlus));
    auto& looks = manager.Add<MilestoneVisualsView>();
    auto& visual = manager.Add<MilestoneVisual>();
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

std::vector<ConveyorPresenter*> Level1Location::BuildConveyors(Node& scene) {
    std::vector<ConveyorPresenter*> conveyors;
    for (auto id : EnumValues<ConveyorId>()) {
        Node& node = Child(scene, ToString(id));
        Node& storageNode = Child(node, "Storage");
        storageNode.SetActive(true);
        auto& storage = storageNode.Add<ConveyorStorageView>(storageNode, storageNode);
        auto& view = node.Add<ConveyorView>(ConveyorView::Parts{
            .collectPoint = AddPoint<InteractionPoint>(node, "CollectPoint"),
            .checkPoint = AddPoint<InteractionPoint>(node, "CheckPoint"),
            .queuePoint = AddPoint<InteractionPoint>(node, "QueuePoint"),
            .storageView = storage,
            .conveyorMilestone = Looks<ConveyorMilestoneVisual>(node, node),
            .targetCenter = node,
        });
        view.states = {{PurchaseState::Available, Handle<Node>(Child(node, "BuyMe"))}};
        // The belt runs between the first look's own ends; every look shares them.
        Node& look = Child(node, "Milestone0");
        const glm::vec3 start = Child(look, ToString(ConveyorPart::Start)).LocalPosition();
        const glm::vec3 end = Child(look, ToString(ConveyorPart::End)).LocalPosition();
        Node& startPoint = node.AddChild("LineStart");
        startPoint.SetLocalPosition(start);
        Node& endPoint = node.AddChild("LineEnd");
        endPoint.SetLocalPosition(end);
        auto& line = node.AddChild("Line").Add<ConveyorLineView>(node.AddChild("LineProducts"), startPoint, endPoint);
        for (int i = 0; i < Conveyors::StationCount; ++i) {
            Node& station = node.AddChild(fmt::format("Station{}", i + 1));
            station.SetLocalPosition(glm::mix(start, end, Conveyors::StationAt[i]));
            line.stations.push_back(&station.Add<ProductLineIncrementerView>());
        }
        Node& tapArea = node.AddChild("TapArea");
        tapArea.SetLocalPosition((start + end) * 0.5f * glm::vec3(1, 0, 1));
        AddTapBox(tapArea, LineBox);
        conveyors.push_back(&node.Add<ConveyorPresenter>(id, view, line, BuildSeat(node)));
    }
    return conveyors;
}

std::vector<FactoryParkingPlacePresenter*> Level1Location::BuildTrucks(Node& scene) {
    std::vector<FactoryParkingPlacePresenter*> places;
    for (auto id : EnumValues<TruckId>()) {
        Node& node = Child(scene, ToString(id));
        auto& view = node.Add<FactoryParkingPlaceView>(FactoryParkingPlaceView::Points{
            .unloadPoint = AddPoint<InteractionPoint>(node, "UnloadPoint"),
            .checkPoint = AddPoint<InteractionPoint>(node, "CheckPoint"),
            .queuePoint = AddPoint<InteractionPoint>(node, "QueuePoint"),
            .parkingPoint = AddPoint<Waypoint>(node, "ParkingPoint"),
            .parkingStartPoint = AddPoint<Waypoint>(node, "ParkingStartPoint"),
            .idlePoint = AddPoint<Waypoint>(node, "IdlePoint"),
            .availableStateContent = Child(Child(node, "Vehicle"), "BuyMe"),
            .truckReturnProgress = node.AddChild("ReturnProgress").Add<TruckReturnProgressView>(),
        });
        Node& vehicle = Child(node, "Vehicle");
        std::vector<MilestoneTruckView*> models;
        for (auto milestone : Stages) {
            Node& model = Child(vehicle, ToString(milestone));
            auto& driver = model.Add<StraightMover>(TruckSpeed);
            models.push_back(&model.Add<MilestoneTruckView>(milestone, &driver));
            AddTapBox(model, TruckBox);
        }
        auto& truck = vehicle.Add<FactoryTrucksPresenter>(models, vehicle);
        Node& cargo = vehicle.AddChild("Cargo");
        cargo.SetLocalPosition({0, 1.2f, -1.0f});
        truck.storage = &cargo.Add<StorageView>();
        places.push_back(&node.Add<FactoryParkingPlacePresenter>(id, view, truck, BuildSeat(node)));
    }
    return places;
}

std::vector<LoaderSpotPresenter*> Level1Location::BuildLoaders(Node& scene) {
    std::vector<LoaderSpotPresenter*> spots;
    for (auto id : EnumValues<LoaderId>()) {
        Node& node = Child(scene, ToString(id));
        auto& spotView = node.Add<LoaderSpotView>(AddPoint<InteractionPoint>(node, "IdlePosition"));
        Node& vehicle = Child(node, "Vehicle");
        auto& mover = vehicle.Add<StraightMover>(LoaderSpeed);
        auto& looks = Looks<LoaderMilestoneVisual>(vehicle, vehicle);
        for (auto& [milestone, visual] : looks.visuals) {
            auto* loaderLook = static_cast<LoaderMilestoneVisual*>(visual.Get());
            Node& forks = loaderLook->GetNode().AddChild("Forks");
            forks.SetLocalPosition({0, 0.6f, 1.3f});
            loaderLook->storageView = &forks.Add<StorageView>();
        }
        auto& loaderView =
            vehicle.Add<LoaderView>(mover, looks, vehicle, vehicle.AddChild("Ring").Add<CircularProgressView>());
        AddTapBox(vehicle, ForkliftBox);
        auto& loader = vehicle.Add<LoaderPresenter>(id, loaderView);
        spots.push_back(&node.Add<LoaderSpotPresenter>(id, spotView, loader, BuildSeat(node)));
    }
    return spots;
}
