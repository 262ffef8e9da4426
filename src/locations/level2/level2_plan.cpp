/*
 * Holds the level's measures and turns them into its floor plan, each made once, on first use.
 */
#include "locations/level2/level2_plan.h"

const PlanLayout& Level2::Layout() {
    static const PlanLayout layout{
        .hall = {.size = {28, 33}},
        .lineSpacing = 5,
        .firstLineX = -10,
        .aisleWidth = 5.5f,
        .dockSpacing = 7.5f,
        .dockDepth = 4.3f,
        .loaderSpacing = 3.2f,
        .loaderInset = 1.6f,
        .streetZ = -22.5f,
        .streetWidth = 9,
        .backStreetZ = 26,
        .carParkX = 19.5f,
        .townEdge = 70,
        .camera = {.target = {-2.5f, 0, -6.0f},
                   .size = 34,
                   .sizeRange = {12, 38},
                   .worldMin = {-52, -62},
                   .worldMax = {52, 62}},
    };
    return layout;
}

const FloorPlan& Level2Plan() {
    // LayOut runs on the first call only; later calls return the same object, so callers may keep
    // the reference while the program runs.
    static const FloorPlan plan = LayOut(Level2::Layout());
    return plan;
}
