/*
 * Turns the pointer's horizontal position into a value and, on placement, the value into a fill
 * amount and handle anchors.
 */
#include "engine/ui/slider.h"

#include <algorithm>

void Slider::SetValue(float value, bool notify) {
    // `min` may be above `max` for a slider that runs backward, but std::clamp needs its bounds in
    // order.
    value = std::clamp(value, std::min(min, max), std::max(min, max));
    if (value == _value) return;
    _value = value;
    if (notify) ValueChanged.Publish(_value);
}

void Slider::OnPress(const Pointer& pointer) {
    SetFromPixel(pointer.position);
}

void Slider::OnPointerMove(const Pointer& pointer) {
    SetFromPixel(pointer.position);
}

void Slider::SetFromPixel(glm::vec2 pixel) {
    const Rect& rect = ScreenRect();
    const float width = rect.Size().x;
    if (width <= 0) return;
    const float t = std::clamp((pixel.x - rect.min.x) / width, 0.0f, 1.0f);
    SetValue(min + (max - min) * t);
}

void Slider::OnPlaced() {
    // Equal ends would divide by zero, so they show as an empty slider.
    const float t = max != min ? (_value - min) / (max - min) : 0;
    if (fill) {
        fill->mode = ImageWidget::Mode::FilledHorizontal;
        fill->fillAmount = t;
    }
    if (handle) handle->anchorMin.x = handle->anchorMax.x = t;
}
