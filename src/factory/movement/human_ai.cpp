/*
 * Moves a person along the smoothed heading and keeps the walking flag, which a step sets and the
 * end of the movement clears.
 */
#include "factory/movement/human_ai.h"

#include "engine/scene/node.h"
#include "factory/movement/steering.h"

void HumanAi::OnMovementFinished() {
    _walking = false;
}

void HumanAi::ProvideMovement(glm::vec3 direction, float distance, double seconds) {
    _walking = true;
    // A person faces where they walk, also when asked to go backwards.
    const Heading heading = ComputeHeading(direction, distance, false);
    const glm::quat rotation = GetNode().WorldRotation();
    // Going backwards, only the facing uses the raw direction; the position still follows the
    // smoothed heading.
    const glm::vec3 along = IsBackwardMovement() ? direction : heading.smoothed;
    TurnTowards(steering::LookAlong(along, rotation), heading.angle, seconds);
    SetPosition(Position() + heading.smoothed * GetMovementSpeed());
}
