#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

/// A stopping point of loaders and trucks: where it is, which way it faces, and whether a loader holds it.
/// A loader reserves the point where it works or waits, so that two never work at one place.
class InteractionPoint : public Component {
public:
    glm::vec3 Position() const { return GetNode().WorldPosition(); }
    glm::quat Rotation() const { return GetNode().WorldRotation(); }
    bool IsFree() const { return _isFree; }
    void SetIsFree(bool isFree) { _isFree = isFree; }

private:
    bool _isFree = true;
};
