#include "locations/common/game_location.h"

GameLocation::GameLocation(LocationData& data, const LocationRig& rig, Node& root, glm::ivec2 picture)
    : _tutorial(data.tutorial),
      _gameActions(data.gameActions),
      _coins(data.wallet),
      _factory(data, FactoryServices{_tutorial, _gameActions, _coins, _toasts, data.navigation}, rig, root, picture) {}
