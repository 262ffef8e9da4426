#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/sprite.h"

enum class TextAlign : std::uint8_t { Start, Center, End };  // left or top, middle, right or bottom

/// How a text is set. Sizes and widths are in reference units.
struct TextStyle {
    Font* font = nullptr;
    float size = 48;
    /// With `shrinkToFit`, the text takes the largest size from `minSize` to `size` at which it fits its box.
    float minSize = 32;
    bool shrinkToFit = false;
    bool wrap = false;
    TextAlign horizontal = TextAlign::Center;
    TextAlign vertical = TextAlign::Center;
    float lineSpacing = 1;  // times the font's line height
    glm::u8vec4 color{255};
    glm::u8vec4 outlineColor{0x24, 0x36, 0x5E, 255};
    float outlineWidth = 0;
    /// The pictures that `<sprite=N>` shows, supplied by the game.
    const std::vector<Sprite>* sprites = nullptr;

    int SpriteCount() const { return sprites ? static_cast<int>(sprites->size()) : 0; }
};

/// One character or sprite of a laid-out text.
struct PlacedGlyph {
    glm::vec2 pen{0};  // on the baseline, in units from the box's bottom-left corner
    float size = 0;
    char32_t code = 0;  // the character, or the sprite's index
    glm::u8vec4 color{255};
    bool sprite = false;
    bool tinted = true;  // false for a sprite drawn in its own colours
    bool bold = false;
    bool italic = false;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0};   // the extent of the text
    float fontSize = 0;  // the size chosen, before the tags' sizes
    bool fits = true;
};

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The size of a text set at its style's full size, wrapped (when the style wraps) at `maxWidth`.
glm::vec2 MeasureText(const std::vector<TextElement>& text, const TextStyle& style, float maxWidth = Unlimited);

/// Lays a text out in a box of `box` units, aligned, wrapped and shrunk as its style says. Reuses `out`.
void LayoutText(const std::vector<TextElement>& text, const TextStyle& style, glm::vec2 box, TextLayout& out);

/// Where an inline sprite is drawn, relative to its pen, in units: bottom-left and top-right corners.
void SpriteBox(const PlacedGlyph& glyph, const Sprite& sprite, glm::vec2& min, glm::vec2& max);

/// The slant of `<i>`: horizontal shift per unit of height.
inline constexpr float ItalicSlant = 0.2f;
