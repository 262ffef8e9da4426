#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "core/ids/level_ids.h"
#include "locations/common/game_location.h"

/// The location of a loaded scene, built under `root`; none for a scene that is not a location.
std::unique_ptr<GameLocation> MakeLocation(SceneNames scene, LocationData& data, Node& root, glm::ivec2 picture);
