/*
 * Turns a laid-out text into textured quads. Both entry points derive the pixel size and outline
 * width through the same helpers, so drawing asks the font for exactly the glyphs that preparing
 * put in the atlas. Glyph bitmaps are measured in raster pixels and stretched to the target scale,
 * while sprites are placed directly at that scale.
 */
#include "engine/text/text_drawing.h"

#include <algorithm>
#include <cmath>

namespace {
int PixelSize(float size, float rasterScale) {
    return std::max(1, static_cast<int>(std::lround(size * rasterScale)));
}

int OutlinePixels(const TextStyle& style, float rasterScale) {
    if (style.outlineWidth <= 0) return 0;
    // An outline that is wanted stays at least one pixel wide: a width of 0.3 at scale 1 would
    // otherwise round to 0 and vanish.
    return std::max(1, static_cast<int>(std::lround(style.outlineWidth * rasterScale)));
}

glm::u8vec4 Faded(glm::u8vec4 color, float alpha) {
    // The clamp keeps the product within a byte, so an alpha above 1 cannot wrap around.
    color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(color.a) * std::clamp(alpha, 0.0f, 1.0f)));
    return color;
}

void AddGlyphQuad(DrawList& list, const PixelRect& clip, const Image& atlas, const Font::Glyph& glyph, glm::vec2 pen,
                  glm::vec2 stretch, bool italic, glm::u8vec4 color) {
    // Characters without ink, such as a space, have an empty bitmap and need no quad.
    if (glyph.width == 0 || glyph.height == 0) return;
    const float x0 = pen.x + static_cast<float>(glyph.left) * stretch.x;
    const float y1 = pen.y + static_cast<float>(glyph.top) * stretch.y;
    const float x1 = x0 + static_cast<float>(glyph.width) * stretch.x;
    const float y0 = y1 - static_cast<float>(glyph.height) * stretch.y;
    // The shift is proportional to the height above the baseline, so points on the baseline stay
    // put and parts below it move the opposite way.
    const float slantBottom = italic ? (y0 - pen.y) * ItalicSlant : 0;
    const float slantTop = italic ? (y1 - pen.y) * ItalicSlant : 0;
    const float width = static_cast<float>(atlas.width);
    const float height = static_cast<float>(atlas.height);
    // Divides by the atlas size of this moment. If the atlas grew from 512 to 1024 after a quad
    // was added, its glyph at x = 128 would move from u = 0.25 to 0.125 and the quad would show
    // the wrong place, hence the separate preparing pass.
    const float u0 = static_cast<float>(glyph.x) / width;
    const float u1 = static_cast<float>(glyph.x + glyph.width) / width;
    // Atlas rows run downwards while y runs up, so the bottom corners take `v1` and the top ones
    // `v0`.
    const float v0 = static_cast<float>(glyph.y) / height;
    const float v1 = static_cast<float>(glyph.y + glyph.height) / height;
    const FlatVertex corners[4] = {
        {{x0 + slantBottom, y0}, {u0, v1}, color},
        {{x1 + slantBottom, y0}, {u1, v1}, color},
        {{x1 + slantTop, y1}, {u1, v0}, color},
        {{x0 + slantTop, y1}, {u0, v0}, color},
    };
    list.AddQuad(&atlas, clip, corners);
}
}  // namespace

void PrepareGlyphs(const TextLayout& layout, const TextStyle& style, float rasterScale) {
    if (!style.font) return;
    const int outline = OutlinePixels(style, rasterScale);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.sprite) continue;
        const int pixels = PixelSize(glyph.size, rasterScale);
        style.font->Rasterize(glyph.code, pixels, 0, glyph.bold);
        // The face and its outline are separate atlas entries, and both are needed.
        if (outline > 0) style.font->Rasterize(glyph.code, pixels, outline, glyph.bold);
    }
}

void DrawText(DrawList& list, const PixelRect& clip, const TextLayout& layout, const TextStyle& style, glm::vec2 origin,
              glm::vec2 scale, float rasterScale, float alpha) {
    if (!style.font || alpha <= 0) return;
    Font& font = *style.font;
    const int outline = OutlinePixels(style, rasterScale);
    // The bitmaps already include `rasterScale`, so only the remainder is applied: a scale of (2,
    // 1) with rasters made at 2 gives (1, 0.5), which squashes the height and turns snapping off.
    const glm::vec2 stretch = scale / rasterScale;
    // Unsquashed glyphs start on whole pixels, which keeps them crisp.
    const bool snap = std::abs(stretch.x - 1) < 1e-4f && std::abs(stretch.y - 1) < 1e-4f;
    const auto penPixel = [&](const PlacedGlyph& glyph) {
        const glm::vec2 pen = origin + glyph.pen * scale;
        return snap ? glm::round(pen) : pen;
    };
    if (outline > 0) {
        const glm::u8vec4 color = Faded(style.outlineColor, alpha);
        // The outlines get a full pass of their own; drawn glyph by glyph, the outline of one
        // letter could cover the face of the letter before it.
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.sprite) continue;
            const auto& raster = font.Rasterize(glyph.code, PixelSize(glyph.size, rasterScale), outline, glyph.bold);
            AddGlyphQuad(list, clip, font.Atlas(), raster, penPixel(glyph), stretch, glyph.italic, color);
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.sprite) {
            // For a sprite, `code` is an index into the style's list, which may be absent or
            // shorter than the one the text was parsed for.
            if (!style.sprites || glyph.code >= style.sprites->size()) continue;
            const Sprite& sprite = (*style.sprites)[glyph.code];
            glm::vec2 min, max;
            SpriteBox(glyph, sprite, min, max);
            const glm::vec2 pen = origin + glyph.pen * scale;
            const glm::vec2 a = pen + min * scale;
            const glm::vec2 b = pen + max * scale;
            // Without a tint the quad is white, not the text's colour, so that the sprite keeps
            // its own colours; the fade still applies.
            const glm::u8vec4 color = Faded(glyph.tinted ? glyph.color : glm::u8vec4{255}, alpha);
            const FlatVertex corners[4] = {
                {{a.x, a.y}, {sprite.uvMin.x, sprite.uvMax.y}, color},
                {{b.x, a.y}, {sprite.uvMax.x, sprite.uvMax.y}, color},
                {{b.x, b.y}, {sprite.uvMax.x, sprite.uvMin.y}, color},
                {{a.x, b.y}, {sprite.uvMin.x, sprite.uvMin.y}, color},
            };
            list.AddQuad(sprite.image, clip, corners);
            continue;
        }
        const auto& raster = font.Rasterize(glyph.code, PixelSize(glyph.size, rasterScale), 0, glyph.bold);
        AddGlyphQuad(list, clip, font.Atlas(), raster, penPixel(glyph), stretch, glyph.italic,
                     Faded(glyph.color, alpha));
    }
}
