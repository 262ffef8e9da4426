#pragma once

#include "locations/common/factory_location.h"

/// The Airframe Plant's factory: heavy forklifts and articulated trucks, making fuselage sections.
const LocationRig& Level2Rig();
