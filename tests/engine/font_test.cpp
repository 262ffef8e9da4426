/*
 * Tests the glyph atlas of a font loaded from the assets: that it grows without moving glyphs,
 * that a glyph too large for it comes back empty, and that a failed load names its path.
 */
#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "ui_fixture.h"

TEST(Font, TheAtlasGrowsInPlaceAndKeepsWhatItHolds) {
    auto font = Font::Load(AssetPath("fonts/Dosis-ExtraBold.otf"));
    const Image& atlas = font->Atlas();
    const Font::Glyph first = font->Rasterize(U'A', 58, 0, false);
    ASSERT_GT(first.width, 0);
    // The alpha of the texel in the middle of the glyph, kept to show later that the pixels
    // survived the growth.
    const std::uint8_t coverage =
        atlas.pixels[(std::size_t(first.y + first.height / 2) * atlas.width + first.x + first.width / 2) * 4 + 3];
    // Copied because atlas is a reference and shows the new values once it grows.
    const int width = atlas.width;
    const std::uint32_t version = atlas.version;
    // Enough large glyphs to fill the first atlas several times over.
    for (char32_t code = U'A'; code <= U'Z'; ++code) {
        // 26 letters in 10 sizes make 260 glyphs.
        for (int size = 100; size < 140; size += 4) font->Rasterize(code, size, 4, true);
    }
    EXPECT_GT(atlas.width, width);
    EXPECT_GT(atlas.version, version);
    EXPECT_EQ(font->AtlasGeneration(), 0u);
    const Font::Glyph again = font->Rasterize(U'A', 58, 0, false);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    // The offset is worked out again with the current width: the glyph keeps its x and y, but
    // wider rows move its bytes.
    EXPECT_EQ(atlas.pixels[(std::size_t(first.y + first.height / 2) * atlas.width + first.x + first.width / 2) * 4 + 3],
              coverage);
    // An outline is wider than its face.
    EXPECT_GT(font->Rasterize(U'A', 58, 3, false).width, first.width + 4);
}

TEST(Font, AGlyphLargerThanAnyAtlasIsDrawnAsNothing) {
    auto font = Font::Load(AssetPath("fonts/Dosis-ExtraBold.otf"));
    const Font::Glyph huge = font->Rasterize(U'W', 4000, 0, false);
    EXPECT_EQ(huge.width, 0);
    // The oversized request must not spoil the font for later glyphs.
    EXPECT_GT(font->Rasterize(U'W', 40, 0, false).width, 0);
}

TEST(Font, AMissingFileNamesItself) {
    try {
        Font::Load("/nowhere/font.otf");
        // Reached only if Load returns instead of throwing.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nowhere/font.otf"), std::string::npos);
    }
}
