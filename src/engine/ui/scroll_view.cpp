/*
 * Keeps a scroll offset per axis and places the content shifted by it. Drags, the wheel, SetOffset
 * and the motion in Update only change that offset; ArrangeChildren turns it into positions and
 * works out the largest offset allowed, so the limits used elsewhere date from the last layout.
 * During a drag Update only measures speed, and after it the same velocity feeds the coasting or
 * the spring back.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/text/text_layout.h"

namespace {
/// How far content pulled `overshoot` past an end shows, for a view `viewSize` long: less and less.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // Nears viewSize without reaching it: 100 past the end of a view 550 long gives (1 - 1 / 1.1)
    // * 550, so 50 shows.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

/// Moves `current` toward `target` like a critically damped spring that settles in about `time` seconds.
float SmoothDamp(float current, float target, float& velocity, float time, float seconds) {
    const float omega = 2 / std::max(time, 1e-4f);
    const float x = omega * seconds;
    // A cheap approximation of exp(-x) that stays between 0 and 1 however long the step is.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}
}  // namespace

Widget* ScrollView::Content() const {
    if (content) return content;
    Widget* first = nullptr;
    ForEachChild([&](Widget& child) {
        // The hints may be children too, yet they must stay put while the content moves.
        if (!first && !child.ignoreLayout && &child != moreBefore && &child != moreAfter) {
            first = &child;
        }
    });
    return first;
}

void ScrollView::SetOffset(glm::vec2 offset) {
    // Axes zeroes a direction that does not scroll. Before the first arrange the limit is zero, so
    // an offset set that early ends up as zero.
    _offset = glm::clamp(offset, glm::vec2{0}, _maxOffset) * Axes();
    _velocity = glm::vec2{0};
}

bool ScrollView::HasMoreBefore() const {
    return glm::any(glm::greaterThan(_offset * Axes(), glm::vec2{1}));
}

bool ScrollView::HasMoreAfter() const {
    // On an axis that does not scroll both sides become 0, and 0 < 0 is false, so it never counts
    // as having more.
    return glm::any(glm::lessThan(_offset * Axes(), (_maxOffset - glm::vec2{1}) * Axes()));
}

void ScrollView::ScrollIntoView(const Widget& target) {
    const Rect view = GetRect();
    const Rect& shown = target.GetRect();
    glm::vec2 offset = _offset;
    if (vertical) {
        // Positions run up while the offset grows downward: a target whose top is 30 above the
        // view's top lowers offset.y by 30. One that sticks out at both ends is aligned by its
        // top.
        if (shown.max.y > view.max.y) {
            offset.y -= shown.max.y - view.max.y;
        } else if (shown.min.y < view.min.y) {
            offset.y += view.min.y - shown.min.y;
        }
    }
    if (horizontal) {
        if (shown.max.x > view.max.x) {
            offset.x += shown.max.x - view.max.x;
        } else if (shown.min.x < view.min.x) {
            offset.x -= view.min.x - shown.min.x;
        }
    }
    SetOffset(offset);
}

void ScrollView::ArrangeChildren() {
    const Rect& view = GetRect();
    const WidgetContext context = ChildContext();
    Widget* scrolled = Content();
    ForEachChild([&](Widget& child) {
        if (&child != scrolled) {
            child.Place(ChildRect(child), context);
            return;
        }
        // The content starts at the top-left corner and is at least as large as the view.
        const glm::vec2 viewSize = view.Size();
        const glm::vec2 preferred = horizontal ? child.PreferredSize(Unlimited) : child.PreferredSize(viewSize.x, true);
        const glm::vec2 length{horizontal ? std::max(preferred.x, viewSize.x) : viewSize.x,
                               vertical ? std::max(preferred.y, viewSize.y) : viewSize.y};
        // Content 1000 tall in a view 400 tall can scroll 600; content that fits was stretched to
        // the view above and gives 0.
        _maxOffset = glm::max(length - viewSize, glm::vec2{0}) * Axes();
        const glm::vec2 topLeft{view.min.x - _offset.x, view.max.y + _offset.y};
        child.Place({{topLeft.x, topLeft.y - length.y}, {topLeft.x + length.x, topLeft.y}}, context);
    });
    // The hints wait until the loop is done, because they depend on the limit found there.
    if (moreBefore) moreBefore->SetHidden(!HasMoreBefore());
    if (moreAfter) moreAfter->SetHidden(!HasMoreAfter());
}

WidgetContext ScrollView::ChildContext() const {
    WidgetContext context = Context();
    // Narrowing the inherited clip, rather than replacing it, keeps a view inside another from
    // drawing beyond the outer one.
    context.clip = context.clip.Intersect(ScreenRect());
    return context;
}

void ScrollView::OnDragStart(const Pointer& /*pointer*/) {
    _dragging = true;
    _dragStartOffset = _offset;
    _dragTravel = glm::vec2{0};
    _velocity = glm::vec2{0};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // The travel is divided by the scale below, so a zero on either axis has to stop here.
    if (!_dragging || Context().scale.x == 0 || Context().scale.y == 0) return;
    // A finger moving up moves the content up, which scrolls down the list.
    const glm::vec2 travel = pointer.delta / Context().scale;
    _dragTravel += glm::vec2{-travel.x, travel.y};
    // The raw travel is summed and the resistance applied afresh to the total, so pulling back
    // retraces the same path instead of drifting.
    const glm::vec2 wanted = _dragStartOffset + _dragTravel;
    const glm::vec2 view = GetRect().Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) continue;
        float value = wanted[axis];
        if (value < 0) {
            value = RubberBand(value, view[axis]);
        } else if (value > _maxOffset[axis]) {
            value = _maxOffset[axis] + RubberBand(value - _maxOffset[axis], view[axis]);
        }
        _offset[axis] = value;
    }
}

void ScrollView::OnDragEnd(const Pointer& /*pointer*/) {
    _dragging = false;
}

bool ScrollView::OnWheel(float notches) {
    if (!vertical && !horizontal) return false;
    // One positive notch gives -150, which moves a vertical view up by 150, but a view that
    // scrolls only sideways to the right by 150.
    const float step = -notches * WheelStep;
    SetOffset(_offset + glm::vec2{horizontal && !vertical ? -step : 0, vertical ? step : 0});
    return true;
}

void ScrollView::Update(double /*seconds*/) {
    // The interface keeps real time: a paused game still scrolls.
    const auto dt = static_cast<float>(Engine::StepSeconds);
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) continue;
        float& offset = _offset[axis];
        float& velocity = _velocity[axis];
        if (_dragging) {
            // The finger's speed, smoothed over a few steps.
            const float speed = (offset - _previousOffset[axis]) / dt;
            // The cap at 1 keeps a long step from overshooting the measured speed.
            velocity += (speed - velocity) * std::min(1.0f, 10 * dt);
            continue;
        }
        const float end = std::clamp(offset, 0.0f, _maxOffset[axis]);
        // Coasting may run past an end; the next step then lands here, and the spring starts with
        // the velocity that is left.
        if (offset != end) {
            offset = SmoothDamp(offset, end, velocity, Elasticity, dt);
            if (std::abs(offset - end) < 0.5f) {
                offset = end;
                velocity = 0;
            }
        } else if (velocity != 0) {
            // The power makes the slowdown independent of the step length: 1000 units per second
            // fall to 135 after one second.
            velocity *= std::pow(DecelerationRate, dt);
            if (std::abs(velocity) < 1) velocity = 0;
            offset += velocity * dt;
        }
    }
    // Has to come after the motion, as the next step of a drag measures its speed from here.
    _previousOffset = _offset;
}
