#pragma once

#include <memory>
#include <vector>

#include "economy/operations/economy_operations_manager.h"
#include "economy/ports/factory_services.h"
#include "engine/reactive/subscription.h"
#include "factory/camera/cameras_controller.h"
#include "factory/city/city_live_simulation_controller.h"
#include "factory/conveyors/conveyors_controller.h"
#include "factory/effects/effects_controller.h"
#include "factory/jets/jet_view.h"
#include "factory/loaders/loaders_controller.h"
#include "factory/milestones/milestones.h"
#include "factory/parking/factory_parking.h"
#include "factory/rooms/rooms.h"
#include "locations/common/location_data.h"
#include "locations/common/location_scene.h"

class Camera;
class CityCoordinatorView;
class MainCameraController;
class ManagerView;
class Model;
class NewManagerPresenter;
class Node;
class ZoomedCameraController;

/// What sets one location's factory apart when it is wired: its level, its dressed scene, what its lines
/// make, and the machines that carry it. A forklift location's loaders drive on the aisle's waypoints and
/// its trucks on the street; the Final Assembly's gantry cranes slide, and its tugs glide to the apron,
/// where each delivered jet taxis off.
struct LocationRig {
    GameLevelId level;
    const LocationScene& scene;
    const Model& product;
    bool gantryCranes = false;
    bool planeTrucks = false;
    glm::vec3 loaderBox{2.0f, 2.2f, 2.4f};  // tap boxes, in metres of the object's own frame
    glm::vec3 truckBox{3.0f, 3.6f, 8.0f};
};

/// The tutorial's gate and the record of deliveries, as the location's objects ask for them; the run's
/// screens, coins and toasts come with its data.
struct FactoryServices {
    ITutorialGate& tutorial;
    IGameActions& gameActions;
};

/// A location at work: its dressed scene with the factory's components on its nodes, the roads its
/// vehicles drive, the city's life, its cameras and the tap on the world, and the scene's services in the
/// order they start. Services end before the nodes, in `Dispose` or at destruction; the nodes go with the
/// root's child that the scene built.
class FactoryLocation {
public:
    FactoryLocation(LocationData& data, FactoryServices services, const LocationRig& rig, Node& root,
                    glm::ivec2 picture);
    ~FactoryLocation();
    FactoryLocation(const FactoryLocation&) = delete;
    FactoryLocation& operator=(const FactoryLocation&) = delete;

    Node& Scene() const { return _scene; }
    ConveyorsController& Conveyors() { return *_conveyors; }
    LoadersController& Loaders() { return *_loaders; }
    FactoryParkingPresenter& Parking() { return *_parking; }
    CityCoordinatorView& City() { return *_city; }
    EconomyOperationsManager& Economy() { return *_economy; }
    CityLiveSimulationController& CityLife() { return *_cityLife; }
    Camera& RenderCamera() { return *_camera; }
    ProductsFactory& Products() { return *_products; }
    StorageItemsFactory& Boxes() { return *_boxes; }
    JetsFactory* Jets() { return _jets.get(); }
    const std::vector<LoaderSpotPresenter*>& Spots() const { return _spots; }

    /// Ends the services now; the destructor then does nothing more.
    void Dispose();

private:
    void BuildPools();
    std::vector<ConveyorPresenter*> BuildConveyors();
    std::vector<FactoryParkingPlacePresenter*> BuildTrucks();
    std::vector<LoaderSpotPresenter*> BuildLoaders();
    std::vector<RoomPresenter*> BuildRooms();
    void BuildCity();
    void BuildCameras(glm::ivec2 picture);
    IVehicle& AddTruckDriver(Node& model);
    IVehicle& AddLoaderMover(Node& vehicle, MilestoneVisualsView& looks);
    NewManagerPresenter& BuildSeat(Node& object);
    /// Makes the sign over an object for sale open the popup of its kind at its card, where it is bought.
    void SellFromSign(const ObjectId& id, ScreenName popup, Node& sign);
    void Initialize();
    void Activate();

    LocationData& _data;
    const LocationRig& _rig;
    Node& _scene;
    Camera* _camera = nullptr;
    CityCoordinatorView* _city = nullptr;
    MainCameraController* _mainCamera = nullptr;
    ZoomedCameraController* _zoomedCamera = nullptr;
    std::vector<LoaderSpotPresenter*> _spots;
    std::unique_ptr<ProductsFactory> _products;
    std::unique_ptr<StorageItemsFactory> _boxes;
    std::unique_ptr<JetsFactory> _jets;
    std::unique_ptr<LightCarsFactory> _lightCars;
    std::unique_ptr<CitizensFactory> _citizens;
    std::unique_ptr<CityLiveSimulationController> _cityLife;
    std::unique_ptr<EconomyOperationsManager> _economy;
    std::unique_ptr<CamerasController> _cameras;
    std::unique_ptr<ConveyorsController> _conveyors;
    std::unique_ptr<FactoryParkingPresenter> _parking;
    std::unique_ptr<LoadersController> _loaders;
    std::unique_ptr<EffectsController> _effects;
    std::unique_ptr<RoomsController> _rooms;
    std::unique_ptr<MilestonesController> _milestones;
    ITutorialGate& _tutorial;
    bool _disposed = false;
    Subscriptions _signs;
    Subscription _activation;  // last, so that it ends first
};
