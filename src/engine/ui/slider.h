#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/widget.h"

/// A value between `min` and `max` set by touching or sliding along the widget from left to right. It
/// shows the value through a filled image and a handle that it moves, when it has them.
class Slider : public Widget {
public:
    float min = 0;
    float max = 1;
    ImageWidget* fill = nullptr;  // filled horizontally
    Widget* handle = nullptr;     // a child whose horizontal anchors follow the value

    /// Raised for every change the finger makes, and by `SetValue` when asked.
    Subject<float> ValueChanged;

    float Value() const { return _value; }
    void SetValue(float value, bool notify = true);

    bool HandlesPress() const override { return true; }
    void OnPress(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;

protected:
    void OnPlaced() override;

private:
    void SetFromPixel(glm::vec2 pixel);

    float _value = 0;
};
