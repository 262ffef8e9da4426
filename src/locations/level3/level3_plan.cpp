#include "locations/level3/level3_plan.h"

using namespace Level3;

const PlanLayout& Level3::Layout() {
    static const PlanLayout layout{
        .hall = {.size = {29, 35}},
        .lineSpacing = 5.2f,
        .firstLineX = -10.4f,
        .aisleWidth = 6,
        .dockSpacing = 8,
        .dockDepth = 3.8f,
        .loaderSpacing = 3.5f,
        .loaderInset = 1.7f,
        .streetZ = -23.5f,
        .streetWidth = 8,
        .backStreetZ = 27.5f,
        .carParkX = 21,
        .townEdge = 80,
        .camera = {.target = {-2.5f, 0, -7.0f},
                   .size = 35,
                   .sizeRange = {12, 40},
                   .worldMin = {-56, -66},
                   .worldMax = {56, 62}},
    };
    return layout;
}

const FloorPlan& Level3Plan() {
    static const FloorPlan plan = [] {
        FloorPlan plan = LayOut(Layout());
        // A delivered jet taxis from the service road to the runway's west end, rolls along it and climbs away.
        // Beyond the service road lies the airfield, where nobody walks.
        plan.walks.erase(plan.walks.begin() + 1);
        // A tug tows its airliner out onto the apron in front of its bay, where the jet sets off.
        for (auto& truck : plan.trucks) truck.parkingPoint.position.z = -Layout().hall.size.y * 0.5f - ApronDepth;
        plan.flightPath = {{-8, 0, TaxiwayZ}, {-26, 0, RunwayZ}, {-2, 0, RunwayZ}, {22, 5, RunwayZ}, {90, 32, RunwayZ}};
        return plan;
    }();
    return plan;
}
