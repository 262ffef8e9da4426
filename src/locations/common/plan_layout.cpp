/*
 * Turns one set of measures into the positions the factory uses, around a hall centred on the
 * origin with +x to the right and +z towards the offices. The depths form a chain of office front,
 * lines, storage, aisle and dock, each measured from the one before, so changing one measure moves
 * everything further down the chain. The streets and the car park are placed from their own fields
 * and do not follow, so a wider aisle or deeper dock brings the trucks closer to the street.
 */
#include "locations/common/plan_layout.h"

#include "art/models/conveyor.h"
#include "locations/common/roads.h"

namespace {

constexpr float FacingBack = 0, FacingRight = 90, FacingFront = 180, FacingLeft = -90;

Spot At(float x, float z, float heading = FacingBack) {
    return {{x, 0, z}, heading};
}

}  // namespace

// The middle of a line, not its end: a gap of 0.8 from the office front, then half the line's
// length.
float PlanLayout::LineZ() const {
    return OfficeFront() - 0.8f - Conveyors::Length * 0.5f;
}

// Takes off the line's other half and a gap of 1, so storage lies one line length plus 1.8 in
// front of the offices.
float PlanLayout::StorageZ() const {
    return LineZ() - Conveyors::Length * 0.5f - 1.0f;
}

// `Level1Scene::BuildGround` repeats this 0.9 to paint the aisle's edges, so the two must change
// together.
float PlanLayout::AisleTop() const {
    return StorageZ() - 0.9f;
}

FloorPlan LayOut(const PlanLayout& layout) {
    const glm::vec2 half = layout.hall.size * 0.5f;
    const float lineZ = layout.LineZ(), storageZ = layout.StorageZ(), dockZ = layout.DockZ();
    // The lanes run through the middle of each half of the aisle: at width 5 they lie 1.25 and
    // 3.75 below its top.
    const float upperLane = layout.AisleTop() - layout.aisleWidth * 0.25f;  // loaders go left to right here
    const float lowerLane = layout.AisleTop() - layout.aisleWidth * 0.75f;  // and come back past the trucks here
    const float streetNear = layout.streetZ + layout.streetWidth * 0.25f;   // driven towards +x
    const float streetFar = layout.streetZ - layout.streetWidth * 0.25f;
    const float edge = layout.townEdge;
    FloorPlan plan;
    plan.hall = layout.hall;
    for (int i = 0; i < 5; ++i) {
        const float x = layout.firstLineX + layout.lineSpacing * static_cast<float>(i);
        // With the default measures the lines stand at x = -8.5, -4.3, -0.1, 4.1 and 8.3. Loaders
        // reach them heading right, so the check and queue points lie on the left, the queue 1.1
        // further back.
        plan.conveyors[static_cast<std::size_t>(i)] = {
            .id = static_cast<ConveyorId>(i),
            .line = At(x, lineZ),
            .storage = At(x, storageZ),
            .collectPoint = At(x, upperLane + 0.2f, FacingBack),
            .checkPoint = At(x - 2.1f, upperLane, FacingRight),
            .queuePoint = At(x - 3.2f, upperLane, FacingRight),
            .manager = At(x + layout.lineSpacing * 0.5f, storageZ + 0.6f, FacingFront),
        };
    }
    const float loaderX = -half.x + layout.loaderInset;
    for (int i = 0; i < 2; ++i) {
        // The rest points lie either side of the dock's middle: at a spacing of 2.6 they are at
        // dockZ + 1.43 and dockZ - 1.17.
        const float z = dockZ + layout.loaderSpacing * (0.55f - static_cast<float>(i));
        plan.loaders[static_cast<std::size_t>(i)] = {
            .id = static_cast<LoaderId>(i),
            .idlePosition = At(loaderX, z, FacingBack),
            .manager = At(loaderX + layout.loaderInset + 0.8f, z, FacingLeft),
        };
    }
    for (int i = 0; i < 3; ++i) {
        const float x = layout.dockSpacing * static_cast<float>(i - 1);
        // The lower lane is driven leftwards, so here the check and queue points lie to the right.
        // The parking start is past the bay on the street, and the parking point faces the street
        // because the truck backs in.
        plan.trucks[static_cast<std::size_t>(i)] = {
            .id = static_cast<TruckId>(i),
            .idlePoint = At(x, dockZ, FacingFront),
            .unloadPoint = At(x, lowerLane - 0.2f, FacingFront),
            .checkPoint = At(x + 2.1f, lowerLane, FacingLeft),
            .queuePoint = At(x + 3.2f, lowerLane, FacingLeft),
            .parkingStartPoint = At(x + Roads::ReverseRunUp, streetNear, FacingRight),
            .parkingPoint = At(x, streetNear + Roads::BayParking, FacingFront),
            .manager = At(x + layout.dockSpacing * 0.5f, dockZ + 0.5f, FacingFront),
        };
    }
    constexpr std::array Rooms{RoomId::PowerRoom,    RoomId::Marketing, RoomId::Conveyor,    RoomId::Loader,
                               RoomId::TruckParking, RoomId::Contracts, RoomId::BankInstant, RoomId::BankBoost};
    const float roomZ = half.y - layout.hall.officeDepth * 0.5f;
    for (std::size_t i = 0; i < Rooms.size(); ++i) {
        const float x = -half.x + layout.hall.RoomWidth() * (static_cast<float>(i) + 0.5f);
        plan.rooms[i] = {.id = Rooms[i], .spot = At(x, roomZ)};
        plan.officeWorkers.push_back(At(x, roomZ - 1.6f, FacingBack));  // behind the chair
    }
    for (const auto& line : plan.conveyors)
        plan.factoryWorkers.push_back(At(line.line.position.x - 1.6f, lineZ + 2.5f, FacingRight));
    // Visitors come in at the hall's front left corner and walk up its side to the offices.
    const float walkX = -half.x + 0.7f, officeFront = layout.OfficeFront();
    plan.visitorWalk = {{walkX - 2.5f, 0, -half.y - 1.2f}, {walkX, 0, -half.y + 0.5f}, {walkX, 0, officeFront - 0.4f}};
    for (float x : {-0.3f, 0.0f, 0.3f})
        plan.visitorDoors.push_back(At(x * layout.hall.size.x, officeFront - 0.4f, FacingBack));
    const float backNear = layout.backStreetZ - layout.streetWidth * 0.25f;
    // On both streets the lane beside the hall is driven towards +x. For streets at -20 and 24, 8
    // wide, the near lanes are at -18 and 22 and the far ones at -22 and 26.
    const float backFar = layout.backStreetZ + layout.streetWidth * 0.25f;
    plan.carLanes = {
        {{-edge, 0, streetNear}, {edge, 0, streetNear}},
        {{edge, 0, streetFar}, {-edge, 0, streetFar}},
        {{-edge, 0, backNear}, {edge, 0, backNear}},
        {{edge, 0, backFar}, {-edge, 0, backFar}},
    };
    const float nearWalk = -half.y - 1.0f, farWalk = layout.streetZ - layout.streetWidth * 0.5f - 1.0f;
    const float backWalk = layout.backStreetZ - layout.streetWidth * 0.5f - 1.0f;
    plan.walks = {
        {{-edge * 0.5f, 0, nearWalk}, {edge * 0.5f, 0, nearWalk}},
        {{edge * 0.5f, 0, farWalk}, {-edge * 0.5f, 0, farWalk}},
        {{-edge * 0.5f, 0, backWalk}, {edge * 0.5f, 0, backWalk}},
    };
    // Centres run from z = -9 to 7 in steps of 3.2, which has to match the bays painted by the
    // location's scene.
    for (int i = 0; i < 6; ++i)
        plan.parkedCars.push_back(At(layout.carParkX, -9.0f + 3.2f * static_cast<float>(i), FacingLeft));
    // Exit and return share the near lane's z, which `Roads::LayDock` needs to lay one straight
    // lane between them.
    plan.cityExit = {edge, 0, streetNear};
    plan.cityReturn = {-edge, 0, streetNear};
    plan.camera = layout.camera;
    return plan;
}
