#pragma once

#include "art/models/model.h"
#include "art/models/vehicles.h"
#include "core/named_enum.h"

/// The gantry crane that loads the Final Assembly's tugs. It slides in straight lines and never turns: the
/// `Bridge` rides along z between its legs, the `Trolley` sits on the bridge and the `Hook` hangs below it
/// (move it with the trolley). The spots mark where the trolley starts and ends a pick, and how far the hook
/// drops to pick up and to set down; `Cargo` is where a carried airliner hangs.
NAMED_ENUM(GantryPart, int, Bridge = 0, Trolley = 1, Hook = 2, TrolleyStart = 3, TrolleyEnd = 4, HookStart = 5,
           HookEnd = 6, HookUnloadEnd = 7, Cargo = 8);
/// A jet's landing gear, which folds away as it climbs.
NAMED_ENUM(JetPart, int, NoseGear = 0, MainGear = 1);

/// The vehicles of the two bigger locations, each in four looks from patched-up (0) to gleaming (3).
namespace HeavyVehicles {

/// A forklift for the Airframe Plant's heavy parts: the parts of `Vehicles::Forklift`, about 2.6 long and
/// 1.7 wide.
constexpr float HeavyForkliftScale = 1.3f;
Model HeavyForklift(int stage);
/// A tractor and a semi-trailer with a container, 8 long and 2.5 wide, tractor at +z; the container is
/// painted "livery" and "liveryTrim". `Back` is the trailer's rear axle.
constexpr float ArticulatedLength = 8.0f;
constexpr float ArticulatedWidth = 2.5f;
Model ArticulatedTruck(int stage);
/// 2.8 wide (x) and 3 deep (z), the bridge 4.2 to 4.8 up. The carried airliner hangs from the hook: `Cargo` is
/// where it hangs while the hook is at `HookStart`, and it moves with the hook.
constexpr float GantryWidth = 2.8f;
constexpr float GantryDepth = 3.0f;
Model GantryCrane(int stage);
/// A low airport tug towing a cradle for a finished airliner, 7 long and 2.4 wide, tug at +z.
constexpr float TugLength = 7.0f;
constexpr float TugWidth = 2.4f;
Model Tug(int stage);
/// An airliner 8 long with an 8 wingspan, nose at +z, wheels on the ground. Its fuselage is painted "livery"
/// and its tail and cheat line "liveryTrim": the client's main and second colours.
Model Jet();

}  // namespace HeavyVehicles
