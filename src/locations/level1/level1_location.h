#pragma once

#include "locations/common/factory_location.h"

/// The Engine Shop's factory: forklifts and box trucks, making jet engines.
const LocationRig& Level1Rig();
