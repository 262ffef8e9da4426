#pragma once

#include "locations/common/factory_location.h"

/// The Final Assembly's factory: gantry cranes and tugs, making airliners that fly off from its runway.
const LocationRig& Level3Rig();
