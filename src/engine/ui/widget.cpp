/*
 * Measures and places a tree of widgets. Place runs from parent to child: it stores the rectangle,
 * derives the pixel mapping, alpha and touch flags from the parent's context, then has
 * ArrangeChildren place each child at its ChildRect. Sizes come the other way, since a fitting
 * widget takes its ContentSize from its children's PreferredSize. A widget and the visibility
 * group on its node point to each other from awake until one is destroyed.
 */
#include "engine/ui/widget.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/visibility_group.h"

Widget& Widget::Fill(glm::vec4 margins) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With margins 10, 20, 30, 40 in a parent 100 wide, x gets position -10 and size -40: the
    // width is 60, centred at 40, so it spans 10 to 70.
    position = {(margins.x - margins.z) / 2, (margins.y - margins.w) / 2};
    size = {-(margins.x + margins.z), -(margins.y + margins.w)};
    return *this;
}

Widget& Widget::Anchor(glm::vec2 anchor, glm::vec2 pivotAndAnchor, glm::vec2 offset) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAndAnchor;
    position = offset;
    return *this;
}

Widget& Widget::Size(glm::vec2 newSize) {
    size = newSize;
    return *this;
}

Widget& Widget::Fit(bool width, bool height) {
    fitWidth = width;
    fitHeight = height;
    return *this;
}

glm::vec2 Widget::PreferredSize(float widthLimit, bool widthGiven) {
    widthGiven = widthGiven && std::isfinite(widthLimit);
    // Layouts ask again for what their children measured: answer from this pass's measurement.
    const std::uint64_t pass = Engine::Current().Ui().LayoutPass();
    // Only the last measurement is kept, so a size changed between two equal calls in one pass
    // shows up in the next pass.
    if (pass == _measuredPass && widthLimit == _measuredLimit && widthGiven == _measuredGiven) return _measured;
    glm::vec2 result = size;
    if (widthGiven) result.x = widthLimit;
    if (fitWidth || fitHeight) {
        // A width neither given nor fitted stays size.x, so the content is measured at that and
        // not at the limit.
        const glm::vec2 content = ContentSize(widthGiven || fitWidth ? widthLimit : size.x);
        if (fitWidth && !widthGiven) result.x = content.x;
        if (fitHeight) result.y = content.y;
    }
    _measuredPass = pass;
    _measuredLimit = widthLimit;
    _measuredGiven = widthGiven;
    _measured = glm::max(result, minSize);
    return _measured;
}

glm::vec2 Widget::ContentSize(float widthLimit) {
    glm::vec2 content{0};
    bool any = false;
    ForEachChild([&](Widget& child) {
        if (child.ignoreLayout) return;
        content = glm::max(content, child.PreferredSize(widthLimit));
        any = true;
    });
    // With no child to measure, the widget keeps its own size instead of collapsing to zero.
    return any ? content : size;
}

void Widget::SetCanvasPosition(glm::vec2 point) {
    Node* parentNode = GetNode().Parent();
    Widget* parent = parentNode ? FindWidget(*parentNode) : nullptr;
    const Rect area = parent ? parent->GetRect() : _rect;
    const glm::vec2 spanMin = area.min + area.Size() * anchorMin;
    const glm::vec2 spanMax = area.min + area.Size() * anchorMax;
    // Solves ChildRect's anchor point for position: with anchors at 0.5 in a parent from 0 to
    // 1000, point 700 gives 200.
    position = point - (spanMin + (spanMax - spanMin) * pivot);
}

Rect Widget::ChildRect(Widget& child) {
    const glm::vec2 parentSize = _rect.Size();
    const glm::vec2 spanMin = _rect.min + parentSize * child.anchorMin;
    const glm::vec2 spanMax = _rect.min + parentSize * child.anchorMax;
    glm::vec2 childSize = spanMax - spanMin + child.size;
    if (child.fitWidth || child.fitHeight) {
        // A fitted width is bounded only when the anchors differ on x.
        const float limit =
            child.fitWidth ? (child.anchorMin.x != child.anchorMax.x ? childSize.x : Unlimited) : childSize.x;
        const glm::vec2 content = child.ContentSize(limit);
        if (child.fitWidth) childSize.x = content.x;
        if (child.fitHeight) childSize.y = content.y;
    }
    childSize = glm::max(childSize, child.minSize);
    const glm::vec2 anchorPoint = spanMin + (spanMax - spanMin) * child.pivot + child.position;
    // Taken from the final size, so fitting or minSize grows the widget around its pivot: a pivot
    // x of 0 grows it to the right only.
    const glm::vec2 min = anchorPoint - childSize * child.pivot;
    return {min, min + childSize};
}

void Widget::Place(const Rect& rect, const WidgetContext& parent) {
    _rect = rect;
    _parentContext = parent;
    _context = parent;
    // Squash around the pivot: units map to pixels through the parent's mapping after this scaling.
    const glm::vec2 squash{GetNode().LocalScale()};
    const glm::vec2 pivotPoint = CanvasPosition();
    _context.scale = parent.scale * squash;
    // Keeps the pivot's pixel fixed: with scale 2, offset 0, pivot 100 and squash 0.5, the scale
    // becomes 1 and the offset 100, so the pivot stays at 200.
    _context.offset = parent.offset + parent.scale * (1.0f - squash) * pivotPoint;
    _screenRect = {_rect.min * _context.scale + _context.offset, _rect.max * _context.scale + _context.offset};
    _context.interactable = parent.interactable && interactable;
    // Flags can only be turned off on the way down, while alpha multiplies: 0.5 under 0.5 gives
    // 0.25.
    if (_group) {
        _context.alpha *= _group->alpha;
        _context.interactable = _context.interactable && _group->interactable;
        _context.touchable = _context.touchable && _group->blocksTouches;
    }
    OnPlaced();
    ArrangeChildren();
}

void Widget::ArrangeChildren() {
    const WidgetContext context = ChildContext();
    ForEachChild([&](Widget& child) {
        // A nested canvas is laid out here like any widget; only its drawing order is its own.
        child.Place(ChildRect(child), context);
    });
}

void Widget::OnAwake() {
    // The group's OnAwake makes the same link, so either component may awake first.
    if (auto* group = GetNode().Get<VisibilityGroup>()) {
        _group = group;
        group->_widget = this;
    }
}

void Widget::OnDestroy() {
    if (_group) _group->_widget = nullptr;
}

void VisibilityGroup::OnAwake() {
    _widget = GetNode().Get<Widget>();
    if (_widget) _widget->_group = this;
}

void VisibilityGroup::OnDestroy() {
    if (_widget) _widget->_group = nullptr;
}

Widget* FindWidget(Node& node) {
    for (Node* at = &node; at; at = at->Parent()) {
        if (auto* widget = at->Get<Widget>()) return widget;
    }
    return nullptr;
}
