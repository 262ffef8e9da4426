/*
 * Turns an image widget into clipped, tinted quads in the draw list. `Draw` fades the colour and
 * picks the path by mode: one quad for simple and straight fills, up to nine for a sliced sprite,
 * up to five for a radial fill. Screen y grows upwards while texture v falls, so v is flipped
 * throughout. Without a sprite the image passed is null, and the sliced mode draws one plain
 * rectangle.
 */
#include "engine/ui/image_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace {
constexpr float Pi = 3.14159265358979f;

glm::u8vec4 Faded(glm::u8vec4 color, float alpha) {
    // Alpha 255 at a fade of 0.5 gives 127.5, rounded to 128; the clamp keeps the result within a
    // byte.
    color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(color.a) * std::clamp(alpha, 0.0f, 1.0f)));
    return color;
}

/// Texture coordinates of a point of the rectangle: the sprite stretched over it.
glm::vec2 UvAt(const Sprite* sprite, const Rect& rect, glm::vec2 point) {
    const glm::vec2 t = (point - rect.min) / glm::max(rect.Size(), glm::vec2{1e-6f});
    if (!sprite) return {t.x, 1 - t.y};
    return {sprite->uvMin.x + (sprite->uvMax.x - sprite->uvMin.x) * t.x,
            sprite->uvMax.y + (sprite->uvMin.y - sprite->uvMax.y) * t.y};
}

void AddRect(DrawList& list, const PixelRect& clip, const Image* image, glm::vec2 a, glm::vec2 b, glm::vec2 uvA,
             glm::vec2 uvB, glm::u8vec4 color) {
    // Empty pieces are dropped here, so callers can pass a zero fill or a slice without width.
    if (b.x <= a.x || b.y <= a.y) return;
    const FlatVertex corners[4] = {{{a.x, a.y}, {uvA.x, uvA.y}, color},
                                   {{b.x, a.y}, {uvB.x, uvA.y}, color},
                                   {{b.x, b.y}, {uvB.x, uvB.y}, color},
                                   {{a.x, b.y}, {uvA.x, uvB.y}, color}};
    list.AddQuad(image, clip, corners);
}
}  // namespace

glm::vec2 ImageWidget::ContentSize(float /*widthLimit*/) {
    return sprite ? sprite->size : size;
}

void ImageWidget::Draw(DrawList& list) const {
    const Rect& rect = ScreenRect();
    const glm::u8vec4 faded = Faded(color, Context().alpha);
    if (faded.a == 0 || rect.IsEmpty()) return;
    const Image* image = sprite ? sprite->image : nullptr;
    const PixelRect clip = Context().clip.ToPixelRect();
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    Rect part = rect;
    switch (mode) {
        case Mode::Sliced: DrawSliced(list, rect, faded); return;
        case Mode::FilledRadial: DrawRadial(list, rect, faded); return;
        case Mode::FilledHorizontal: part.max.x = rect.min.x + rect.Size().x * amount; break;
        case Mode::FilledVertical: part.max.y = rect.min.y + rect.Size().y * amount; break;
        case Mode::Simple:
            if (preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0) {
                const glm::vec2 room = rect.Size();
                // The smaller ratio fits both sides: a 50 by 50 sprite in 200 by 100 gets min(4,
                // 2) = 2, so it is drawn 100 by 100 with 50 free on the left and right.
                const glm::vec2 fitted = sprite->size * std::min(room.x / sprite->size.x, room.y / sprite->size.y);
                part.min = rect.min + (room - fitted) * 0.5f;
                part.max = part.min + fitted;
                AddRect(list, clip, image, part.min, part.max, UvAt(sprite, part, part.min),
                        UvAt(sprite, part, part.max), faded);
                return;
            }
            break;
    }
    // Coordinates are relative to the full rectangle, so a fill uncovers the sprite instead of
    // squeezing it: at 0.25 the left quarter of the width shows the left quarter of the sprite.
    AddRect(list, clip, image, part.min, part.max, UvAt(sprite, rect, part.min), UvAt(sprite, rect, part.max), faded);
}

void ImageWidget::DrawSliced(DrawList& list, const Rect& rect, glm::u8vec4 color) const {
    const PixelRect clip = Context().clip.ToPixelRect();
    const Image* image = sprite ? sprite->image : nullptr;
    if (!sprite) {
        AddRect(list, clip, image, rect.min, rect.max, {0, 1}, {1, 0}, color);
        return;
    }
    // Borders in pixels, shrunk together when the rectangle is smaller than they are.
    const glm::vec2 scale = Context().scale * borderScale;
    // The border's order is left, bottom, right, top.
    glm::vec4 border = sprite->border * glm::vec4{scale.x, scale.y, scale.x, scale.y};
    const glm::vec2 size = rect.Size();
    // Left and right borders of 30 in a width of 40 give 40 / 60, so each shrinks to about 20 and
    // the middle column vanishes. One factor serves all four, which keeps the corners'
    // proportions.
    const float fit =
        std::min({1.0f, size.x / std::max(border.x + border.z, 1e-6f), size.y / std::max(border.y + border.w, 1e-6f)});
    border *= fit;
    const float xs[4] = {rect.min.x, rect.min.x + border.x, rect.max.x - border.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y, rect.max.y - border.w, rect.max.y};
    // The same cuts in the sprite, as fractions of its natural size.
    const glm::vec4 cut = sprite->border / glm::vec4{sprite->size, sprite->size};
    const glm::vec2 uv0 = sprite->uvMin;
    const glm::vec2 uv1 = sprite->uvMax;
    const float us[4] = {uv0.x, uv0.x + (uv1.x - uv0.x) * cut.x, uv1.x - (uv1.x - uv0.x) * cut.z, uv1.x};
    // Runs from `uv1.y` down because row 0 is the bottom one. The cuts come from the unshrunk
    // border, so the corners show their whole art even when drawn small.
    const float vs[4] = {uv1.y, uv1.y - (uv1.y - uv0.y) * cut.y, uv0.y + (uv1.y - uv0.y) * cut.w, uv0.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddRect(list, clip, image, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                    {us[column + 1], vs[row + 1]}, color);
        }
    }
}

void ImageWidget::DrawRadial(DrawList& list, const Rect& rect, glm::u8vec4 color) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const PixelRect clip = Context().clip.ToPixelRect();
    const Image* image = sprite ? sprite->image : nullptr;
    const glm::vec2 center = rect.Center();
    const glm::vec2 half = rect.Size() * 0.5f;
    // Where a ray from the centre at a clockwise angle from straight up leaves the rectangle.
    const auto edge = [&](float angle) {
        const glm::vec2 direction{std::sin(angle), std::cos(angle)};
        // A ray along one axis never meets the sides parallel to it; the huge distance lets the
        // other axis decide.
        const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f;
        const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f;
        return center + direction * std::min(tx, ty);
    };
    // Cut the sweep at the corners, so that each slice's outer side lies along one edge.
    const float corner = std::atan2(half.x, half.y);
    // For a square, `corner` is Pi / 4. At half fill the sweep ends at Pi, giving slices up to Pi
    // / 4, 3 Pi / 4 and Pi; a single slice across a corner would cut that corner off.
    const float cuts[] = {corner, Pi - corner, Pi + corner, 2 * Pi - corner, 2 * Pi};
    const float end = amount * 2 * Pi;
    float from = 0;
    for (float cut : cuts) {
        const float to = std::min(cut, end);
        if (to > from) {
            const glm::vec2 a = edge(from);
            const glm::vec2 b = edge(to);
            // A slice is a triangle, so its last corner is repeated to fill the quad.
            const FlatVertex corners[4] = {{center, UvAt(sprite, rect, center), color},
                                           {a, UvAt(sprite, rect, a), color},
                                           {b, UvAt(sprite, rect, b), color},
                                           {b, UvAt(sprite, rect, b), color}};
            list.AddQuad(image, clip, corners);
        }
        from = to;
        if (from >= end) break;
    }
}
