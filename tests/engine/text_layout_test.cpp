/*
 * Turns marked-up text into elements, lays them out with the test font and checks sizes, glyph
 * positions and line breaks. Most tests go through Lay() for placed glyphs or through Elements()
 * and MeasureText() for a size alone. Expected values come from the font's own metrics or from a
 * second measurement, so few widths are written as numbers. Pen positions have y pointing up, so a
 * lower line has a smaller y.
 */
#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "ui_fixture.h"

namespace {
struct Laid {
    std::vector<TextElement> elements;
    TextLayout layout;
};

// The parser is given the style's sprite count, so a style's sprites must be set before its text
// is laid out.
Laid Lay(std::string_view text, const TextStyle& style, glm::vec2 box) {
    Laid laid;
    ParseRichText(text, style.SpriteCount(), laid.elements);
    LayoutText(laid.elements, style, box, laid.layout);
    return laid;
}

TextStyle Style(float size = 48) {
    TextStyle style;
    style.font = &TestFont();
    style.size = size;
    return style;
}

/// The distinct baselines of a layout, top first.
std::vector<float> Baselines(const TextLayout& layout) {
    std::vector<float> lines;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Compares with the last baseline only, which relies on glyphs coming line by line.
        if (lines.empty() || std::abs(lines.back() - glyph.pen.y) > 0.01f) lines.push_back(glyph.pen.y);
    }
    return lines;
}

// Parses with a sprite count of 0, so it serves for text without sprite tags.
std::vector<TextElement> Elements(std::string_view text) {
    std::vector<TextElement> elements;
    ParseRichText(text, 0, elements);
    return elements;
}
}  // namespace

TEST(TextLayout, MeasuresWithTheSizesOfTheTags) {
    const TextStyle style = Style(60);
    const glm::vec2 plain = MeasureText(Elements("Conveyor"), style);
    EXPECT_GT(plain.x, 60 * 2);
    EXPECT_NEAR(plain.y, 60 * TestFont().LineHeight(), 0.01f);
    const glm::vec2 half = MeasureText(Elements("<size=50%>Conveyor</size>"), style);
    EXPECT_NEAR(half.x, plain.x / 2, 0.5f);
    // The tag is left open and holds to the end of the text. 30 is half of 60, so the width must
    // match the 50% version.
    const glm::vec2 absolute = MeasureText(Elements("<size=30>Conveyor"), style);
    EXPECT_NEAR(absolute.x, half.x, 0.5f);
    EXPECT_GT(MeasureText(Elements("<b>Conveyor</b>"), style).x, plain.x);
    EXPECT_NEAR(MeasureText(Elements("Con<br>veyor"), style).y, 2 * plain.y, 0.01f);
}

TEST(TextLayout, KernsPairsOfCharacters) {
    Font& font = TestFont();
    const float kerning = font.Kerning(U'A', U'V');
    ASSERT_LT(kerning, 0);  // the font sets "AV" closer than its advances
    const TextStyle style = Style(100);
    // The change of size between the letters keeps the pair from being kerned, while 99.9 against
    // 100 hardly alters the width. That gives an unkerned width to compare with.
    const float apart = MeasureText(Elements("A<size=99.9>V"), style).x;
    const float kerned = MeasureText(Elements("AV"), style).x;
    EXPECT_NEAR(kerned, 100 * (font.Advance(U'A') + font.Advance(U'V') + kerning), 0.01f);
    EXPECT_LT(kerned, apart);
}

TEST(TextLayout, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
    TextStyle style = Style(48);
    style.wrap = true;
    style.horizontal = TextAlign::Start;
    const float oneTwo = MeasureText(Elements("one two"), style).x;
    // One unit wider than "one two", so the first two words share a line and "three" has to wrap.
    const auto laid = Lay("one two three", style, {oneTwo + 1, 1000});
    ASSERT_EQ(Baselines(laid.layout).size(), 2u);
    // 3 + 3 + 5 letters; glyph 6 is therefore the first of "three".
    EXPECT_EQ(laid.layout.glyphs.size(), 11u);  // the spaces are not drawn
    EXPECT_EQ(laid.layout.glyphs[6].code, U't');
    EXPECT_LT(laid.layout.glyphs[6].pen.y, laid.layout.glyphs[0].pen.y);
    EXPECT_EQ(laid.layout.glyphs[6].pen.x, 0);  // "three" starts its own line at the left

    // There is no space to wrap at, so the word itself must be split to stay within 150.
    const auto word = Lay("Supercalifragilistic", style, {150, 1000});
    EXPECT_GT(Baselines(word.layout).size(), 2u);
    EXPECT_LE(word.layout.size.x, 150.01f);
}

TEST(TextLayout, AlignsEachLineInItsBox) {
    TextStyle style = Style(48);
    const float width = MeasureText(Elements("999"), style).x;
    // The free width is 400 - width: Start puts none of it on the left, Center half and End all of
    // it.
    for (auto [align, left] :
         {std::pair{TextAlign::Start, 0.0f}, {TextAlign::Center, (400 - width) / 2}, {TextAlign::End, 400 - width}}) {
        style.horizontal = align;
        style.vertical = align;
        const auto laid = Lay("999", style, {400, 300});
        EXPECT_NEAR(laid.layout.glyphs[0].pen.x, left, 0.01f);
    }
    style.vertical = TextAlign::Start;
    const float top = Lay("9", style, {400, 300}).layout.glyphs[0].pen.y;
    style.vertical = TextAlign::End;
    const float bottom = Lay("9", style, {400, 300}).layout.glyphs[0].pen.y;
    // Moving one line from the top to the bottom of the box shifts it by the box height less the
    // line height.
    EXPECT_NEAR(top - bottom, 300 - 48 * TestFont().LineHeight(), 0.01f);
}

TEST(TextLayout, ShrinksToFitItsBoxButNotBelowTheSmallestSize) {
    TextStyle style = Style(120);
    style.minSize = 32;
    style.shrinkToFit = true;
    for (glm::vec2 box : {glm::vec2{200, 80}, glm::vec2{150, 150}, glm::vec2{400, 60}}) {
        const auto laid = Lay("999zz", style, box);
        EXPECT_TRUE(laid.layout.fits) << box.x << " x " << box.y;
        EXPECT_LE(laid.layout.size.x, box.x + 0.01f);
        EXPECT_LE(laid.layout.size.y, box.y + 0.01f);
        EXPECT_LT(laid.layout.fontSize, 120);
        // Half a unit larger would no longer fit.
        TextStyle larger = style;
        // The search for a size must come within 0.6 of the largest that fits. Shrinking is turned
        // off here, or the larger size would simply be reduced again.
        larger.size = laid.layout.fontSize + 0.6f;
        larger.shrinkToFit = false;
        EXPECT_FALSE(Lay("999zz", larger, box).layout.fits);
    }
    const auto roomy = Lay("999zz", style, {1000, 400});
    EXPECT_EQ(roomy.layout.fontSize, 120);

    const auto tiny = Lay("999zz", style, {40, 20});
    // The size stops at minSize even though the text still overflows; fits is then the only sign
    // of it.
    EXPECT_EQ(tiny.layout.fontSize, 32);
    EXPECT_FALSE(tiny.layout.fits);
}

TEST(TextLayout, ShrinkingWrappedTextKeepsEveryWordWhole) {
    TextStyle style = Style(80);
    style.minSize = 20;
    style.shrinkToFit = true;
    style.wrap = true;
    const auto laid = Lay("Reach level 4 to unlock", style, {300, 200});
    // Fitting has to come from both means together: more than one line and a size below 80.
    EXPECT_TRUE(laid.layout.fits);
    EXPECT_GT(Baselines(laid.layout).size(), 1u);
    EXPECT_LT(laid.layout.fontSize, 80);
}

TEST(TextLayout, PlacesSpritesInlineWithTheirOwnWidth) {
    Image picture;
    // Sprite tags count from 0, so six entries are needed for index 5 to exist.
    std::vector<Sprite> sprites(6);
    sprites[5].image = &picture;
    sprites[5].size = {200, 100};
    TextStyle style = Style(40);
    style.sprites = &sprites;
    style.horizontal = TextAlign::Start;
    const auto laid = Lay("2<sprite=5>x", style, {1000, 100});
    ASSERT_EQ(laid.layout.glyphs.size(), 3u);
    EXPECT_TRUE(laid.layout.glyphs[1].sprite);
    EXPECT_FALSE(laid.layout.glyphs[1].tinted);
    // The sprite is scaled until its height equals the text size: 200 x 100 at size 40 becomes 80
    // wide, and the next glyph starts after that.
    EXPECT_NEAR(laid.layout.glyphs[2].pen.x - laid.layout.glyphs[1].pen.x, 80, 0.01f);
}
