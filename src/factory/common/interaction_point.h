#pragma once

#include "engine/scene/node.h"
#include "factory/movement/waypoint.h"

/// A waypoint where loaders collect, queue, unload and rest. A loader reserves the point where it works or
/// waits (`Waypoint::IsFree`), so that two never work at one place.
class InteractionPoint : public Waypoint {};
