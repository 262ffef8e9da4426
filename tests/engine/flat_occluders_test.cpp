/*
 * Tests which flat quads count as covering the world behind them, and which boxes are then hidden.
 * Each test fills a draw list with quads, lets FlatOccluders::Find collect rectangles from it, and
 * checks those or asks Hides about a box. Positions are pixels with y up, and each rectangle is
 * expected to be smaller than the visible part of its quad by Margin on every side.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/flat_occluders.h"

namespace {

constexpr glm::vec2 Target{540, 1170};

/// An upright quad from `a` to `b` in pixels, with its picture's whole area and one colour.
void Quad(DrawList& list, const Image* image, glm::vec2 a, glm::vec2 b, std::uint8_t alpha = 255,
          const PixelRect& clip = {}) {
    // The vertex alpha dims the whole quad, whatever its picture holds.
    const glm::u8vec4 color(255, 255, 255, alpha);
    // v is 1 at the bottom and 0 at the top, so the picture's first row ends up at the top of the
    // quad.
    const FlatVertex corners[4] = {{{a.x, a.y}, {0, 1}, color},
                                   {{b.x, a.y}, {1, 1}, color},
                                   {{b.x, b.y}, {1, 0}, color},
                                   {{a.x, b.y}, {0, 0}, color}};
    list.AddQuad(image, clip, corners);
}

Image Filled(std::uint8_t alpha) {
    Image image;
    image.Resize(8, 8);
    // Touches only the alpha bytes, each fourth one starting at 3.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = alpha;
    return image;
}

}  // namespace

TEST(FlatOccluders, OnlyQuadsOpaqueAllOverAndLargeEnoughHideTheWorld) {
    const Image opaque = Filled(255);
    Image cornered = Filled(255);
    cornered.pixels[3] = 0;  // a rounded corner's clear texel
    struct Case {
        const char* what;
        const Image* image;
        std::uint8_t alpha;
        glm::vec2 size;
        bool hides;
    };
    // Each case that must not hide fails for one reason: the backdrop is large but translucent,
    // the cornered picture has a single clear texel, and the last quad is opaque but only 40
    // pixels wide.
    for (const Case c : {Case{"a plain panel", nullptr, 255, {300, 200}, true},
                         Case{"an opaque picture", &opaque, 255, {300, 200}, true},
                         Case{"a dimmed backdrop", nullptr, 160, {540, 1170}, false},
                         Case{"a picture with a clear corner", &cornered, 255, {300, 200}, false},
                         Case{"a glyph-sized quad", nullptr, 255, {40, 40}, false}}) {
        DrawList list;
        Quad(list, c.image, {100, 100}, glm::vec2(100) + c.size, c.alpha);
        FlatOccluders occluders;
        occluders.Find(list, Target);
        ASSERT_EQ(occluders.Rects().size(), c.hides ? 1u : 0u) << c.what;
        if (!c.hides) continue;
        const PixelRect& rect = occluders.Rects().front();
        // The quad starts at 100, so the rectangle starts Margin further in and loses Margin at
        // both ends of its width.
        EXPECT_EQ(rect.x, 100 + FlatOccluders::Margin) << c.what << ": kept inside the quad";
        EXPECT_EQ(rect.width, c.size.x - 2 * FlatOccluders::Margin) << c.what;
    }
}

TEST(FlatOccluders, AClippedQuadHidesOnlyWhatItsClipShowsAndABoxMustLieWhollyUnderOne) {
    DrawList list;
    // The quad covers the whole target, but its clip shows only y from 200 to 800.
    Quad(list, nullptr, {0, 0}, {540, 1170}, 255, PixelRect{0, 200, 540, 600});
    FlatOccluders occluders;
    occluders.Find(list, Target);
    ASSERT_EQ(occluders.Rects().size(), 1u);
    EXPECT_EQ(occluders.Rects().front().y, 200 + FlatOccluders::Margin);
    EXPECT_EQ(occluders.Rects().front().height, 600 - 2 * FlatOccluders::Margin);
    EXPECT_TRUE(occluders.Hides(PixelRect{10, 300, 100, 100}));
    // This box spans y from 150 to 250: a partial overlap is not enough to hide it.
    EXPECT_FALSE(occluders.Hides(PixelRect{10, 150, 100, 100})) << "reaches below the clip";

    // A box of the world straight in front of an orthographic camera: under the panel, or out beside it.
    const glm::mat4 viewProjection = glm::orthoLH_NO(0.0f, 540.0f, 0.0f, 1170.0f, -10.0f, 10.0f);
    // The projection maps one unit to one pixel, so the box covers y from 400 to 500, inside the
    // panel. The next one reaches from 790 to 900, past the clip's top at 800.
    EXPECT_TRUE(occluders.Hides(Bounds{{100, 400, 0}, {200, 500, 1}}, viewProjection));
    EXPECT_FALSE(occluders.Hides(Bounds{{100, 790, 0}, {200, 900, 1}}, viewProjection));
}
