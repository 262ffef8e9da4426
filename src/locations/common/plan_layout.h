#pragma once

#include "locations/common/floor_plan.h"

/// The measures of a factory laid out the usual way: offices along the back (+z), then a walkway, five lines
/// side by side, their storage piles, the aisle where the loaders work, the dock, and the street in front.
/// Bigger vehicles need a wider aisle, more room between the docks and a deeper dock.
struct PlanLayout {
    Halls::Shape hall;
    float lineSpacing = 4.2f;
    float firstLineX = -8.5f;
    float aisleWidth = 5;
    float dockSpacing = 6;
    float dockDepth = 3.2f;      // from the aisle's bottom edge to the middle of a truck at rest
    float loaderSpacing = 2.6f;  // between the two loaders' rest points, along z
    float loaderInset = 1.2f;    // from the hall's left wall to a loader's rest point
    float streetZ = -20;
    float streetWidth = 8;
    float backStreetZ = 24;
    float carParkX = 16.5f;
    float townEdge = 60;
    CameraPlan camera;

    float OfficeFront() const { return hall.size.y * 0.5f - hall.officeDepth; }
    float LineZ() const;
    float StorageZ() const;
    float AisleTop() const;
    float DockZ() const { return AisleTop() - aisleWidth - dockDepth; }
};

/// Every place of a plan laid out by `layout`: lines, loaders, trucks, rooms, people, the town's lanes and
/// walks, the parked cars beside the hall, and the camera.
FloorPlan LayOut(const PlanLayout& layout);
