#include "busiest_scene.h"

#include <stdlib.h>

#include <string>

#include "art/models/model_kit.h"
#include "art/models/palette.h"
#include "engine/physics/physics_vehicle.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "factory/city/appearances.h"
#include "factory/city/city_coordinator_view.h"
#include "factory/movement/human_ai.h"
#include "factory/movement/refined_waypoints_vehicle_ai.h"
#include "factory/movement/waypoint.h"
#include "factory/movement/wheels_vehicle_view.h"
#include "locations/level1/level1_plan.h"

namespace {

constexpr auto L1 = GameLevelId::Level1;
constexpr int TopLevel = 500;
constexpr int LanePoints = 14;

const ModelKit& Kit() {
    static const ModelKit kit;
    return kit;
}

Node& Child(Node& parent, const std::string& path) {
    Node* child = parent.Find(path);
    if (!child) throw std::logic_error("the Engine Shop has no " + path);
    return *child;
}

void Raise(GameFlowObjectDataProxy& object) {
    if (object.Level().Value() < TopLevel) object.UpgradeLevel(TopLevel - object.Level().Value());
}

}  // namespace

ProgramOptions BusiestScene::Options() {
    ::setenv("RIVETWING_ASSETS", RIVETWING_BUILD_ASSETS, 0);
    return {.width = Picture.x, .height = Picture.y, .now = 1'700'000'000};
}

BusiestScene::BusiestScene() : _game(Options()) {
    BuyEverything();
    for (double waited = 0; GetApp().Project().Scenes().ActiveScene() != SceneNames::Level1Scene; waited += 1) {
        if (waited > 60) throw std::runtime_error("the Engine Shop did not open");
        _game.Wait(1);
    }
    _game.Wait(1);
    // A player this far on has seen every tutorial.
    TutorialDataProxy& tutorials = GetApp().Project().Location().tutorial;
    if (tutorials.HasActiveTutorial()) tutorials.FinishActiveTutorial(true);
    for (auto id : EnumValues<TutorialScenarioId>()) tutorials.FinishTutorial(id);
    FillTheCity();
    OpenPopup();
    _game.Wait(20);  // the managers at work, the trucks on their rounds
}

BusiestScene::~BusiestScene() {
    // The town's life and the popup end before the game that holds their nodes.
    _city.reset();
    _cars.reset();
    _citizens.reset();
}

Node& BusiestScene::Scene() {
    return Child(*GetApp().Project().Scenes().SceneRoot(), "Level1");
}

void BusiestScene::BuyEverything() {
    LocationData& data = GetApp().Project().Location();
    for (auto id : EnumValues<ConveyorId>()) {
        auto& line = data.conveyors.GetObjectDataProxy(L1, id);
        Raise(line);
        line.PurchaseManager();
    }
    for (auto id : EnumValues<LoaderId>()) {
        auto& loader = data.loaders.GetObjectDataProxy(L1, id);
        Raise(loader);
        loader.PurchaseManager();
    }
    for (auto id : EnumValues<TruckId>()) {
        auto& truck = data.trucks.GetObjectDataProxy(L1, id);
        Raise(truck);
        truck.PurchaseManager();
    }
    for (auto id : EnumValues<RoomId>()) {
        if (data.rooms.IsRoomWithDataSet(L1, id)) Raise(data.rooms.GetData(L1, id));
    }
}

void BusiestScene::FillTheCity() {
    Node& scene = Scene();
    Node& waypoints = Child(scene, "Waypoints");
    auto& city = *scene.GetInChildren<CityCoordinatorView>();
    const FloorPlan& plan = Level1Plan();
    // The two lanes of each street make a loop, a chain of points a few car lengths apart. A car drives
    // from any point almost once round, so the full city spreads along its streets and stays full.
    for (std::size_t lane = 0; lane + 1 < plan.carLanes.size(); lane += 2) {
        std::vector<Waypoint*> loop;
        for (std::size_t side : {lane, lane + 1}) {
            const Path& path = plan.carLanes[side];
            for (int k = 0; k < LanePoints; ++k) {
                Node& node = waypoints.AddChild(fmt::format("CarLane{}Point{}", side + 1, k));
                node.SetWorldPosition(glm::mix(path.from, path.to, static_cast<float>(k) / (LanePoints - 1)));
                node.SetWorldRotation(glm::quatLookAtLH(glm::normalize(path.to - path.from), glm::vec3(0, 1, 0)));
                auto& point = node.Add<Waypoint>();
                point.minSpeed = 6;
                point.maxSpeed = 12;
                point.singleDirection = true;
                if (!loop.empty()) Waypoint::Chain(*loop.back(), point);
                loop.push_back(&point);
            }
        }
        Waypoint::Chain(*loop.back(), *loop.front());
        for (std::size_t k = 0; k < loop.size(); ++k)
            city.vehiclePaths.push_back({false, loop[k], loop[(k + loop.size() - 2) % loop.size()]});
    }
    // The pavements' ends, each reachable from every other, so a citizen may walk between any two.
    for (std::size_t i = 0; i < plan.walks.size(); ++i) {
        for (const char* end : {"Start", "End"})
            city.citizenTargets.push_back(&Child(waypoints, "Walk" + std::to_string(i + 1) + end).Add<Waypoint>());
    }
    for (Waypoint* from : city.citizenTargets) {
        for (Waypoint* to : city.citizenTargets)
            if (from != to) from->branches.push_back(to);
    }

    Node& pool = scene.AddChild("CityLife");
    int made = 0;
    _cars = std::make_unique<LightCarsFactory>(
        [&pool, &made]() -> LightCarView& {
            Node& car = pool.AddChild("LightCar");
            const auto shape = static_cast<CarShape>(made++ % 4);
            const ModelNodes body = Spawn(car, "Body", Kit().Car(shape));
            auto& wheels = body.node->Add<WheelsVehicleView>();
            wheels.wheelMeshFrontLeft = body.Part(CarPart::WheelFrontLeft);
            wheels.wheelMeshFrontRight = body.Part(CarPart::WheelFrontRight);
            wheels.wheelMeshRearLeft = body.Part(CarPart::WheelRearLeft);
            wheels.wheelMeshRearRight = body.Part(CarPart::WheelRearRight);
            auto& look = body.node->Add<VehicleAppearanceView>();
            look.wheelsVehicleView = &wheels;
            look.availableColors = {Rgb(0xFFC931), Rgb(0xA86AF0), Rgb(0xFFFFFF), Rgb(0x4AA3F0), Rgb(0xF0604F)};
            body.node->GetAllInChildren(look.meshesToRecolor);
            car.Add<PhysicsVehicle>(PhysicsVehicle::Settings{});
            car.Add<RefinedWaypointsVehicleAi>();
            return car.Add<LightCarView>(std::vector<VehicleAppearanceView*>{&look});
        },
        CityLiveSimulationController::PoolSize);
    _citizens = std::make_unique<CitizensFactory>(
        [&pool, &made]() -> CitizenView& {
            Node& person = pool.AddChild("Citizen");
            person.Add<HumanAi>();
            const ModelNodes look = Spawn(person, "Look", Kit().Citizen(made++));
            look.Part(PersonPart::Tablet).SetActive(false);
            auto& appearance = look.node->Add<CitizenAppearance>(CitizenAppearanceType::Other);
            return person.Add<CitizenView>(std::vector<CitizenAppearance*>{&appearance});
        },
        CityLiveSimulationController::PoolSize);
    _city = std::make_unique<CityLiveSimulationController>(city, *_cars, *_citizens);
    _city->Initialize();
    for (int i = 0; i < CityLiveSimulationController::MaxLightCarsAmount; ++i) {
        _city->TryToSpawnLightCar();
        _city->TryToSpawnCitizen();
    }
}

void BusiestScene::OpenPopup() {
    GetApp().Project().Screens().ExecuteNavigationCommand(
        NavigationCommand().ShowNextScreen(ScreenName::ConveyorPopup));
}
