#pragma once

#include <memory>
#include <vector>

#include "economy/operations/economy_operations_manager.h"
#include "economy/ports/factory_adapters.h"
#include "engine/reactive/subscription.h"
#include "factory/camera/cameras_controller.h"
#include "factory/conveyors/conveyors_controller.h"
#include "factory/effects/effects_controller.h"
#include "factory/loaders/loaders_controller.h"
#include "factory/milestones/milestones.h"
#include "factory/parking/factory_parking.h"
#include "factory/rooms/rooms.h"
#include "locations/common/location_data.h"

class Camera;
class CityCoordinatorView;
class ManagerView;
class NewManagerPresenter;
class Node;

/// The Engine Shop at work: the dressed scene of `Level1Scene` with the factory's components on its nodes,
/// its cameras and the tap on the world, and the scene's services in the order they start. Services end
/// before the nodes, in `Dispose` or at destruction.
class Level1Location {
public:
    Level1Location(LocationData& data, Node& root, glm::ivec2 picture);
    ~Level1Location();
    Level1Location(const Level1Location&) = delete;
    Level1Location& operator=(const Level1Location&) = delete;

    ConveyorsController& Conveyors() { return *_conveyors; }
    LoadersController& Loaders() { return *_loaders; }
    FactoryParkingPresenter& Parking() { return *_parking; }
    Camera& RenderCamera() { return *_camera; }
    CityCoordinatorView& City() { return *_city; }
    EconomyOperationsManager& Economy() { return *_economy; }

private:
    void BuildProducts(Node& scene);
    std::vector<ConveyorPresenter*> BuildConveyors(Node& scene);
    std::vector<FactoryParkingPlacePresenter*> BuildTrucks(Node& scene);
    std::vector<LoaderSpotPresenter*> BuildLoaders(Node& scene);
    std::vector<RoomPresenter*> BuildRooms(Node& scene);
    void BuildCity(Node& scene);
    void BuildCameras(Node& scene, glm::ivec2 picture);
    NewManagerPresenter& BuildSeat(Node& object);
    void Initialize();
    void Activate();
    void Dispose();

    LocationData& _data;
    TutorialGate _tutorial;
    DeliveryActions _gameActions;
    Node& _root;
    Camera* _camera = nullptr;
    CityCoordinatorView* _city = nullptr;
    MainCameraController* _mainCamera = nullptr;
    ZoomedCameraController* _zoomedCamera = nullptr;
    std::unique_ptr<ProductsFactory> _products;
    std::unique_ptr<StorageItemsFactory> _boxes;
    std::unique_ptr<EconomyOperationsManager> _economy;
    std::unique_ptr<CamerasController> _cameras;
    std::unique_ptr<ConveyorsController> _conveyors;
    std::unique_ptr<FactoryParkingPresenter> _parking;
    std::unique_ptr<LoadersController> _loaders;
    std::unique_ptr<RoomsController> _rooms;
    std::unique_ptr<EffectsController> _effects;
    std::unique_ptr<MilestonesController> _milestones;
    bool _disposed = false;
    Subscription _activation;  // last, so that it ends first
};
