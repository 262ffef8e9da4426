#pragma once

#include "locations/common/plan_layout.h"

/// The Airframe Plant: a bigger hall on the harbour front, laid out like the Engine Shop but with room for
/// heavy forklifts and articulated trucks. In front of the street lies the quay, then the water.
const FloorPlan& Level2Plan();

namespace Level2 {

/// The plan's measures.
const PlanLayout& Layout();
/// The quay runs from the far pavement to its sea wall at `QuayEdgeZ`; the water lies beyond.
constexpr float QuayEdgeZ = -42;

}  // namespace Level2
