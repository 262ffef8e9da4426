#pragma once

#include "locations/common/floor_plan.h"

/// The Engine Shop: a small-town workshop. The chain runs from the offices at the back (+z) down the
/// screen: five lines, the aisle where the forklifts work, the dock, and the street.
const FloorPlan& Level1Plan();

namespace Level1 {

constexpr float LineSpacing = 4.2f;
constexpr float DockSpacing = 6;
constexpr float AisleWidth = 5;
/// The street in front of the hall: its middle, and its width of two lanes.
constexpr float StreetZ = -20;
constexpr float StreetWidth = 8;
/// The road behind the offices.
constexpr float BackStreetZ = 24;
/// The lot of parked cars beside the hall.
constexpr float CarParkX = 16.5f;

}  // namespace Level1
