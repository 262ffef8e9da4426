#pragma once

#include <array>

#include "engine/scene/component.h"

class ImageWidget;
class TextWidget;
struct Sprite;

/// The five reputation stars: the stars earned full, the next one empty, the rest hidden.
class RatingBarView final : public Component {
public:
    static constexpr int StarCount = 5;
    struct Widgets {
        TextWidget* ratingText = nullptr;  // may be absent
        std::array<ImageWidget*, StarCount> stars{};
        const Sprite& fullStar;
        const Sprite& emptyStar;
    };
    explicit RatingBarView(Widgets widgets) : _widgets(widgets) {}

    const std::array<ImageWidget*, StarCount>& Stars() const { return _widgets.stars; }
    void SetRating(int rating);

private:
    Widgets _widgets;
};
