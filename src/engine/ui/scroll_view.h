#pragma once

#include "engine/ui/widget.h"

/// A window onto a taller (or wider) content widget, which it clips. A finger drags the content, which
/// goes on with momentum when let go, slowing down, and springs back when pulled past an end. The wheel
/// scrolls it. Hints at either end show while there is more to see that way.
class ScrollView : public Widget {
public:
    bool vertical = true;
    bool horizontal = false;
    /// The widget that scrolls: laid out at the view's width (height, when horizontal) and its own
    /// preferred length. The first child widget when not set.
    Widget* content = nullptr;
    /// Shown while there is more before (above, or to the left) and after.
    Widget* moreBefore = nullptr;
    Widget* moreAfter = nullptr;

    /// Velocity kept after one second of coasting.
    static constexpr float DecelerationRate = 0.135f;
    /// Seconds in which a pulled end springs back.
    static constexpr float Elasticity = 0.1f;
    static constexpr float WheelStep = 150;  // units per notch

    /// How far the content has scrolled from its start, in units: down a list, or to the right.
    glm::vec2 Offset() const { return _offset; }
    void SetOffset(glm::vec2 offset);
    /// The farthest the content can scroll.
    glm::vec2 MaxOffset() const { return _maxOffset; }
    glm::vec2 Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }
    bool HasMoreBefore() const;
    bool HasMoreAfter() const;
    /// Scrolls so that a widget inside the content is in view.
    void ScrollIntoView(const Widget& target);

    /// A view that scrolls no way leaves drags to what it holds.
    bool HandlesDrag() const override { return vertical || horizontal; }
    void OnDragStart(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    bool OnWheel(float notches) override;
    void Update(double seconds) override;

protected:
    /// A view is as large as it is set, whatever it holds.
    glm::vec2 ContentSize(float /*widthLimit*/) override { return size; }
    void ArrangeChildren() override;
    WidgetContext ChildContext() const override;

private:
    Widget* Content() const;
    glm::vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    glm::vec2 _offset{0};
    glm::vec2 _maxOffset{0};
    glm::vec2 _velocity{0};
    glm::vec2 _previousOffset{0};
    glm::vec2 _dragStartOffset{0};
    glm::vec2 _dragTravel{0};  // units the finger moved since the drag began
    bool _dragging = false;
};
