#pragma once

#include <vector>

#include "data/balances/tutorial_data.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Widget;

/// Moves a piece of content into one of several named slots, as a boss picture that changes sides.
class PositionsView final : public Component {
public:
    struct Slot {
        ViewPositionId id;
        Widget& rect;
    };
    static constexpr double MoveSeconds = 0.3;

    PositionsView(std::vector<Slot> positions, Widget& contentParent)
        : _positions(std::move(positions)), _content(contentParent) {}

    /// The content joins the slot, keeping its place on the screen, and then glides into it or is put there.
    void PlaceContentAt(ViewPositionId id, bool withAnimation);

private:
    std::vector<Slot> _positions;
    Widget& _content;
    Tween _move;
};
