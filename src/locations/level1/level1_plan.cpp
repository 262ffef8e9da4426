/*
 * Lays out the first location's plan on the first call and returns that same object afterwards, so
 * `LocationScene` can hold a reference to it.
 */
#include "locations/level1/level1_plan.h"

#include "locations/common/plan_layout.h"

using namespace Level1;

const FloorPlan& Level1Plan() {
    static const FloorPlan plan = LayOut(PlanLayout{
        .lineSpacing = LineSpacing,
        .aisleWidth = AisleWidth,
        .dockSpacing = DockSpacing,
        .streetZ = StreetZ,
        .streetWidth = StreetWidth,
        .backStreetZ = BackStreetZ,
        .carParkX = CarParkX,
        .camera = {.target = {-2.2f, 0, -4.0f}, .size = 31, .worldMin = {-44, -52}, .worldMax = {44, 52}},
    });
    return plan;
}
