/*
 * Finds the screen rectangles that opaque flat quads cover, and answers questions about them. Find
 * must run first for a frame, because both tests and the split into uncovered bands read the
 * rectangles and target size it stores. Doubtful cases count as not hidden, which costs some
 * drawing but leaves no hole in the picture.
 */
#include "engine/render/flat_occluders.h"

#include <algorithm>
#include <cmath>

#include "engine/render/bounds.h"

namespace {

/// Whether every texel that a quad's filtered picture reads is fully opaque: the texels under its texture
/// coordinates and one more on every side, which bilinear filtering blends in.
bool IsOpaque(const Image& image, glm::vec2 uvMin, glm::vec2 uvMax) {
    if (image.width <= 0 || image.height <= 0) return false;
    // For a width of 64 and u from 0.25 to 0.5, the quad covers texels 16 to 31 and the scan runs
    // from 15 to 32. The ceiling already lands one past the last texel, so x1 needs no extra step.
    // The clamps keep the scan inside the picture.
    const int x0 = std::max(0, static_cast<int>(std::floor(uvMin.x * static_cast<float>(image.width))) - 1);
    const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(uvMax.x * static_cast<float>(image.width))));
    const int y0 = std::max(0, static_cast<int>(std::floor(uvMin.y * static_cast<float>(image.height))) - 1);
    const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(uvMax.y * static_cast<float>(image.height))));
    for (int y = y0; y <= y1; ++y) {
        const std::uint8_t* row = &image.pixels[(static_cast<std::size_t>(y) * image.width) * 4];
        for (int x = x0; x <= x1; ++x) {
            if (row[static_cast<std::size_t>(x) * 4 + 3] != 255) return false;
        }
    }
    return true;
}

}  // namespace

void FlatOccluders::Find(const DrawList& frame, glm::vec2 size) {
    _rects.clear();
    _size = size;
    for (const FlatBatch& batch : frame.flatBatches) {
        // Every quad of the flat layer is four corners in a row, bottom-left, bottom-right, top-right, top-left.
        for (std::uint32_t i = batch.firstIndex; i + 5 < batch.firstIndex + batch.indexCount; i += 6) {
            // The first index of a quad names its bottom-left corner, and AddQuad stores the other
            // three right after it, so `c[0]` to `c[3]` can be read directly.
            const FlatVertex* c = &frame.flatVertices[frame.flatIndices[i]];
            if (c[0].position.y != c[1].position.y || c[1].position.x != c[2].position.x ||
                c[2].position.y != c[3].position.y || c[3].position.x != c[0].position.x)
                continue;  // not an upright rectangle
            glm::vec2 low = glm::min(c[0].position, c[2].position) + Margin;
            glm::vec2 high = glm::max(c[0].position, c[2].position) - Margin;
            if (batch.clip.width > 0 && batch.clip.height > 0) {
                low = glm::max(low, glm::vec2(batch.clip.x, batch.clip.y) + Margin);
                high = glm::min(high,
                                glm::vec2(batch.clip.x + batch.clip.width, batch.clip.y + batch.clip.height) - Margin);
            }
            // Rounding inwards keeps just the pixels that are covered whole: 10.2 to 99.7 becomes
            // 11 to 99.
            low = glm::ceil(glm::max(low, glm::vec2(0)));
            high = glm::floor(glm::min(high, size));
            // This also drops quads that the clip or target leaves with a negative size, and it
            // comes before the costly texel scan.
            if (high.x - low.x < MinSide || high.y - low.y < MinSide) continue;
            if (c[0].color.a != 255 || c[1].color.a != 255 || c[2].color.a != 255 || c[3].color.a != 255) continue;
            if (batch.image && !IsOpaque(*batch.image, glm::min(c[0].uv, c[2].uv), glm::max(c[0].uv, c[2].uv)))
                continue;
            _rects.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
        }
    }
}

// One rectangle must hold the whole area; an area split across two touching rectangles counts as
// visible.
bool FlatOccluders::Hides(const PixelRect& area) const {
    for (const PixelRect& rect : _rects) {
        if (area.x >= rect.x && area.y >= rect.y && area.x + area.width <= rect.x + rect.width &&
            area.y + area.height <= rect.y + rect.height)
            return true;
    }
    return false;
}

// Projects the eight corners and tests the pixel rectangle around them, which is at least as large
// as the box's outline. `viewProjection` must belong to the target whose size was given to Find.
bool FlatOccluders::Hides(const Bounds& box, const glm::mat4& viewProjection) const {
    if (_rects.empty() || box.IsEmpty()) return false;
    glm::vec2 low(1e9f), high(-1e9f);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                               (i & 4) ? box.max.z : box.min.z};
        const glm::vec4 clip = viewProjection * glm::vec4(corner, 1);
        if (clip.w <= 1e-6f) return false;  // behind the camera: no rectangle on the screen
        const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * _size;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return Hides(PixelRect{low.x, low.y, high.x - low.x, high.y - low.y});
}

// Sweeps upwards through the bands. On a 200 by 200 target with one rectangle at (50, 60), 100
// wide and 80 high, the edges are 0, 60, 140 and 200. The result is a full-width band below, two
// pieces 50 wide beside the rectangle, and a full-width band above.
void FlatOccluders::Uncovered(std::vector<PixelRect>& out) const {
    out.clear();
    std::vector<float> edges{0, _size.y};
    for (const PixelRect& rect : _rects) edges.insert(edges.end(), {rect.y, rect.y + rect.height});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<glm::vec2> covered;  // spans of x in the band
    std::size_t previousBand = 0;    // where the band below starts in `out`
    for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
        const float bottom = edges[e], top = edges[e + 1];
        covered.clear();
        for (const PixelRect& rect : _rects) {
            // The rectangle's own edges are among the band edges, so it spans a band's full height
            // or none of it.
            if (rect.y <= bottom && rect.y + rect.height >= top) covered.push_back({rect.x, rect.x + rect.width});
        }
        std::sort(covered.begin(), covered.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
        const std::size_t band = out.size();
        float x = 0;
        auto open = [&](float from, float to) {
            if (to > from) out.push_back({from, bottom, to - from, top - bottom});
        };
        for (glm::vec2 span : covered) {
            open(x, span.x);
            // The maximum matters when spans overlap: after 0 to 100, a span of 20 to 60 must not
            // pull `x` back and reopen 60 to 100.
            x = std::max(x, span.y);
        }
        open(x, _size.x);
        // The same openings as the band below: that band grows instead.
        const std::size_t count = out.size() - band;
        // A fully covered band has no openings to grow, so it ends the run and the next open band
        // starts new rectangles.
        bool same = count == band - previousBand && count > 0;
        for (std::size_t i = 0; same && i < count; ++i)
            same = out[band + i].x == out[previousBand + i].x && out[band + i].width == out[previousBand + i].width &&
                   out[previousBand + i].y + out[previousBand + i].height == bottom;
        if (same) {
            for (std::size_t i = 0; i < count; ++i) out[previousBand + i].height += top - bottom;
            out.resize(band);
        } else {
            previousBand = band;
        }
    }
}
