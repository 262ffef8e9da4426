#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

/// The scene's sun and sky. The sky and ground colours light what faces up and down, which keeps shadowed
/// sides cool and readable. The first active light of a scene counts.
class Light : public Component {
public:
    /// The way the sunlight travels, in world space: from behind the camera's left shoulder, so the faces the
    /// player sees are lit and shadows fall away to the right.
    glm::vec3 direction{0.45f, -1.0f, 0.4f};
    // Sun and sky add up: a top face should come out near its own colour, and shade should stay light.
    glm::vec3 sunColor{1.0f, 0.93f, 0.8f};
    float sunIntensity = 0.5f;
    glm::vec3 skyColor{0.62f, 0.66f, 0.74f};
    glm::vec3 groundColor{0.42f, 0.4f, 0.4f};
    bool castsShadows = true;
};
