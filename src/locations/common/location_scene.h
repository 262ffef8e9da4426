#pragma once

#include <array>
#include <string>

#include "art/models/model.h"
#include "art/models/model_kit.h"
#include "art/models/vehicles.h"
#include "core/ids/milestones.h"
#include "locations/common/floor_plan.h"
#include "locations/common/plan_layout.h"

class Node;
/// How far each object of a location is built when its scene is dressed: a visual milestone per object
/// (`Null` for not bought), and whether the managers are hired. The first object of a kind that is not
/// bought is for sale and shows a sign; the others are empty marked bays.
struct SceneLook {
    std::array<VisualMilestone, 5> conveyors{};
    std::array<VisualMilestone, 2> loaders{};
    std::array<VisualMilestone, 3> trucks{};
    VisualMilestone powerRoom = VisualMilestone::Null;
    VisualMilestone marketing = VisualMilestone::Null;
    bool managers = false;

    /// A new game: one of each kind of object at its first look.
    static SceneLook New();
    static SceneLook FullyBuilt();
};

/// Putting a plan's things into a scene.
namespace Scenery {

glm::quat Heading(float degrees);
void PutAt(Node& node, const Spot& spot);
/// An empty node at a spot: a point the factory's components read.
Node& AddSpot(Node& parent, std::string name, const Spot& spot);
/// A model at a spot, merged with the scene's still things unless `isStatic` is false.
Node& AddModel(Node& parent, std::string name, const Model& model, const Spot& spot, bool isStatic = true);

/// Every body a town's car can wear, and the paints it may take.
inline constexpr std::array CarShapes{CarShape::Hatchback, CarShape::Sedan, CarShape::Van, CarShape::Pickup};
extern const std::array<glm::vec4, 6> CarPaints;

}  // namespace Scenery

/// The marks on a hall's floor and beside it, cut to a layout: the aisle's edges and dashed middle, the
/// walkway in front of the offices, and the car park's bays.
class FloorMarks {
public:
    FloorMarks(const PlanLayout& layout, const glm::vec4& aisle, const glm::vec4& middle, const glm::vec4& walkway);
    void Put(Node& ground) const;

private:
    const PlanLayout& _layout;
    Model _aisleEdge, _aisleMiddle, _walkway, _carPark;
};

/// What a location's objects look like: each stage of its lines, loaders and trucks, the empty bays they
/// stand in before they are bought, and the colours its lines and new trucks wear.
struct LocationLooks {
    std::array<const Model*, StageCount> lines{}, loaders{}, trucks{};
    const Model* lockedLine = nullptr;
    const Model* lockedLoader = nullptr;
    const Model* lockedDock = nullptr;
    std::array<glm::vec4, 5> lineColors{};
    std::array<glm::vec4, 3> truckColors{};
};

/// The looks of a location whose lines are the kit's conveyors and whose loaders and trucks are the kit's
/// `loader` and `truck` families, in the bigger vehicles' empty bays; the colours are left to the location.
LocationLooks StagedLooks(const ModelKit& kit, const Model& (ModelKit::*loader)(int) const,
                          const Model& (ModelKit::*truck)(int) const);

/// A factory location's scene: a floor plan dressed with the kit's models. Each location adds its own ground
/// and surroundings. It owns the ground pieces cut to its plan, so it must outlive the nodes it builds; the
/// kit must too.
///
/// The nodes, under a child of the root named after the location, are what the factory's components attach
/// to: `Hall`, `Conveyor1`...`Conveyor5`, `Loader1`, `Loader2`, `Truck1`...`Truck3`, one per room named after
/// its `RoomId` (with its office worker's `Worker`, whose model is its `Look`, and the `WorkerDesk` and
/// `WorkerShelf` spots the worker goes between), then `City`, `Waypoints`, `OpeningView` and `CameraBorders`. An
/// object's node holds `Milestone0`...`Milestone3` (its looks; one is active), `Locked` and `BuyMe`, its `Manager` seat
/// and the points its loaders use; a conveyor also has `ProductsParent`, `StartPoint`, `EndPoint` and
/// `Station1`...`Station3` on its belt. A location with a flight path has `FlightPath1`... and `PlaneExit` in
/// its `Waypoints`.
class LocationScene {
public:
    LocationScene(const ModelKit& kit, const FloorPlan& plan, std::string name, const LocationLooks& looks);
    virtual ~LocationScene() = default;
    LocationScene(const LocationScene&) = delete;
    LocationScene& operator=(const LocationScene&) = delete;

    const FloorPlan& Plan() const { return _plan; }
    const ModelKit& Kit() const { return _kit; }
    Node& Build(Node& root, const SceneLook& look) const;

protected:
    /// The ground under and around the hall: lawn, roads, floor marks.
    virtual void BuildGround(Node& ground) const = 0;
    /// What stands around the factory, under `City`.
    virtual void BuildCity(Node& city) const = 0;
    /// The plan's parked cars in their bays, a few bays left free.
    void ParkCars(Node& city) const;
    /// A tree of the kit's next variant, turned a little differently each time.
    void PlantTree(Node& trees, const glm::vec3& at) const;

private:
    void BuildConveyor(Node& scene, const ConveyorPlace& place, VisualMilestone look, bool forSale, bool managed) const;
    void BuildLoader(Node& scene, const LoaderPlace& place, VisualMilestone look, bool forSale, bool managed) const;
    void BuildTruck(Node& scene, const TruckPlace& place, VisualMilestone look, bool forSale, bool managed) const;
    void BuildRoom(Node& scene, const RoomPlace& place, VisualMilestone look, int worker) const;
    void BuildWaypoints(Node& scene) const;
    void BuildCamera(Node& scene) const;
    /// `Milestone0`...`Milestone3` from `stages`, with only `look` active; `Locked` and `BuyMe` while not bought.
    void AddLooks(Node& object, const std::array<const Model*, 4>& stages, const Model& locked, VisualMilestone look,
                  bool forSale, bool isStatic) const;
    void AddSeat(Node& object, const Spot& spot, bool managed, bool bought) const;

    const ModelKit& _kit;
    const FloorPlan& _plan;
    std::string _name;
    LocationLooks _looks;
};
