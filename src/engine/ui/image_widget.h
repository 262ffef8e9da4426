#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

/// A picture: stretched over the rectangle, nine-sliced so that its corners keep their size, or filled
/// part of the way horizontally, vertically or around its centre. Without a sprite it is a flat colour.
class ImageWidget : public Widget {
public:
    enum class Mode { Simple, Sliced, FilledHorizontal, FilledVertical, FilledRadial };

    const Sprite* sprite = nullptr;
    glm::u8vec4 color{255};
    Mode mode = Mode::Simple;
    /// How much of a filled image shows, from 0 to 1: from the left, the bottom, or clockwise from the top.
    float fillAmount = 1;
    /// A simple picture keeps the sprite's proportions, as large as fits and centred (an icon in a stretched
    /// column).
    bool preserveAspect = false;
    /// Scales the slices' borders (a smaller button with the same picture).
    float borderScale = 1;

    void Draw(DrawList& list) const override;

protected:
    /// The sprite's natural size.
    glm::vec2 ContentSize(float widthLimit) override;

private:
    void DrawSliced(DrawList& list, const Rect& rect, glm::u8vec4 color) const;
    void DrawRadial(DrawList& list, const Rect& rect, glm::u8vec4 color) const;
};
