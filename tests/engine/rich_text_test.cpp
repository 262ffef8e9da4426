/*
 * Checks the parser that turns marked-up text into a flat list of elements, each a character,
 * sprite or line break carrying its own style. A tag that cannot be understood is not dropped but
 * comes out as ordinary characters. Shown folds such a list back into a short string, so a case
 * can be written as source and result.
 */
#include <gtest/gtest.h>

#include "engine/text/rich_text.h"

namespace {
/// The characters of a parsed text, with a sprite as "[N]" and a line break as "|".
std::string Shown(const std::vector<TextElement>& elements) {
    std::string shown;
    for (const TextElement& element : elements) {
        if (element.kind == TextElement::Kind::Sprite)
            shown += "[" + std::to_string(element.code) + "]";
        else if (element.kind == TextElement::Kind::LineBreak)
            shown += "|";
        else if (element.code < 0x80)
            shown += static_cast<char>(element.code);
        else
            shown += "?";
    }
    return shown;
}

// With 6 sprites the valid numbers are 0 to 5, which is why <sprite=5> parses and <sprite=6> stays
// text.
std::vector<TextElement> Parse(std::string_view text, int sprites = 6) {
    std::vector<TextElement> elements;
    ParseRichText(text, sprites, elements);
    return elements;
}
}  // namespace

TEST(RichText, MalformedTagsAreShownAsText) {
    const struct {
        const char* source;
        const char* shown;
    } cases[] = {
        {"a<b", "a<b"},
        {"</b>x", "</b>x"},
        {"<b>x</b></b>", "x</b>"},
        {"<size=abc>x", "<size=abc>x"},
        {"<size=-4>x", "<size=-4>x"},
        {"<size=>x", "<size=>x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<color=red>x", "<color=red>x"},
        {"<sprite=6>", "<sprite=6>"},
        {"<sprite=-1>", "<sprite=-1>"},
        {"<sprite=2 colour=#FFFFFF>", "<sprite=2 colour=#FFFFFF>"},
        {"<unknown>x", "<unknown>x"},
        {"<<b>x", "<x"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<>", "<>"},
        {"a<br>b\nc", "a|b|c"},
        {"<sprite=5> 12", "[5] 12"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(Parse(c.source)), c.shown) << c.source;
}

TEST(RichText, TagsStyleTheTextTheyEnclose) {
    // The inner 50% replaces the absolute size with a relative one, and each closing tag brings
    // back the style around it, so N ends up plain. The last two colour digits are alpha: 0x80 is
    // 128.
    const auto elements = Parse("<b>B</b><i>I</i><size=40>A<size=50%>R</size></size><color=#FF000080>C</color>N");
    ASSERT_EQ(Shown(elements), "BIARCN");
    EXPECT_TRUE(elements[0].bold);
    EXPECT_FALSE(elements[0].italic);
    EXPECT_TRUE(elements[1].italic);
    EXPECT_FALSE(elements[1].bold);
    EXPECT_EQ(elements[2].absoluteSize, 40);
    EXPECT_EQ(elements[3].absoluteSize, 0);
    EXPECT_FLOAT_EQ(elements[3].relativeSize, 0.5f);
    EXPECT_TRUE(elements[4].hasColor);
    EXPECT_EQ(elements[4].color, (glm::u8vec4{255, 0, 0, 128}));
    const TextElement& plain = elements[5];
    EXPECT_FALSE(plain.bold || plain.italic || plain.hasColor);
    EXPECT_EQ(plain.absoluteSize, 0);
    EXPECT_EQ(plain.relativeSize, 1);
}

TEST(RichText, SpritesKeepTheirColoursUnlessTinted) {
    const auto elements = Parse("<color=#00FF00><sprite=1><sprite=2 color=#112233></color>");
    ASSERT_EQ(Shown(elements), "[1][2]");
    EXPECT_FALSE(elements[0].hasColor);
    EXPECT_TRUE(elements[1].hasColor);
    EXPECT_EQ(elements[1].color, (glm::u8vec4{0x11, 0x22, 0x33, 255}));
}

TEST(RichText, DecodesUtf8AndReplacesWhatIsBroken) {
    // A valid two-byte é, a byte that UTF-8 never uses, and a three-byte sequence cut short after
    // two. The cut sequence gives one replacement, not two.
    const auto elements = Parse("\xC3\xA9\xFF\xE2\x82");
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].code, U'\u00E9');
    EXPECT_EQ(elements[1].code, U'\uFFFD');
    EXPECT_EQ(elements[2].code, U'\uFFFD');
}

TEST(RichText, PlainTextShowsTagsAsTyped) {
    std::vector<TextElement> elements;
    ParsePlainText("<b>x</b>", elements);
    EXPECT_EQ(Shown(elements), "<b>x</b>");
    // Element 3 is the x, after the three characters of the tag.
    EXPECT_FALSE(elements[3].bold);
}
