/*
 * Widgets are built on a canvas, laid out by one Step, and their rectangles compared with sums
 * worked out by hand. GetRect answers in canvas units and ScreenRect in pixels, after the canvas
 * scale, the side bars and the scales of the nodes. Changes to a widget reach its rectangle with
 * the next Step, so the cases set everything up first and read afterwards. Where the screen is
 * 1125 by 2000 the scale is 1 and both kinds of rectangle can be compared directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/image_widget.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_widget.h"
#include "ui_fixture.h"

namespace {
// Allows a hundredth of a unit or pixel on each side, for rounding in the scale.
void ExpectRect(const Rect& rect, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(rect.min.x, min.x, 0.01f);
    EXPECT_NEAR(rect.min.y, min.y, 0.01f);
    EXPECT_NEAR(rect.max.x, max.x, 0.01f);
    EXPECT_NEAR(rect.max.y, max.y, 0.01f);
}
}  // namespace

// The expected numbers follow one rule: the scale is the smaller of width / 1125 and height /
// 2000, and the canvas is at most 1500 units wide. For 1920 by 1080 that is 1080 / 2000 = 0.54;
// 1500 units then take 810 pixels, and the remaining 1110 are split into bars of 555.
TEST(UiLayout, ScreensOfEveryShapeSeeReferenceUnits) {
    const struct {
        glm::ivec2 screen;
        float scale;
        glm::vec2 canvas;
        float left;  // pixels of pillarbox on each side
    } cases[] = {
        {{540, 1170}, 0.48f, {1125, 2437.5f}, 0},
        {{540, 960}, 0.48f, {1125, 2000}, 0},
        {{768, 1024}, 0.512f, {1500, 2000}, 0},
        {{1920, 1080}, 0.54f, {1500, 2000}, (1920 - 810) / 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.x);
        UiFixture ui(c.screen);
        // A 132-unit button in the top-right corner, 20 units in from both edges.
        auto& corner = ui.Add<Widget>(ui.Root(), "corner", {132, 132});
        corner.Anchor({1, 1}, {1, 1}, {-20, -20});
        // A bar along the bottom, 10 units from the sides.
        auto& bar = ui.Add<Widget>(ui.Root(), "bar", {0, 200});
        bar.anchorMin = {0, 0};
        bar.anchorMax = {1, 0};
        bar.pivot = {0.5f, 0};
        // Between anchors that are apart, the size is added to the distance between them: on a
        // canvas 1125 wide the bar is 1125 - 20 = 1105, from 10 to 1115.
        bar.size = {-20, 200};
        ui.engine.Step();

        EXPECT_NEAR(ui.engine.Ui().Scale(), c.scale, 1e-4f);
        EXPECT_NEAR(ui.engine.Ui().CanvasSize().x, c.canvas.x, 0.01f);
        EXPECT_NEAR(ui.engine.Ui().CanvasSize().y, c.canvas.y, 0.01f);
        // 20 units of margin and 132 of button put the lower left corner 152 from the canvas
        // corner.
        ExpectRect(corner.GetRect(), c.canvas - glm::vec2{152}, c.canvas - glm::vec2{20});
        const Rect pixels = corner.ScreenRect();
        // The button keeps to the canvas, not the window: with bars of 555 its right edge is at
        // 1920 - 555 - 10.8 = 1354.2 pixels.
        EXPECT_NEAR(pixels.max.x, static_cast<float>(c.screen.x) - c.left - 20 * c.scale, 0.01f);
        EXPECT_NEAR(pixels.max.y, static_cast<float>(c.screen.y) - 20 * c.scale, 0.01f);
        EXPECT_NEAR(pixels.Size().x, 132 * c.scale, 0.01f);
        ExpectRect(bar.GetRect(), {10, 0}, {c.canvas.x - 10, 200});
        EXPECT_NEAR(bar.ScreenRect().min.x, c.left + 10 * c.scale, 0.01f);
    }
}

TEST(UiLayout, ColumnsAndRowsAreSizedByTheirContent) {
    UiFixture ui;
    auto& column = ui.Add<Column>(ui.Root(), "column");
    column.Fit(true, true);
    column.spacing = 10;
    // The second number is the space at the bottom and the last the space at the top, as the sums
    // below show.
    column.padding = {20, 30, 20, 40};
    column.crossAlign = Align::Start;
    auto& a = ui.Add<Widget>(column.GetNode(), "a", {100, 50});
    auto& row = ui.Add<Row>(column.GetNode(), "row");
    row.Fit(true, true);
    row.spacing = 5;
    ui.Add<Widget>(row.GetNode(), "b", {200, 60});
    ui.Add<Widget>(row.GetNode(), "c", {50, 80});
    auto& background = ui.Add<Widget>(column.GetNode(), "background");
    // Keeps the background out of the column's sum and order, though it is a child like the
    // others. It can then fill the column without the column growing to hold it.
    background.ignoreLayout = true;
    background.Fill();
    ui.engine.Step();

    // Along the row the widths add up, 200 + 5 + 50; across it the highest child counts, 80.
    EXPECT_EQ(row.GetRect().Size(), (glm::vec2{255, 80}));
    EXPECT_EQ(column.GetRect().Size(), (glm::vec2{20 + 255 + 20, 40 + 50 + 10 + 80 + 30}));
    // Top to bottom, from the top padding, at the left.
    const Rect& outer = column.GetRect();
    ExpectRect(a.GetRect(), {outer.min.x + 20, outer.max.y - 90}, {outer.min.x + 120, outer.max.y - 40});
    // 40 of padding, 50 of the first child and 10 of spacing lie above the row.
    EXPECT_NEAR(row.GetRect().max.y, outer.max.y - 100, 0.01f);
    // A widget outside the layout still follows its anchors.
    ExpectRect(background.GetRect(), outer.min, outer.max);
}

TEST(UiLayout, FlexibleChildrenShareWhatIsLeftAndStretchAcross) {
    UiFixture ui;
    auto& row = ui.Add<Row>(ui.Root(), "row", {1000, 200});
    row.crossAlign = Align::Stretch;
    row.spacing = 20;
    auto& fixed = ui.Add<Widget>(row.GetNode(), "fixed", {300, 50});
    auto& one = ui.Add<Widget>(row.GetNode(), "one", {100, 50});
    // A flexible child keeps its own 100 and gets a share of the rest on top, so sizes do not
    // simply follow the 1 : 3 weights.
    one.flexible = 1;
    auto& three = ui.Add<Widget>(row.GetNode(), "three", {100, 50});
    three.flexible = 3;
    ui.engine.Step();

    // 1000 - 300 - 200 - 40 = 460 left over, shared 1 : 3.
    EXPECT_NEAR(fixed.GetRect().Size().x, 300, 0.01f);
    EXPECT_NEAR(one.GetRect().Size().x, 100 + 115, 0.01f);
    EXPECT_NEAR(three.GetRect().Size().x, 100 + 345, 0.01f);
    EXPECT_NEAR(three.GetRect().max.x, row.GetRect().max.x, 0.01f);
    // Stretching across replaces the child's own height of 50 with the row's 200.
    EXPECT_NEAR(one.GetRect().Size().y, 200, 0.01f);
}

// The row is 400 wide; the icon takes 100 and the spacing 20, so the title has 280. At size 64 the
// text needs more than that.
TEST(UiLayout, AFlexibleTextGivesUpWhatItsRowLacksAndShrinksToFit) {
    UiFixture ui;
    auto& row = ui.Add<Row>(ui.Root(), "row", {400, 100});
    row.spacing = 20;
    ui.Add<Widget>(row.GetNode(), "icon", {100, 100});
    auto& title = ui.Add<TextWidget>(row.GetNode(), "title");
    title.EditStyle().font = &TestFont();
    title.EditStyle().size = 64;
    title.EditStyle().minSize = 20;
    title.EditStyle().shrinkToFit = true;
    title.SetText("Conveyor 1 upgraded");
    title.Fit(true, true);
    // Works in both directions: here the flexible child gives up width instead of gaining it. The
    // text then finds a font size between 20 and 64 that fits.
    title.flexible = 1;
    ui.engine.Step();

    EXPECT_NEAR(title.GetRect().Size().x, 280, 0.01f);
    EXPECT_NEAR(title.GetRect().max.x, row.GetRect().max.x, 0.01f);
    EXPECT_TRUE(title.GetLayout().fits);
    EXPECT_LT(title.GetLayout().fontSize, 64);
}

TEST(UiLayout, TextsGiveTheirSizeAndWrapAtTheWidthOfTheirColumn) {
    UiFixture ui;
    auto& column = ui.Add<Column>(ui.Root(), "column", {400, 0});
    column.fitHeight = true;
    column.crossAlign = Align::Stretch;
    auto& title = ui.Add<TextWidget>(column.GetNode(), "title");
    title.EditStyle().font = &TestFont();
    title.EditStyle().size = 60;
    title.SetText("Conveyors");
    title.Fit(true, true);
    auto& paragraph = ui.Add<TextWidget>(column.GetNode(), "paragraph");
    paragraph.EditStyle().font = &TestFont();
    paragraph.EditStyle().wrap = true;
    paragraph.SetText("Reach level 4 to unlock the third conveyor of the shop");
    paragraph.Fit(true, true);
    ui.engine.Step();

    // 48 is the font size a text has when none is set, as for the paragraph here.
    const float line = 48 * TestFont().LineHeight();
    EXPECT_NEAR(title.GetRect().Size().y, 60 * TestFont().LineHeight(), 0.01f);
    // More than two and a half lines high, so the text was broken into at least three.
    EXPECT_GT(paragraph.GetRect().Size().y, 2.5f * line);
    EXPECT_NEAR(column.GetRect().Size().y, title.GetRect().Size().y + paragraph.GetRect().Size().y, 0.01f);
    EXPECT_LE(paragraph.GetLayout().size.x, 400.01f);
    EXPECT_TRUE(paragraph.GetLayout().fits);
}

// Widths have to be settled from the outside in before heights are summed from the inside out. If
// the card were measured at its own 100 units, the paragraph would wrap at 60 and come out far too
// high.
TEST(UiLayout, ACardStretchedAcrossAColumnIsAsHighAsItsTextAtTheColumnsWidth) {
    UiFixture ui;
    auto& list = ui.Add<Column>(ui.Root(), "list", {600, 0});
    list.fitHeight = true;
    list.crossAlign = Align::Stretch;
    auto& card = ui.Add<Column>(list.GetNode(), "card");  // 100 wide of its own, stretched to 600
    card.fitHeight = true;
    card.crossAlign = Align::Stretch;
    card.padding = glm::vec4{20};
    auto& paragraph = ui.Add<TextWidget>(card.GetNode(), "paragraph");
    paragraph.EditStyle().font = &TestFont();
    paragraph.EditStyle().wrap = true;
    paragraph.SetText("Reach level 4 to unlock the third conveyor of the shop");
    paragraph.Fit(true, true);
    ui.engine.Step();

    EXPECT_NEAR(card.GetRect().Size().x, 600, 0.01f);
    // The stretched card is 600 wide, less 20 of padding on both sides.
    EXPECT_NEAR(paragraph.GetRect().Size().x, 560, 0.01f);
    EXPECT_NEAR(paragraph.GetRect().Size().y, paragraph.GetLayout().size.y, 0.01f);
    EXPECT_NEAR(card.GetRect().Size().y, paragraph.GetRect().Size().y + 40, 0.01f);
    EXPECT_NEAR(list.GetRect().Size().y, card.GetRect().Size().y, 0.01f);
}

TEST(UiLayout, ASquashShrinksTheDrawnAndTouchedRectangleAroundThePivot) {
    UiFixture ui({1125, 2000});
    auto& button = ui.Add<Widget>(ui.Root(), "button", {200, 100});
    auto& label = ui.Add<Widget>(button.GetNode(), "label", {100, 50});
    // The scale leaves GetRect alone and applies to ScreenRect, for the children too. Around the
    // middle at 562.5, the 200 wide button shrinks to 100, from 512.5 to 612.5.
    button.GetNode().SetLocalScale(0.5f);
    ui.engine.Step();

    ExpectRect(button.GetRect(), {462.5f, 950}, {662.5f, 1050});
    ExpectRect(button.ScreenRect(), {512.5f, 975}, {612.5f, 1025});
    ExpectRect(label.ScreenRect(), {537.5f, 987.5f}, {587.5f, 1012.5f});
}

TEST(UiLayout, AWidgetMovedToAPointOfTheCanvasLandsThereUnderAnyParent) {
    UiFixture ui({540, 1170});
    auto& counter = ui.Add<Widget>(ui.Root(), "counter", {300, 100});
    counter.Anchor({1, 1}, {1, 1}, {-40, -40});
    auto& icon = ui.Add<Widget>(ui.Root(), "icon", {80, 80});
    ui.engine.Step();
    const glm::vec2 start{200, 300};
    icon.SetCanvasPosition(start);
    // The second call comes before any layout has run, so the move must be worked out from where
    // the widget is going, not added to the rectangle of the last Step.
    icon.SetCanvasPosition(start);  // twice in one step changes nothing
    ui.engine.Step();
    EXPECT_NEAR(glm::distance(icon.CanvasPosition(), start), 0, 0.01f);

    // Under the counter, keeping its place, then flown to the counter's middle.
    icon.GetNode().SetParent(counter.GetNode());
    // The parent has just changed and no Step has run since, so the position has to be converted
    // for the counter's place in the top right corner, not for the old parent.
    icon.SetCanvasPosition(start);
    ui.engine.Step();
    EXPECT_NEAR(glm::distance(icon.CanvasPosition(), start), 0, 0.01f);
    icon.SetCanvasPosition(counter.GetRect().Center());
    ui.engine.Step();
    EXPECT_NEAR(glm::distance(icon.CanvasPosition(), counter.GetRect().Center()), 0, 0.01f);
}

TEST(UiLayout, HiddenAndFadedGroupsDrawNothing) {
    UiFixture ui;
    auto& image = ui.Add<ImageWidget>(ui.Root(), "image");
    auto& group = image.GetNode().Add<VisibilityGroup>();
    DrawList list;
    ui.engine.Step();
    ui.engine.Ui().Draw(list);
    EXPECT_EQ(list.flatBatches.size(), 1u);

    group.alpha = 0;
    ui.engine.Step();
    // Emptied first, so that the batch of the visible image cannot be mistaken for a new one.
    list.Clear();
    ui.engine.Ui().Draw(list);
    EXPECT_TRUE(list.flatBatches.empty());
}
