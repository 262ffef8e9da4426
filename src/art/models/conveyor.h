#pragma once

#include "art/models/model.h"
#include "core/named_enum.h"

/// A conveyor's moving parts and spots. Each build station's arm hangs from its beam and works by dropping
/// towards the belt; the cleats slide along the belt by up to `CleatSpacing` and back, which reads as a running
/// belt. `Start` and `End` are where a product enters and leaves the line, on the belt's surface; `Work` is
/// where the feeder's sparks fly.
NAMED_ENUM(ConveyorPart, int, Arm1 = 0, Arm2 = 1, Arm3 = 2, Cleats = 3, Start = 4, End = 5, Work = 6);

namespace Conveyors {

/// The line runs 10 from its feeder at +z to its end at -z.
constexpr float Length = 10;
constexpr int StationCount = 3;
constexpr float CleatSpacing = 0.5f;
/// How far along the line (from `Start`, 0 to 1) each station stands.
constexpr float StationAt[StationCount] = {0.22f, 0.5f, 0.78f};
/// The belt's surface is at the same height in every stage, so a product rides the same way whatever the look.
constexpr float BeltHeight = 0.7f;
/// How far an arm drops when it works.
constexpr float ArmReach = 0.35f;

/// One of the four looks, 0 patched-up to 3 gleaming. Housings are painted in "livery", so that each
/// line of a hall can wear its own colour.
Model Line(int stage);

}  // namespace Conveyors
