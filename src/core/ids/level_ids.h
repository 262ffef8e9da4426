#pragma once

#include "core/named_enum.h"

/// A location of the factory. Locations are ordered by value; the value keys saved per-location records.
NAMED_ENUM(GameLevelId, int, Level1 = 0, Level2 = 1, Level3 = 2);

/// The scenes of the game; a member's name is the scene's name.
NAMED_ENUM(SceneNames, int, BootScene = 0, Level1Scene = 1, Level2Scene = 2, Level3Scene = 3);

/// What a location's conveyors make: the product's value equals its location's `GameLevelId` value.
NAMED_ENUM(ProductType, int, Engine = 0, PlainPart = 1, Plain = 2);
