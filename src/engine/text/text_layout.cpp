/*
 * Breaks rich text into lines, measures it, and places its characters and sprites in a box.
 * Measuring and placing both walk the lines through BreakLines with the same font size and width,
 * so the height used for vertical alignment belongs to the very lines that are drawn. LayoutText
 * measures at full size, searches for a smaller size when allowed, then walks the lines once more
 * to emit glyphs. Font metrics are per em and y grows upwards, so lines step down from a top edge.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float FitTolerance = 0.01f;  // units: rounding that still counts as fitting
constexpr float SizeStep = 0.5f;       // shrink-to-fit settles to within this many units
constexpr float SpriteHeight = 1.0f;   // per em
constexpr float SpriteDrop = 0.12f;    // per em below the baseline

// Absolute sizes are given at the style's full size, so they shrink along with the rest: with
// style.size 48 and fontSize 36, an absolute size of 24 comes out as 18.
float ElementSize(const TextElement& element, const TextStyle& style, float fontSize) {
    return element.absoluteSize > 0 ? element.absoluteSize * (fontSize / style.size) : fontSize * element.relativeSize;
}

float SpriteAspect(const TextStyle& style, char32_t index) {
    const Sprite& sprite = (*style.sprites)[index];
    // A sprite without height counts as square, which avoids a division by zero.
    return sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1;
}

/// How far the pen moves past element `i`, kerned against the character after it when that shares its size.
float ElementAdvance(const std::vector<TextElement>& text, std::size_t i, const TextStyle& style, float fontSize) {
    const TextElement& element = text[i];
    const float size = ElementSize(element, style, fontSize);
    switch (element.kind) {
        case TextElement::Kind::Character: {
            float advance = style.font->Advance(element.code) + (element.bold ? Font::BoldWidening : 0);
            // Kerning is a fraction of one em, so between two characters of different sizes it has
            // no single scale and is left out.
            if (i + 1 < text.size() && text[i + 1].kind == TextElement::Kind::Character &&
                ElementSize(text[i + 1], style, fontSize) == size) {
                advance += style.font->Kerning(element.code, text[i + 1].code);
            }
            return size * advance;
        }
        case TextElement::Kind::Sprite: return size * SpriteHeight * SpriteAspect(style, element.code);
        case TextElement::Kind::LineBreak: return 0;
    }
    return 0;
}

bool IsSpace(const TextElement& element) {
    return element.kind == TextElement::Kind::Character && (element.code == ' ' || element.code == '\t');
}

struct Line {
    std::size_t begin = 0, end = 0;  // elements drawn on it, without the trailing spaces
    float width = 0;
    float size = 0;  // the largest element size
};

/// Breaks a text into lines at `fontSize`, calling `onLine(const Line&)` for each, top first.
template <class OnLine>
void BreakLines(const std::vector<TextElement>& text, const TextStyle& style, float fontSize, float maxWidth,
                OnLine&& onLine) {
    const bool wrap = style.wrap && std::isfinite(maxWidth);
    const auto emit = [&](std::size_t begin, std::size_t end) {
        // end and width move on only at a non-space, so trailing spaces neither widen the line nor
        // shift centred or right-aligned text. Leading spaces do count.
        Line line{begin, begin, 0, 0};
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) {
            width += ElementAdvance(text, i, style, fontSize);
            line.size = std::max(line.size, ElementSize(text[i], style, fontSize));
            if (!IsSpace(text[i])) {
                line.end = i + 1;
                line.width = width;
            }
        }
        // An empty line still has height: it takes the size of the line break that ends it, or
        // fontSize when nothing follows, as for an empty text or one ending in a line break.
        if (line.size == 0) line.size = begin < text.size() ? ElementSize(text[begin], style, fontSize) : fontSize;
        onLine(line);
    };
    std::size_t start = 0;
    while (true) {
        float width = 0;
        std::size_t lastSpace = text.size();  // where the current line could end, at a space
        std::size_t i = start;
        for (; i < text.size(); ++i) {
            const TextElement& element = text[i];
            if (element.kind == TextElement::Kind::LineBreak) break;
            const float advance = ElementAdvance(text, i, style, fontSize);
            // A space never forces a break; it may hang past the edge. The test i > start keeps at
            // least one element on each wrapped line, so a box narrower than one character still
            // makes progress.
            if (wrap && !IsSpace(element) && i > start && width + advance > maxWidth + FitTolerance) break;
            width += advance;
            if (IsSpace(element)) lastSpace = i;
        }
        if (i == text.size()) {
            emit(start, i);
            return;
        }
        if (text[i].kind == TextElement::Kind::LineBreak) {
            emit(start, i);
            start = i + 1;
            continue;
        }
        // Wrapping: at the last space when the line has one, else inside the word.
        std::size_t next = i;
        // A space at the very start is no place to end a line, since nothing would stand before
        // it; the word is then split at i.
        if (lastSpace < text.size() && lastSpace > start) {
            emit(start, lastSpace);
            next = lastSpace;
        } else {
            emit(start, i);
        }
        while (next < text.size() && IsSpace(text[next])) ++next;
        start = next;
        if (start == text.size()) return;
    }
}

float LineAdvance(const Line& line, const TextStyle& style, bool last) {
    return line.size * style.font->LineHeight() * (last ? 1 : style.lineSpacing);
}

glm::vec2 Measure(const std::vector<TextElement>& text, const TextStyle& style, float fontSize, float maxWidth) {
    glm::vec2 size{0};
    float previous = 0;  // the line spacing owed to the line before, added once another follows
    BreakLines(text, style, fontSize, maxWidth, [&](const Line& line) {
        size.x = std::max(size.x, line.width);
        // Spacing beyond the plain line height counts between lines but not after the last: two
        // lines of height 10 with a lineSpacing of 1.5 give 10 + 5 + 10 = 25.
        size.y += previous + LineAdvance(line, style, true);
        previous = LineAdvance(line, style, false) - LineAdvance(line, style, true);
    });
    return size;
}

bool Fits(glm::vec2 size, glm::vec2 box) {
    return size.x <= box.x + FitTolerance && size.y <= box.y + FitTolerance;
}
}  // namespace

glm::vec2 MeasureText(const std::vector<TextElement>& text, const TextStyle& style, float maxWidth) {
    if (!style.font) return glm::vec2{0};
    return Measure(text, style, style.size, maxWidth);
}

void LayoutText(const std::vector<TextElement>& text, const TextStyle& style, glm::vec2 box, TextLayout& out) {
    out.glyphs.clear();
    out.size = glm::vec2{0};
    out.fontSize = style.size;
    out.fits = true;
    if (!style.font) return;
    const Font& font = *style.font;

    float fontSize = style.size;
    glm::vec2 size = Measure(text, style, fontSize, box.x);
    if (!Fits(size, box) && style.shrinkToFit && style.minSize < style.size) {
        // The largest size that fits, found by halving the range between the smallest allowed and the full size.
        float low = std::max(style.minSize, SizeStep);
        float high = style.size;
        // low is either the minimum or a size that fitted, and high is a size that did not, so the
        // search ends on low. From 32 to 48, the range of 16 is halved five times to reach 0.5.
        while (high - low > SizeStep) {
            const float middle = (low + high) / 2;
            if (Fits(Measure(text, style, middle, box.x), box)) {
                low = middle;
            } else {
                high = middle;
            }
        }
        fontSize = low;
        size = Measure(text, style, fontSize, box.x);
    }
    out.fontSize = fontSize;
    out.size = size;
    // False when even the smallest allowed size overflows; the glyphs are placed all the same.
    out.fits = Fits(size, box);

    const float gap = font.LineHeight() - (font.Ascender() - font.Descender());  // shared above and below
    // For a box 100 high and a text 40 high, the top edge is at 100, 70 or 40.
    float top = style.vertical == TextAlign::Start    ? box.y
                : style.vertical == TextAlign::Center ? (box.y + size.y) / 2
                                                      : size.y;
    BreakLines(text, style, fontSize, box.x, [&](const Line& line) {
        const float baseline = top - line.size * (font.Ascender() + gap / 2);
        float x = style.horizontal == TextAlign::Start    ? 0
                  : style.horizontal == TextAlign::Center ? (box.x - line.width) / 2
                                                          : box.x - line.width;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextElement& element = text[i];
            const float advance = ElementAdvance(text, i, style, fontSize);
            if (!IsSpace(element)) {
                PlacedGlyph glyph;
                glyph.pen = {x, baseline};
                glyph.size = ElementSize(element, style, fontSize);
                glyph.code = element.code;
                glyph.sprite = element.kind == TextElement::Kind::Sprite;
                glyph.color = element.hasColor ? element.color : style.color;
                glyph.tinted = !glyph.sprite || element.hasColor;
                glyph.bold = element.bold;
                glyph.italic = element.italic;
                out.glyphs.push_back(glyph);
            }
            x += advance;
        }
        // Steps down by the amount Measure counted between two lines, so the block ends size.y
        // below its top.
        top -= LineAdvance(line, style, false);
    });
}

void SpriteBox(const PlacedGlyph& glyph, const Sprite& sprite, glm::vec2& min, glm::vec2& max) {
    // The width follows the same ratio as the advance in ElementAdvance, so the picture fills the
    // space the pen moves. A glyph of size 50 with a 64 by 32 sprite spans (0, -6) to (100, 44).
    const float height = glyph.size * SpriteHeight;
    const float width = sprite.size.y > 0 ? height * sprite.size.x / sprite.size.y : height;
    min = {0, -glyph.size * SpriteDrop};
    max = {width, min.y + height};
}
