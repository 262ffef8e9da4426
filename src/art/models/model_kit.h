#pragma once

#include <array>
#include <vector>

#include "art/models/hall.h"
#include "art/models/model.h"
#include "art/models/people.h"
#include "art/models/vehicles.h"
#include "core/ids/object_ids.h"

/// Every model a factory location is made of, built once and owned here. Scenes spawn them with `Spawn`, and
/// the kit must outlive the scenes that draw them.
class ModelKit {
public:
    explicit ModelKit(const Halls::Shape& hall = {});

    const Halls::Shape& HallShape() const { return _hallShape; }
    const Model& Hall() const { return _hall; }
    const Model& Conveyor(int stage) const { return _conveyors[Clamp(stage)]; }
    const Model& Forklift(int stage) const { return _forklifts[Clamp(stage)]; }
    const Model& Truck(int stage) const { return _trucks[Clamp(stage)]; }
    /// The Airframe Plant's loaders and trucks, and the Final Assembly's cranes and tugs.
    const Model& HeavyForklift(int stage) const { return _heavyForklifts[Clamp(stage)]; }
    const Model& ArticulatedTruck(int stage) const { return _articulatedTrucks[Clamp(stage)]; }
    const Model& GantryCrane(int stage) const { return _gantryCranes[Clamp(stage)]; }
    const Model& Tug(int stage) const { return _tugs[Clamp(stage)]; }
    /// The airliner that climbs from the runway in a client's colours.
    const Model& Jet() const { return _jet; }
    /// A room's look at a stage; rooms that do not upgrade have one look for every stage.
    const Model& Room(RoomId room, int stage) const;
    /// A room not yet bought: its floor and sign alone.
    const Model& EmptyRoom(RoomId room) const { return _emptyRooms[static_cast<std::size_t>(room)]; }
    /// What each location's lines make: the Engine Shop's jet engine, the Airframe Plant's fuselage section and
    /// the Final Assembly's airliner.
    const Model& Product() const { return _product; }
    const Model& AirframeSection() const { return _airframeSection; }
    const Model& Airliner() const { return _airliner; }
    const Model& CargoBox() const { return _cargoBox; }
    const Model& StoragePile() const { return _storagePile; }
    const Model& ManagerSeat() const { return _managerSeat; }
    const Model& DockPlace() const { return _dockPlace; }
    const Model& LockedLine() const { return _lockedLine; }
    const Model& LockedDock() const { return _lockedDock; }
    const Model& LockedSpot() const { return _lockedSpot; }
    /// Empty bays for the bigger vehicles: a heavy forklift's or a crane's spot, an articulated truck's dock.
    const Model& LockedHeavySpot() const { return _lockedHeavySpot; }
    const Model& LockedLongDock() const { return _lockedLongDock; }
    const Model& BuyMeSign() const { return _buyMeSign; }
    const Model& Visitor(VisitorKind kind) const { return _visitors[static_cast<std::size_t>(kind)]; }
    /// Hard-hatted workers, office workers and townspeople; each list wraps around.
    const Model& FactoryWorker(int variant) const { return Wrap(_factoryWorkers, variant); }
    const Model& OfficeWorker(int variant) const { return Wrap(_officeWorkers, variant); }
    const Model& Citizen(int variant) const { return Wrap(_citizens, variant); }
    const Model& Car(CarShape shape) const { return _cars[static_cast<std::size_t>(shape)]; }
    /// A car that stays in its bay, in one piece.
    const Model& ParkedCar(CarShape shape) const { return _parkedCars[static_cast<std::size_t>(shape)]; }
    const Model& Tree(int variant) const { return Wrap(_trees, variant); }
    const Model& Building(int variant) const { return Wrap(_buildings, variant); }
    const Model& House(int variant) const { return Wrap(_houses, variant); }
    /// The waterfront and the airfield.
    const Model& Container(int variant) const { return Wrap(_containers, variant); }
    const Model& DockCrane(int variant) const { return Wrap(_dockCranes, variant); }
    const Model& Ship() const { return _ship; }
    const Model& ControlTower() const { return _controlTower; }

    static constexpr int RoomCount = 9;  // the values of `RoomId`, `None` included

private:
    static std::size_t Clamp(int stage) { return static_cast<std::size_t>(std::clamp(stage, 0, StageCount - 1)); }
    static const Model& Wrap(const std::vector<Model>& models, int variant) {
        const auto count = static_cast<int>(models.size());
        return models[static_cast<std::size_t>(((variant % count) + count) % count)];
    }

    Halls::Shape _hallShape;
    Model _hall;
    std::array<Model, StageCount> _conveyors, _forklifts, _trucks;
    std::array<Model, StageCount> _heavyForklifts, _articulatedTrucks, _gantryCranes, _tugs;
    Model _jet, _airframeSection, _airliner, _lockedHeavySpot, _lockedLongDock, _ship, _controlTower;
    std::vector<Model> _containers, _dockCranes;
    std::array<std::vector<Model>, RoomCount> _rooms;
    std::array<Model, RoomCount> _emptyRooms;
    Model _product, _cargoBox, _storagePile, _managerSeat;
    Model _dockPlace, _lockedLine, _lockedDock, _lockedSpot, _buyMeSign;
    std::array<Model, 7> _visitors;
    std::vector<Model> _factoryWorkers, _officeWorkers, _citizens;
    std::array<Model, 4> _cars, _parkedCars;
    std::vector<Model> _trees, _buildings, _houses;
};
