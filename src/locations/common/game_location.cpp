/*
 * Wraps the run's tutorial and action data in the services the factory calls, then builds the
 * factory on them.
 */
#include "locations/common/game_location.h"

GameLocation::GameLocation(LocationData& data, const LocationRig& rig, Node& root, glm::ivec2 picture)
    : _tutorial(data.tutorial),
      _gameActions(data.gameActions),
      _factory(data, FactoryServices{_tutorial, _gameActions}, rig, root, picture) {}
