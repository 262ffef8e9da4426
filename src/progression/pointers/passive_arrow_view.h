#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The bouncing arrow over the room of the purchase the player can afford. Placed once in the location.
class PassiveArrowView : public Component {
public:
    struct Settings {
        Node& animatedRoot;         // what bobs, a child of the arrow
        float yShift = 2;           // how high it bobs, in world units
        double effectDuration = 1;  // seconds of one way up or down
    };

    explicit PassiveArrowView(Settings settings) : _settings(settings) {}

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override { _bob = Tween(); }

    void ShowPointer(const glm::vec3& worldPosition);
    void HidePointer();
    bool IsVisible() const;

private:
    Settings _settings;
    glm::vec3 _restPosition{0};      // the arrow's own, when made
    glm::vec3 _rootRestPosition{0};  // the bobbing part's
    Tween _bob;
};
