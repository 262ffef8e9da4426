#pragma once

#include "economy/ports/factory_adapters.h"
#include "locations/common/factory_location.h"

/// A location in the running game: its factory, served by the run's data and screens.
class GameLocation {
public:
    GameLocation(LocationData& data, const LocationRig& rig, Node& root, glm::ivec2 picture);

    FactoryLocation& Factory() { return _factory; }

private:
    TutorialGate _tutorial;
    DeliveryActions _gameActions;
    FactoryLocation _factory;  // last, so that it ends before the services it calls
};
