/*
 * Keeps one handle per anchor and answers lookups, giving null or the origin for a point without
 * one.
 */
#include "ui/framework/flying/screen_coordinator.h"

#include <stdexcept>

#include "engine/ui/widget.h"

void ScreenCoordinator::AddPoint(CoordinatorPoint point, Widget& anchor) {
    // `emplace` leaves an existing entry untouched, so the first anchor survives the throw.
    if (!_points.emplace(point, Handle<Widget>(anchor)).second) {
        throw std::invalid_argument(fmt::format("The anchor {} is registered already", point));
    }
}

void ScreenCoordinator::AddStars(const std::array<Widget*, 5>& stars) {
    for (std::size_t i = 0; i < stars.size(); ++i) AddPoint(Stars[i], *stars[i]);
}

Widget* ScreenCoordinator::GetTransform(CoordinatorPoint point) const {
    const auto found = _points.find(point);
    return found == _points.end() ? nullptr : found->second.Get();
}

glm::vec2 ScreenCoordinator::GetPosition(CoordinatorPoint point) const {
    const Widget* anchor = GetTransform(point);
    return anchor ? anchor->GetRect().Center() : glm::vec2{0};
}

Widget* ScreenCoordinator::GetRatingStarTransform(int ratingValue) const {
    // The rating is used as a zero-based index: 2 gives `Star3`, while 5 and -1 both give `Star5`.
    return GetTransform(Stars[ratingValue >= 0 && ratingValue < 5 ? ratingValue : 4]);
}
