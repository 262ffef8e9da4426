#include "locations/level1/level1_plan.h"

#include "art/models/conveyor.h"

using namespace Level1;

namespace {

const Halls::Shape Hall{};
const glm::vec2 Half = Hall.size * 0.5f;
const float OfficeFront = Half.y - Hall.officeDepth;

// Down the hall from the offices: a walkway, the lines, the storage piles, the aisle, the dock.
const float LineZ = OfficeFront - 0.8f - Conveyors::Length * 0.5f;
const float StorageZ = LineZ - Conveyors::Length * 0.5f - 1.0f;
const float AisleTop = StorageZ - 0.9f;
const float UpperLane = AisleTop - AisleWidth * 0.25f;  // loaders go left to right along the lines here
const float LowerLane = AisleTop - AisleWidth * 0.75f;  // and come back past the trucks here
const float DockZ = AisleTop - AisleWidth - 3.2f;       // the middle of a truck at rest
const float FirstLineX = -8.5f;
const float StreetNear = StreetZ + StreetWidth * 0.25f;  // the lane nearer the hall, driven towards +x
const float StreetFar = StreetZ - StreetWidth * 0.25f;
constexpr float TownEdge = 60;

constexpr float FacingBack = 0, FacingRight = 90, FacingFront = 180, FacingLeft = -90;

Spot At(float x, float z, float heading = FacingBack) {
    return {{x, 0, z}, heading};
}

FloorPlan Make() {
    FloorPlan plan;
    plan.hall = Hall;
    for (int i = 0; i < 5; ++i) {
        const float x = FirstLineX + LineSpacing * static_cast<float>(i);
        plan.conveyors[static_cast<std::size_t>(i)] = {
            .id = static_cast<ConveyorId>(i),
            .line = At(x, LineZ),
            .storage = At(x, StorageZ),
            .collectPoint = At(x, UpperLane + 0.2f, FacingBack),
            .checkPoint = At(x - 2.1f, UpperLane, FacingRight),
            .queuePoint = At(x - 3.2f, UpperLane, FacingRight),
            .manager = At(x + LineSpacing * 0.5f, StorageZ + 0.6f, FacingFront),
        };
    }
    for (int i = 0; i < 2; ++i) {
        const float z = DockZ + 1.4f - 2.6f * static_cast<float>(i);
        plan.loaders[static_cast<std::size_t>(i)] = {
            .id = static_cast<LoaderId>(i),
            .idlePosition = At(-Half.x + 1.2f, z, FacingBack),
            .manager = At(-Half.x + 3.2f, z, FacingLeft),
        };
    }
    for (int i = 0; i < 3; ++i) {
        const float x = DockSpacing * static_cast<float>(i - 1);
        plan.trucks[static_cast<std::size_t>(i)] = {
            .id = static_cast<TruckId>(i),
            .idlePoint = At(x, DockZ, FacingFront),
            .unloadPoint = At(x, LowerLane - 0.2f, FacingFront),
            .checkPoint = At(x + 2.1f, LowerLane, FacingLeft),
            .queuePoint = At(x + 3.2f, LowerLane, FacingLeft),
            .parkingStartPoint = At(x - 5, StreetNear, FacingRight),
            .parkingPoint = At(x, -Half.y - 1.5f, FacingFront),
            .manager = At(x + DockSpacing * 0.5f, DockZ + 0.5f, FacingFront),
        };
    }
    constexpr std::array Rooms{RoomId::PowerRoom,    RoomId::Marketing, RoomId::Conveyor,    RoomId::Loader,
                               RoomId::TruckParking, RoomId::Contracts, RoomId::BankInstant, RoomId::BankBoost};
    const float roomZ = Half.y - Hall.officeDepth * 0.5f;
    for (std::size_t i = 0; i < Rooms.size(); ++i) {
        const float x = -Half.x + Hall.RoomWidth() * (static_cast<float>(i) + 0.5f);
        plan.rooms[i] = {.id = Rooms[i], .spot = At(x, roomZ)};
        plan.officeWorkers.push_back(At(x, roomZ - 1.6f, FacingBack));  // behind the chair
    }
    for (const auto& line : plan.conveyors)
        plan.factoryWorkers.push_back(At(line.line.position.x - 1.6f, LineZ + 2.5f, FacingRight));
    // Visitors come in at the hall's front left corner and walk up its side to the offices.
    const float walkX = -Half.x + 0.7f;
    plan.visitorWalk = {{walkX - 2.5f, 0, -Half.y - 1.2f}, {walkX, 0, -Half.y + 0.5f}, {walkX, 0, OfficeFront - 0.4f}};
    for (float x : {-7.0f, 0.0f, 7.0f}) plan.visitorDoors.push_back(At(x, OfficeFront - 0.4f, FacingBack));
    plan.carLanes = {
        {{-TownEdge, 0, StreetNear}, {TownEdge, 0, StreetNear}},
        {{TownEdge, 0, StreetFar}, {-TownEdge, 0, StreetFar}},
        {{-TownEdge, 0, BackStreetZ - StreetWidth * 0.25f}, {TownEdge, 0, BackStreetZ - StreetWidth * 0.25f}},
        {{TownEdge, 0, BackStreetZ + StreetWidth * 0.25f}, {-TownEdge, 0, BackStreetZ + StreetWidth * 0.25f}},
    };
    const float nearWalk = -Half.y - 1.0f, farWalk = StreetZ - StreetWidth * 0.5f - 1.0f;
    plan.walks = {
        {{-TownEdge * 0.5f, 0, nearWalk}, {TownEdge * 0.5f, 0, nearWalk}},
        {{TownEdge * 0.5f, 0, farWalk}, {-TownEdge * 0.5f, 0, farWalk}},
        {{-TownEdge * 0.5f, 0, BackStreetZ - StreetWidth * 0.5f - 1.0f},
         {TownEdge * 0.5f, 0, BackStreetZ - StreetWidth * 0.5f - 1.0f}},
    };
    for (int i = 0; i < 6; ++i)
        plan.parkedCars.push_back(At(CarParkX, -9.0f + 3.2f * static_cast<float>(i), FacingLeft));
    plan.cityExit = {TownEdge, 0, StreetNear};
    plan.cityReturn = {-TownEdge, 0, StreetNear};
    plan.camera = {.target = {-2.2f, 0, -4.0f}, .size = 31, .worldMin = {-44, -52}, .worldMax = {44, 52}};
    return plan;
}

}  // namespace

const FloorPlan& Level1Plan() {
    static const FloorPlan plan = Make();
    return plan;
}
