#pragma once

#include "locations/common/plan_layout.h"

/// The Final Assembly: a hangar on an airfield, laid out like the Engine Shop but with room for gantry cranes
/// and tugs. In front of the service road lie the taxiway and the runway the finished jets climb from.
const FloorPlan& Level3Plan();

namespace Level3 {

const PlanLayout& Layout();
constexpr float TaxiwayZ = -31;
constexpr float TaxiwayWidth = 6;
constexpr float RunwayZ = -43;
constexpr float RunwayWidth = 12;
/// From the hangar's front wall to where a tug stops on the apron.
constexpr float ApronDepth = 2.5f;

}  // namespace Level3
