#pragma once

#include <glm/glm.hpp>

#include <string>

/// One raw event from the window, queued by the platform and handled at the start of the next step.
/// Positions are in pixels of the window, origin at the bottom left. A mouse is finger 0: it goes down on
/// press and up on release, with no hover.
struct InputEvent {
    enum class Type { FingerDown, FingerMove, FingerUp, Wheel, Text };

    Type type = Type::FingerDown;
    int finger = 0;
    glm::vec2 position{0};
    float wheel = 0;   // notches, positive away from the user
    std::string text;  // typed text, UTF-8
};
