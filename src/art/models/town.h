#pragma once

#include <glm/glm.hpp>

#include "art/models/model.h"

/// The town around a factory and the marks on its floors. Ground pieces (lawn, road, floor marks) have their
/// top at y = 0, the level everything drives and walks on.
namespace Town {

/// Grass, `size` x by z, with its top at y = 0.
Model Lawn(const glm::vec2& size);
/// A two-lane road `length` along x and `width` across, with edge lines and a dashed middle.
Model Road(float length, float width);
/// A pavement with a curb, `size` x by z, a step above the road.
Model Pavement(const glm::vec2& size);
/// A line painted on a floor, `size` x by z; dashed lines are broken along x.
Model FloorLine(const glm::vec2& size, const glm::vec4& color, bool dashed = false);
/// A row of `count` parking bays along x, each `bay` wide and `depth` deep, open towards -z.
Model ParkingBays(int count, float bay, float depth);

/// A round tree, 2.5 to 4 high; `variant` picks the shape.
Model Tree(int variant);
/// A small house of one storey under a pitched roof: what stands between the camera and the factory.
Model House(int variant);
/// A town building of a few storeys with windows and a roof; `variant` picks size and colour.
Model Building(int variant);

}  // namespace Town

/// Where the factory's objects stand before and after they are bought.
namespace Places {

/// A truck's bay at the dock, 3.2 wide and 7 deep (trucks stand 6 apart): lines, a stop at the back (+z)
/// and a strip of warning stripes.
Model DockPlace();
/// An empty bay marked out for something not yet available: a dashed border, hatching and a padlock.
Model LockedBay(const glm::vec2& size);
/// The sign that invites the player to buy what would stand here: a green board with a plus on a post.
Model BuyMeSign();

}  // namespace Places
