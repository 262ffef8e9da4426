#pragma once

#include "engine/scene/component.h"

class Widget;

/// Settings that apply to a widget and everything under it, as a whole screen's opacity and touchability.
/// Sits on the same node as the widget.
class VisibilityGroup : public Component {
public:
    float alpha = 1;
    /// False leaves the widgets drawn and touchable, but none reacts.
    bool interactable = true;
    /// False lets touches pass through to whatever is behind, as if these widgets were not there.
    bool blocksTouches = true;

    /// Everything at once: shown, interactable and touchable, or none of them.
    void SetVisible(bool visible) {
        alpha = visible ? 1.0f : 0.0f;
        interactable = visible;
        blocksTouches = visible;
    }

    void OnAwake() override;
    void OnDestroy() override;

private:
    friend class Widget;
    Widget* _widget = nullptr;
};
