#include "engine/ui/button.h"

void Button::OnPress(const Pointer&) {
    _pressed = true;
    _over = true;
    Pressed.Publish();
}

void Button::OnPointerMove(const Pointer& pointer) {
    const bool over = ScreenRect().Contains(pointer.position);
    if (_pressed && _over && !over) Exited.Publish();
    _over = over;
}

void Button::OnRelease(const Pointer& /*pointer*/, bool inside) {
    if (!_pressed) return;
    EndPress();
    if (inside && IsInteractable()) Clicked.Publish();
}

void Button::OnPressCancel() {
    if (_pressed) EndPress();
}

void Button::OnDisable() {
    // A button that disappears under the finger must not stay pressed, nor click when it comes back.
    if (_pressed) EndPress();
}

void Button::EndPress() {
    _pressed = false;
    Released.Publish();
}
