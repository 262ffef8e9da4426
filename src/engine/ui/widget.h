#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"

struct DrawList;
class VisibilityGroup;

/// A finger as a widget sees it, in pixels of the window (origin bottom left).
struct Pointer {
    int finger = 0;
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};  // since the last event of this finger
};

/// What a widget hands to its children: where they are drawn and whether they can be touched.
struct WidgetContext {
    glm::vec2 scale{1};   // pixels per reference unit, with the squash of every ancestor
    glm::vec2 offset{0};  // pixel = scale * units + offset
    float alpha = 1;
    Rect clip;  // pixels
    bool interactable = true;
    bool touchable = true;
};

/// The rectangle of an interface element, placed in its parent's rectangle, and the base of every widget.
/// A node holds at most one widget. All lengths are in reference units (1125 across a phone's portrait).
///
/// The anchors are fractions of the parent's rectangle; when they agree on an axis, `size` is the widget's
/// size on it, and when they differ, `size` is added to the span between them. `position` moves the pivot
/// from the anchors' point. A widget that fits its content on an axis takes its measured size instead.
/// Inside a `Row` or `Column`, only the sizes count: the layout places the widget.
///
/// The node's local scale squashes the widget around its pivot when drawn and touched, not in layout.
class Widget : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0};
    glm::vec2 size{100, 100};
    glm::vec2 minSize{0};
    bool fitWidth = false;
    bool fitHeight = false;
    /// A share of the space a `Row` or `Column` has left over, or lacks; 0 keeps the widget at its own size.
    float flexible = 0;
    /// Placed by its anchors even inside a `Row` or `Column` (backgrounds, badges).
    bool ignoreLayout = false;
    bool interactable = true;
    /// Takes touches that land on it even though it does nothing with them, as a popup's backdrop does.
    bool catchesTouches = false;

    /// Fills the parent's rectangle, less the given margins: left, bottom, right, top.
    Widget& Fill(glm::vec4 margins = glm::vec4{0});
    Widget& Anchor(glm::vec2 anchor, glm::vec2 pivotAndAnchor, glm::vec2 offset = glm::vec2{0});
    Widget& Size(glm::vec2 newSize);
    Widget& Fit(bool width, bool height);

    /// The rectangle from the last layout, in reference units of its canvas.
    const Rect& GetRect() const { return _rect; }
    /// Where it was drawn last, in pixels, squash included.
    const Rect& ScreenRect() const { return _screenRect; }
    const WidgetContext& Context() const { return _context; }
    /// Interactable itself, and in every visibility group above it.
    bool IsInteractable() const { return _context.interactable; }
    glm::vec2 ScreenToUnits(glm::vec2 pixel) const { return (pixel - _parentContext.offset) / _parentContext.scale; }
    glm::vec2 UnitsToScreen(glm::vec2 units) const { return units * _parentContext.scale + _parentContext.offset; }
    /// The pivot point in reference units of its canvas, from the last layout.
    glm::vec2 CanvasPosition() const { return _rect.min + _rect.Size() * pivot; }
    /// Moves `position` so that the pivot lands on a point of the canvas at the next layout, from the
    /// parent's last rectangle (as a flying icon moves under its new parent). Not inside a `Row` or `Column`.
    void SetCanvasPosition(glm::vec2 point);

    /// Not drawn and not touchable, without deactivating the node (as a label whose point is off camera).
    void SetHidden(bool hidden) { _hidden = hidden; }
    bool IsHidden() const { return _hidden; }

    /// The size the widget would like, given how wide it may be: its own size, or on an axis it fits, its
    /// content's. Never below `minSize`. With `widthGiven`, the parent decides the width (a column that
    /// stretches its children), so the widget is that wide and fits its height to it.
    glm::vec2 PreferredSize(float widthLimit, bool widthGiven = false);

    // Touches, in pixels. A press goes to the widget under the finger that handles presses, or to its
    // nearest ancestor that does; a drag, once the finger leaves the slop, to the nearest that handles drags,
    // which cancels the press when that is another widget.
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool CatchesTouches() const { return catchesTouches || HandlesPress() || HandlesDrag(); }
    virtual void OnPress(const Pointer& /*pointer*/) {}
    virtual void OnPointerMove(const Pointer& /*pointer*/) {}
    /// `inside`: the finger lifted over this widget.
    virtual void OnRelease(const Pointer& /*pointer*/, bool /*inside*/) {}
    virtual void OnPressCancel() {}
    virtual void OnDragStart(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnDragEnd(const Pointer& /*pointer*/) {}
    /// Notches away from the user; true when taken.
    virtual bool OnWheel(float /*notches*/) { return false; }

    // Engine side

    /// Places this widget at `rect` (units) and lays out its children.
    void Place(const Rect& rect, const WidgetContext& parent);
    /// The rectangle a child's anchors give it in this widget's rectangle.
    Rect ChildRect(Widget& child);
    /// Adds this widget's quads; children are drawn after it, over it.
    virtual void Draw(DrawList& /*list*/) const {}
    /// Calls `visit` for each child widget, looking through nodes that carry none.
    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        VisitChildren(GetNode(), visit);
    }
    template <class Visit>
    void ForEachChildReversed(Visit&& visit) const {
        VisitChildrenReversed(GetNode(), visit);
    }

    void OnAwake() override;
    void OnDestroy() override;

protected:
    /// What fitting measures: by default the largest preferred size of the children in the layout.
    virtual glm::vec2 ContentSize(float widthLimit);
    /// Places the children; by default each by its anchors.
    virtual void ArrangeChildren();
    /// Called once the rectangle is known, before the children are placed.
    virtual void OnPlaced() {}
    /// What this widget hands its children (a scroll view clips them).
    virtual WidgetContext ChildContext() const { return _context; }

private:
    friend class VisibilityGroup;
    template <class Visit>
    static void VisitChildren(const Node& node, Visit& visit) {
        for (const auto& child : node.Children()) {
            if (!child->IsActive()) continue;
            if (auto* widget = child->Get<Widget>()) {
                visit(*widget);
            } else {
                VisitChildren(*child, visit);
            }
        }
    }
    template <class Visit>
    static void VisitChildrenReversed(const Node& node, Visit& visit) {
        const auto& children = node.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (!(*child)->IsActive()) continue;
            if (auto* widget = (*child)->Get<Widget>()) {
                visit(*widget);
            } else {
                VisitChildrenReversed(**child, visit);
            }
        }
    }

    Rect _rect;
    Rect _screenRect;
    WidgetContext _parentContext;
    WidgetContext _context;
    VisibilityGroup* _group = nullptr;
    bool _hidden = false;
    // The last measurement, kept for the rest of the layout pass it was made in.
    std::uint64_t _measuredPass = 0;
    float _measuredLimit = 0;
    bool _measuredGiven = false;
    glm::vec2 _measured{0};
};

/// The nearest widget on this node or above it, or null.
Widget* FindWidget(Node& node);
