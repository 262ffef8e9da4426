#pragma once

#include <glm/glm.hpp>

#include "art/models/model.h"
#include "core/ids/object_ids.h"
#include "core/named_enum.h"

/// Spots in a room for its office worker: the desk to type at, the shelf to write at, the door to come in by.
NAMED_ENUM(RoomPart, int, Desk = 0, Shelf = 1, Door = 2);

/// Places in the hall for the factory's people.
NAMED_ENUM(ManagerSeatPart, int, Manager = 0, CallBox = 1, CallPlus = 2);

namespace Rooms {

/// An office of the back row, `size` wide (x) and deep (z), open towards -z, with its sign on the back wall.
/// The power and marketing rooms have four stages (0 to 3) that add and replace props; the other rooms
/// have one, and ignore `stage`.
Model Room(RoomId room, int stage, const glm::vec2& size);
/// A room not bought yet: its floor and its sign, so the player sees what it will be, and nothing else.
Model EmptyRoom(RoomId room, const glm::vec2& size);
/// Whether a room's look changes with its stages.
bool IsUpgradable(RoomId room);

/// A manager's desk facing -z: the seated manager, shown once hired, and the green box with a plus that
/// invites the player to hire one before that.
Model ManagerSeat();

}  // namespace Rooms
