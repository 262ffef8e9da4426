#pragma once

#include "engine/ui/widget.h"

enum class Align { Start, Center, End, Stretch };

/// Places its children one after another, each at its preferred size, and is itself sized by them when it
/// fits its content. A `Row` runs left to right, a `Column` top to bottom. Space left over goes to the
/// children with a `flexible` share, or else to `mainAlign`; space missing is taken from the flexible
/// children, down to their `minSize`. Across, `crossAlign` places each child.
class StackLayout : public Widget {
public:
    float spacing = 0;
    glm::vec4 padding{0};  // left, bottom, right, top
    Align mainAlign = Align::Start;
    Align crossAlign = Align::Center;

protected:
    explicit StackLayout(bool horizontal) : _horizontal(horizontal) {}
    glm::vec2 ContentSize(float widthLimit) override;
    void ArrangeChildren() override;

private:
    /// Main-axis and cross-axis lengths of a size.
    float Main(glm::vec2 v) const { return _horizontal ? v.x : v.y; }
    float Cross(glm::vec2 v) const { return _horizontal ? v.y : v.x; }
    float ChildWidthLimit(float width) const;
    /// A child's preferred size in this layout.
    glm::vec2 Measure(Widget& child, float limit) const;

    bool _horizontal;
};

class Row : public StackLayout {
public:
    Row() : StackLayout(true) {}
};

class Column : public StackLayout {
public:
    Column() : StackLayout(false) {}
};
