#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/widget.h"

/// A touchable area. It clicks when a finger that went down on it lifts over it, unless that finger
/// started dragging a list or the button stopped being interactable. Its looks are its children's, and
/// its squash the theme's, which can watch `Pressed` and `Released`.
class Button : public Widget {
public:
    Subject<> Pressed;
    /// After a press ends, whether by a lift, a drag that took the finger, or a click.
    Subject<> Released;
    Subject<> Clicked;
    /// The pressing finger slid off the button (it may come back and still click).
    Subject<> Exited;

    bool IsPressed() const { return _pressed; }

    bool HandlesPress() const override { return true; }
    void OnPress(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool inside) override;
    void OnPressCancel() override;
    void OnDisable() override;

private:
    void EndPress();

    bool _pressed = false;
    bool _over = false;  // the pressing finger is over the button
};
