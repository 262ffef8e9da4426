/*
 * The interface is drawn here without a graphics device: Step lays it out, Draw fills a DrawList,
 * and RasterizeFlat paints that list into an image in memory. Checks then either measure what
 * share of a rectangle has a given colour or look at the vertices themselves. Rectangles for the
 * colour checks come from ScreenRect, so they are read after a Step.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "allocation_counter.h"
#include "sample_popup.h"

TEST(UiRender, TheConveyorsPopupDrawsOutlinedTextOnItsColours) {
    // A tall phone, a tablet and a wide window, since the popup's layout and scale differ between
    // them.
    for (glm::ivec2 screen : {glm::ivec2{540, 1170}, glm::ivec2{768, 1024}, glm::ivec2{1280, 720}}) {
        SCOPED_TRACE(screen.x);
        UiFixture ui(screen);
        Theme theme;
        Widget& popup = BuildConveyorsPopup(ui.Root(), theme);
        ui.engine.Step();
        DrawList list;
        ui.engine.Ui().Draw(list);
        RasterImage image(screen.x, screen.y, Hex(0x8FC96B));
        RasterizeFlat(list, image);
        // With this variable set, the pictures are also saved in the folder it names, for looking
        // at by eye.
        if (const char* folder = std::getenv("RIVETWING_SHOTS")) {
            EXPECT_TRUE(WritePng(fmt::format("{}/conveyors_popup_{}x{}.png", folder, screen.x, screen.y), image));
        }

        // A wide window shows the popup in the middle, with the world at the sides.
        const Rect area = ui.engine.Ui().CanvasArea();
        // At 1280 by 720 a unit is 0.36 pixels and the canvas 1500 units or 540 pixels wide, so
        // the popup covers x from 370 to 910.
        EXPECT_EQ(popup.ScreenRect().min, area.min);
        EXPECT_EQ(popup.ScreenRect().max, area.max);
        const auto& title = *popup.GetNode().Find("sheet/header/title")->Get<TextWidget>();
        EXPECT_EQ(title.GetLayout().fontSize, 84);
        const Rect titleRect = title.ScreenRect();
        // Both the white letters and their navy outline must take more than a tenth of the title's
        // rectangle.
        EXPECT_GT(Share(image, titleRect, White), 0.1f);
        EXPECT_GT(Share(image, titleRect, Navy), 0.1f);
        // Navy text on the white card, with no outline.
        const auto& cardTitle = *popup.GetNode().Find("sheet/list/cards/Conveyor1/titleRow/title")->Get<TextWidget>();
        EXPECT_GT(Share(image, cardTitle.ScreenRect(), Navy), 0.1f);
        // The cards that do not fit are cut off at the bottom of the list, not drawn over the body's edge.
        const auto& cards = *popup.GetNode().Find("sheet/list")->Get<ScrollView>();
        EXPECT_TRUE(cards.HasMoreAfter());
        // A strip 7 pixels high that begins one pixel under the list. A card drawn past the list's
        // end would show up here.
        const Rect below{{cards.ScreenRect().min.x + 40, cards.ScreenRect().min.y - 8},
                         {cards.ScreenRect().max.x - 40, cards.ScreenRect().min.y - 1}};
        EXPECT_GT(Share(image, below, Hex(0xD7EEF8)), 0.9f);
        // Every text fits where it was put.
        std::vector<TextWidget*> texts;
        popup.GetNode().GetAllInChildren(texts);
        for (const TextWidget* text : texts) EXPECT_TRUE(text->GetLayout().fits) << text->GetNode().Path();
    }
}

TEST(UiRender, AStepAndAFrameOfAnUnchangedScreenAllocateNothing) {
    UiFixture ui({540, 1170});
    Theme theme;
    const std::size_t empty = AllocationCount();
    BuildConveyorsPopup(ui.Root(), theme);
    ASSERT_GT(AllocationCount(), empty);  // the counter counts
    DrawList list;
    // The first frames may allocate while buffers grow to their final size. Counting starts after
    // them, and the list is reused, since a new one would have to allocate again.
    for (int frame = 0; frame < 3; ++frame) {
        ui.engine.Step();
        list.Clear();
        ui.engine.Ui().Draw(list);
    }
    const std::size_t before = AllocationCount();
    for (int frame = 0; frame < 10; ++frame) {
        ui.engine.Step();
        list.Clear();
        ui.engine.Ui().Draw(list);
    }
    EXPECT_EQ(AllocationCount(), before);
    // Shows that the frames really drew the popup; an empty screen would allocate nothing either.
    EXPECT_GT(list.flatIndices.size(), 1000u);
}

TEST(UiRender, ImagesFillPartOfTheirRectangleAndSlicesKeepTheirCorners) {
    UiFixture ui({1125, 2000});
    auto& image = ui.Add<ImageWidget>(ui.Root(), "image", {400, 400});
    image.color = Navy;
    // At this screen size a unit is a pixel, so the rectangle is 400 pixels wide and its quarters
    // are 200 by 200.
    const Rect rect = [&] {
        ui.engine.Step();
        return image.ScreenRect();
    }();
    const auto draw = [&] {
        ui.engine.Step();
        DrawList list;
        ui.engine.Ui().Draw(list);
        RasterImage raster(1125, 2000, White);
        RasterizeFlat(list, raster);
        return raster;
    };
    const glm::vec2 c = rect.Center();
    const auto quarter = [&](float x0, float y0) {  // a quarter of the image, by its corner nearest the middle
        return Rect{glm::min(c, c + glm::vec2{x0, y0}), glm::max(c, c + glm::vec2{x0, y0})};
    };
    // A horizontal fill starts at the left, a vertical one at the bottom, and a radial one at the
    // top, going clockwise. A vertical 0.25 paints the lowest 100 of 400 rows, half of both lower
    // quarters. A radial 0.625 is 225 degrees: two whole quarters on the right and 45 of the 90
    // degrees at the bottom left.
    const struct {
        ImageWidget::Mode mode;
        float amount;
        float topLeft, topRight, bottomLeft, bottomRight;  // the share of each quarter painted
    } cases[] = {
        {ImageWidget::Mode::FilledHorizontal, 0.5f, 1, 0, 1, 0},
        {ImageWidget::Mode::FilledVertical, 0.25f, 0, 0, 0.5f, 0.5f},
        {ImageWidget::Mode::FilledRadial, 0.25f, 0, 1, 0, 0},
        {ImageWidget::Mode::FilledRadial, 0.625f, 0, 1, 0.5f, 1},
        {ImageWidget::Mode::FilledRadial, 0, 0, 0, 0, 0},
    };
    for (const auto& test : cases) {
        image.mode = test.mode;
        image.fillAmount = test.amount;
        const RasterImage raster = draw();
        SCOPED_TRACE(test.amount);
        EXPECT_NEAR(Share(raster, quarter(-200, 200), Navy), test.topLeft, 0.02f);
        EXPECT_NEAR(Share(raster, quarter(200, 200), Navy), test.topRight, 0.02f);
        EXPECT_NEAR(Share(raster, quarter(-200, -200), Navy), test.bottomLeft, 0.02f);
        EXPECT_NEAR(Share(raster, quarter(200, -200), Navy), test.bottomRight, 0.02f);
    }

    // A sliced box keeps its rounded corners' size however far it stretches.
    BoxPicture box(Hex(0x3D7DD8), Hex(0x2C68BE), 5, 0);
    // The image holds a pointer, so the box must live until the last draw, and the later change of
    // its sprite's size reaches the image.
    image.sprite = &box.sprite;
    image.color = White;
    image.mode = ImageWidget::Mode::Sliced;
    image.size = {1000, 300};
    ui.engine.Step();
    DrawList list;
    ui.engine.Ui().Draw(list);
    // Nine pieces with four vertices each: corners, edges and middle.
    ASSERT_EQ(list.flatVertices.size(), 9u * 4);
    // Vertices 0 and 2 are opposite corners of the first piece, which is a corner of the box. It
    // must measure exactly the border, though the box is 1000 by 300.
    const glm::vec2 corner = list.flatVertices[2].position - list.flatVertices[0].position;
    EXPECT_NEAR(corner.x, box.sprite.border.x, 0.01f);
    EXPECT_NEAR(corner.y, box.sprite.border.y, 0.01f);

    // A picture that keeps its proportions is as tall as the wide rectangle and centred in it.
    image.mode = ImageWidget::Mode::Simple;
    image.preserveAspect = true;
    box.sprite.size = {100, 100};
    ui.engine.Step();
    // A fresh list, so that the vertices counted next belong to this picture alone.
    list = DrawList();
    ui.engine.Ui().Draw(list);
    ASSERT_EQ(list.flatVertices.size(), 4u);
    const Rect wide = image.ScreenRect();
    const glm::vec2 drawn = list.flatVertices[2].position - list.flatVertices[0].position;
    // A square picture in a rectangle 1000 by 300 becomes 300 by 300, with 350 free on either
    // side.
    EXPECT_NEAR(drawn.x, wide.Size().y, 0.01f);
    EXPECT_NEAR(drawn.y, wide.Size().y, 0.01f);
    EXPECT_NEAR(list.flatVertices[0].position.x + drawn.x / 2, wide.Center().x, 0.01f);
}
