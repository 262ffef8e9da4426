/*
 * Speeds up when a movement starts, then turns and advances independently: the position follows
 * the given direction even while the nose is still coming round.
 */
#include "factory/movement/jet_ai.h"

#include "engine/scene/node.h"
#include "factory/movement/steering.h"

void JetAi::OnMovementStarted() {
    StartSpeedUp();
}

void JetAi::ProvideMovement(glm::vec3 direction, float /*distance*/, double seconds) {
    const glm::quat rotation = GetNode().WorldRotation();
    const float maxDegrees = static_cast<float>(seconds) * turnSpeed;
    GetNode().SetWorldRotation(steering::RotateTowards(rotation, steering::LookAlong(direction, rotation), maxDegrees));
    SetPosition(Position() + direction * GetMovementSpeed());
}
