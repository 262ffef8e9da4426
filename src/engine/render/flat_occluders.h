#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/draw_list.h"

/// The parts of a frame's world that its flat layer hides: rectangles of pixels under quads that are opaque
/// all over, the panels of a popup above all. The renderer need not shade the world there, nor draw what lies
/// wholly beneath one. Each rectangle keeps `Margin` pixels inside its quad, so that the edge filter of the
/// world still finds true pixels on the visible side, and the filtered edge of the quad's picture stays
/// over the world it covers. Quads narrower or lower than `MinSide` are not worth it and are left out.
class FlatOccluders {
public:
    static constexpr float Margin = 6;
    static constexpr float MinSide = 48;

    /// Replaces the rectangles with those of `frame`, drawn on a target of `size` pixels.
    void Find(const DrawList& frame, glm::vec2 size);
    const std::vector<PixelRect>& Rects() const { return _rects; }
    /// Whether a rectangle of pixels lies wholly under one of them.
    bool Hides(const PixelRect& area) const;
    /// Whether a box of the world, seen through `viewProjection` on the target, lies wholly under one of them.
    bool Hides(const Bounds& box, const glm::mat4& viewProjection) const;
    /// The rest of the target, which the rectangles leave open, as rectangles that do not overlap: bands
    /// between the rectangles' lower and upper edges, each cut where the rectangles cover it, and a band
    /// joined to the one below where their openings agree.
    void Uncovered(std::vector<PixelRect>& out) const;

private:
    std::vector<PixelRect> _rects;
    glm::vec2 _size{0};
};
