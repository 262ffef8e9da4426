#pragma once

#include <array>

#include "art/models/model.h"
#include "art/models/model_kit.h"
#include "core/ids/milestones.h"
#include "locations/common/floor_plan.h"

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

/// The Engine Shop's scene: the plan of `Level1Plan` dressed with the kit's models. It owns the ground pieces
/// cut to its plan, so it must outlive the nodes it builds; the kit must too.
///
/// The nodes, under the root given to `Build`, are named after what the factory's components attach to:
/// `Hall`, `Conveyor1`...`Conveyor5`, `Loader1`, `Loader2`, `Truck1`...`Truck3`, one per room named after its
/// `RoomId`, then `City`, `Waypoints`, `OpeningView` and `CameraBorders`. An object's node holds
/// `Milestone0`...`Milestone3` (its looks; one is active), `Locked` and `BuyMe`, its `Manager` seat and the points its
/// loaders use; a conveyor also has `ProductsParent`, `StartPoint`, `EndPoint` and `Station1`...`Station3` on its belt.
class Level1Scene {
public:
    explicit Level1Scene(const ModelKit& kit);

    const FloorPlan& Plan() const;
    Node& Build(Node& root, const SceneLook& look) const;

private:
    void BuildGround(Node& scene) const;
    void BuildConveyor(Node& scene, const ConveyorPlace& place, VisualMilestone look, bool forSale, bool managed) const;
    void BuildLoader(Node& scene, const LoaderPlace& place, VisualMilestone look, bool forSale, bool managed) const;
    void BuildTruck(Node& scene, const TruckPlace& place, VisualMilestone look, bool forSale, bool managed) const;
    void BuildRoom(Node& scene, const RoomPlace& place, VisualMilestone look, int worker) const;
    void BuildCity(Node& scene) const;
    void BuildWaypoints(Node& scene) const;
    void BuildCamera(Node& scene) const;
    /// `Milestone0`...`Milestone3` from `stages`, with only `look` active; `Locked` and `BuyMe` while not bought.
    void AddLooks(Node& object, const std::array<const Model*, 4>& stages, const Model& locked, VisualMilestone look,
                  bool forSale, bool isStatic) const;
    void AddSeat(Node& object, const Spot& spot, bool managed) const;

    const ModelKit& _kit;
    Model _lawn, _street, _backStreet, _pavement, _aisleEdge, _aisleMiddle, _walkway, _carPark;
};
