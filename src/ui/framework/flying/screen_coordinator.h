#pragma once

#include <glm/glm.hpp>

#include <array>
#include <map>

#include "core/named_enum.h"
#include "engine/scene/handle.h"

class Widget;

/// The anchors of the heads-up display that rewards fly to.
NAMED_ENUM(CoordinatorPoint, int, Dollars = 0, Star1 = 1, Star2 = 2, Star3 = 3, Star4 = 4, Star5 = 5, Gold = 6,
           ExperienceStar = 7);

/// The run-wide registry of those anchors, filled by the main screen when it is made; positions are in
/// reference units of the interface's canvases.
class ScreenCoordinator {
public:
    static constexpr std::array<CoordinatorPoint, 5> Stars{CoordinatorPoint::Star1, CoordinatorPoint::Star2,
                                                           CoordinatorPoint::Star3, CoordinatorPoint::Star4,
                                                           CoordinatorPoint::Star5};

    /// Each point once: registering one twice is a mistake of the screen and throws.
    void AddPoint(CoordinatorPoint point, Widget& anchor);
    void AddStars(const std::array<Widget*, 5>& stars);
    Widget* GetTransform(CoordinatorPoint point) const;
    /// The anchor's middle, or the origin when it was never registered.
    glm::vec2 GetPosition(CoordinatorPoint point) const;
    /// The star a reputation of `ratingValue` fills next, or the last one when all are full.
    Widget* GetRatingStarTransform(int ratingValue) const;

private:
    std::map<CoordinatorPoint, Handle<Widget>> _points;
};
