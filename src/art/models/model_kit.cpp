/*
 * Builds the whole set of models once, in the constructor, and keeps them in members for later
 * lookup. Staged models are stored by stage, others by enumeration value or variant number, so the
 * order of filling is also the way to find them.
 */
#include "art/models/model_kit.h"

#include "art/models/conveyor.h"
#include "art/models/heavy_vehicles.h"
#include "art/models/products.h"
#include "art/models/rooms.h"
#include "art/models/sites.h"
#include "art/models/town.h"

namespace {

constexpr int WorkerVariants = 3;
constexpr int CitizenVariants = 6;
constexpr int TreeVariants = 4;
constexpr int BuildingVariants = 6;
constexpr int HouseVariants = 3;
constexpr int ContainerVariants = 6;
constexpr int DockCraneVariants = 3;

// Calls `make` with 0 to `count` - 1 in order, so a model's index is its variant number. A count
// of 0 gives an empty list.
template <class Make>
std::vector<Model> Variants(int count, const Make& make) {
    std::vector<Model> models;
    models.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) models.push_back(make(i));
    return models;
}

}  // namespace

ModelKit::ModelKit(const Halls::Shape& hall) : _hallShape(hall), _hall(Halls::Hall(hall)) {
    // The heavy vehicles index arrays of four entries by stage, so a larger `StageCount` needs new
    // entries there first.
    for (int stage = 0; stage < StageCount; ++stage) {
        _conveyors[static_cast<std::size_t>(stage)] = Conveyors::Line(stage);
        _forklifts[static_cast<std::size_t>(stage)] = Vehicles::Forklift(stage);
        _trucks[static_cast<std::size_t>(stage)] = Vehicles::BoxTruck(stage);
        _heavyForklifts[static_cast<std::size_t>(stage)] = HeavyVehicles::HeavyForklift(stage);
        _articulatedTrucks[static_cast<std::size_t>(stage)] = HeavyVehicles::ArticulatedTruck(stage);
        _gantryCranes[static_cast<std::size_t>(stage)] = HeavyVehicles::GantryCrane(stage);
        _tugs[static_cast<std::size_t>(stage)] = HeavyVehicles::Tug(stage);
    }
    _jet = HeavyVehicles::Jet();
    // Rooms are built to the hall's own measures, so they fit between its partitions: 23 wide with
    // 8 rooms gives 2.875 each.
    const glm::vec2 roomSize{hall.RoomWidth(), hall.officeDepth};
    for (RoomId room : EnumValues<RoomId>()) {
        // `None` keeps an empty list of stages, which `Room` relies on.
        if (room == RoomId::None) continue;
        _emptyRooms[static_cast<std::size_t>(room)] = Rooms::EmptyRoom(room, roomSize);
        // A room that cannot be upgraded gets a single look, so the lists differ in length.
        const int stages = Rooms::IsUpgradable(room) ? StageCount : 1;
        for (int stage = 0; stage < stages; ++stage)
            _rooms[static_cast<std::size_t>(room)].push_back(Rooms::Room(room, stage, roomSize));
    }
    _product = Products::JetEngine();
    _airframeSection = Products::AirframeSection();
    _airliner = Products::Airliner();
    _cargoBox = Products::CargoBox();
    _storagePile = Products::StoragePile();
    _managerSeat = Rooms::ManagerSeat();
    _dockPlace = Places::DockPlace();
    // The bay takes its length from the conveyor, so the two stay equal.
    _lockedLine = Places::LockedBay({2.6f, Conveyors::Length});
    _lockedDock = Places::LockedBay({3.0f, 6.6f});
    _lockedSpot = Places::LockedBay({1.8f, 2.4f});
    _lockedHeavySpot = Places::LockedBay({2.6f, 3.0f});
    _lockedLongDock = Places::LockedBay({3.0f, 8.4f});
    _buyMeSign = Places::BuyMeSign();
    for (VisitorKind kind : EnumValues<VisitorKind>())
        _visitors[static_cast<std::size_t>(kind)] = People::Person(People::Visitor(kind));
    _factoryWorkers = Variants(WorkerVariants, [](int i) { return People::Person(People::FactoryWorker(i)); });
    _officeWorkers = Variants(WorkerVariants, [](int i) { return People::Person(People::OfficeWorker(i)); });
    _citizens = Variants(CitizenVariants, [](int i) { return People::Person(People::Citizen(i)); });
    // The shapes are listed by hand, so a new one must be added here to get its models.
    for (CarShape shape : {CarShape::Hatchback, CarShape::Sedan, CarShape::Van, CarShape::Pickup}) {
        _cars[static_cast<std::size_t>(shape)] = Vehicles::Car(shape);
        // This copies the car built just above, so the order of the two lines matters.
        _parkedCars[static_cast<std::size_t>(shape)] = Still(_cars[static_cast<std::size_t>(shape)]);
    }
    _trees = Variants(TreeVariants, Town::Tree);
    _buildings = Variants(BuildingVariants, Town::Building);
    _houses = Variants(HouseVariants, Town::House);
    _containers = Variants(ContainerVariants, Harbour::Container);
    _dockCranes = Variants(DockCraneVariants, Harbour::DockCrane);
    _ship = Harbour::Ship();
    _controlTower = Airfield::ControlTower();
}

const Model& ModelKit::Room(RoomId room, int stage) const {
    const auto& stages = _rooms[static_cast<std::size_t>(room)];
    if (stages.empty()) return _lockedSpot;  // `None` is no room: an empty marked place
    // Clamping lets a caller pass the same stage for any room: stage 3 of a room with one look
    // gives index 0, and so does -1. The empty list has to be ruled out first, as it has no last
    // index to clamp to.
    return stages[static_cast<std::size_t>(std::clamp(stage, 0, static_cast<int>(stages.size()) - 1))];
}
