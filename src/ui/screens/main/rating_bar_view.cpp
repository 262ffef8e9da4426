#include "ui/screens/main/rating_bar_view.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"

void RatingBarView::SetRating(int rating) {
    if (_widgets.ratingText) _widgets.ratingText->SetText(fmt::format("{}", rating));
    for (int i = 0; i < StarCount; ++i) {
        ImageWidget& star = *_widgets.stars[i];
        // Hidden stars keep their place, so the bar does not jump as reputation grows.
        star.SetHidden(i > rating);
        star.sprite = i < rating ? &_widgets.fullStar : &_widgets.emptyStar;
    }
}
