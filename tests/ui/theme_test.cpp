/*
 * Builds widgets through the theme, lets the engine lay them out, then checks what a player would
 * see and touch. Each test fills a node under the fixture's screens, steps the engine and only
 * then reads rectangles, font sizes or scales, because these depend on the layout that the step
 * brings up to date. Input goes through the engine's Ui object as presses and releases at canvas
 * points, and the fixture's waits let animations run for a known time. The sheet test repeats its
 * checks on three screen shapes.
 */
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_renderer.h"
#include "platform/png/png_file.h"
#include "screen_fixture.h"
#include "ui/framework/buttons/positions_view.h"
#include "ui/framework/toasts/no_energy_toast_view.h"

namespace {
/// A room's sheet as later screens build it: cards with a bar, stats, and buttons in every state.
DialogParts BuildSampleSheet(Node& root, const Theme& theme) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    DialogParts sheet = theme.Sheet(root, "Level1Title");
    theme.Paragraph(sheet.body.GetNode(), "ConsentText");
    // The two cards differ on purpose: the first has short texts and an Active button, the second
    // a label as long as "999zz/999zz" and an Ads button, so one sheet puts both extremes through
    // the same checks.
    for (int i = 1; i <= 2; ++i) {
        Column& card = theme.Card(sheet.body.GetNode(), fmt::format("Conveyor{}", i));
        theme.Label(card.GetNode(), "title", fmt::format("Conveyor {}", i), TextSize::Title, theme.Dark());
        auto bar = theme.ProgressBar(card.GetNode(), "progress", {0, 56});
        bar.slider.SetValue(i == 1 ? 0.72f : 0.6f, false);
        bar.label.SetText(i == 1 ? "Lvl 18/25" : "999zz/999zz");
        Row& stats = theme.MakeRow(card.GetNode(), "stats", 40);
        theme.Label(stats.GetNode(), "income", "<sprite=0> 999zz <color=#2F9A35><size=75%>+999zz</size></color>",
                    TextSize::Body, theme.Dark());
        theme.Label(stats.GetNode(), "speed", "<sprite=3> 118.5%", TextSize::Body, theme.Dark());
        Row& buttons = theme.MakeRow(card.GetNode(), "buttons", 24);
        buttons.fitWidth = false;
        buttons.size = {0, 150};
        // Stretched across the row, the buttons take its height of 150, which clears the 132 that
        // the sheet test asks of each button.
        buttons.crossAlign = Align::Stretch;
        theme.TextButton(buttons.GetNode(), "hardButton", "X5Upgrade", ButtonState::Gold);
        theme.TextButton(buttons.GetNode(), "softButton", "Upgrade", i == 1 ? ButtonState::Active : ButtonState::Ads);
        theme.TextButton(buttons.GetNode(), "lockedButton", "Locked", ButtonState::Inactive);
        BadgeParts badge = theme.Badge(card.GetNode(), "badge");
        badge.text.SetText(i == 1 ? "New" : "!");
        badge.badge.GetNode().SetActive(true);
    }
    return sheet;
}
}  // namespace

TEST(Theme, ASheetFitsEveryTextAndKeepsEveryButtonTouchable) {
    // From tall to squat: 1170/540 is about 2.17, 960/540 about 1.78 and 1024/768 about 1.33. Text
    // that fits one shape can overflow or shrink on another.
    for (glm::ivec2 screen : {glm::ivec2{540, 1170}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        ScreenFixture ui(screen);
        Node& root = ui.screens.AddChild("ConveyorPopup");
        DialogParts sheet = BuildSampleSheet(root, ui.theme);
        ui.engine.Step();
        std::vector<TextWidget*> texts;
        root.GetAllInChildren(texts);
        for (const TextWidget* text : texts) {
            EXPECT_TRUE(text->GetLayout().fits) << text->GetNode().Path() << " '" << text->Text() << "'";
            EXPECT_GE(text->GetLayout().fontSize, 32) << text->GetNode().Path();
        }
        std::vector<Button*> buttons;
        root.GetAllInChildren(buttons);
        for (const Button* button : buttons) {
            EXPECT_GE(button->GetRect().Size().x, 132) << button->GetNode().Path();
            EXPECT_GE(button->GetRect().Size().y, 132) << button->GetNode().Path();
        }
        // The sheet rests on the bottom of the screen and the backdrop keeps touches from the world.
        EXPECT_NEAR(sheet.root.GetNode().Find("panel")->Get<Widget>()->GetRect().min.y, 24, 0.5);
        EXPECT_EQ(ui.engine.Ui().HitTest({4, 4}), &sheet.root);

        // Pictures are optional. Without the variable, or on a machine where no context or
        // renderer can be made, the block is skipped and the test still passes; a picture that was
        // drawn but cannot be saved does fail it.
        if (const char* folder = std::getenv("RIVETWING_SHOTS")) {
            std::string error;
            auto context = HeadlessGlContext::Create(error);
            auto renderer = context ? GlRenderer::Create({}, error) : nullptr;
            if (renderer) {
                DrawList list;
                ui.engine.Ui().Draw(list);
                Image picture;
                renderer->DrawToImage(list, screen, picture);
                EXPECT_TRUE(SavePng(picture, fmt::format("{}/sheet_{}x{}.png", folder, screen.x, screen.y), error));
            }
        }
    }
}

TEST(Theme, AButtonSquashesWhilePressedAndSpringsBack) {
    ScreenFixture ui;
    Node& root = ui.screens.AddChild("Popup");
    ui.theme.ScreenRoot(root, UIOrderLayer::Popups);
    auto& button = ui.theme.TextButton(root, "okButton", "Claim", ButtonState::Active, {400, 150});
    ui.engine.Step();
    // No release follows yet, so the button stays held through the wait and the scale is read in
    // the squashed state.
    ui.engine.Ui().Press(0, button.GetButton().ScreenRect().Center());
    ui.Wait(0.2);
    EXPECT_LT(button.GetNode().LocalScale().x, 0.95f);
    ui.engine.Ui().Release(0, button.GetButton().ScreenRect().Center());
    ui.Wait(0.2);
    // The spring has to end on exactly 1 within 0.2 seconds, not merely near it, or a button would
    // stay slightly off size after each tap.
    EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 1);
}

TEST(Theme, TheNoEnergyToastGrowsRisesAndGoesBackToItsPool) {
    ScreenFixture ui;
    Node& root = ui.screens.AddChild("Overlay");
    ui.theme.ScreenRoot(root, UIOrderLayer::Toasts);
    NoEnergyToastsFactory toasts(root, ui.theme);
    ui.engine.Step();
    NoEnergyToastView& toast = toasts.Create({.position = {500, 800}});
    // Gives the new toast its place before the starting height is read; the rise is measured
    // against that height.
    ui.engine.Step();
    auto& rect = *toast.GetNode().Get<Widget>();
    // The toast was asked for at x 500 and its position reads 410, so it stands 90 to the left of
    // the requested point.
    EXPECT_NEAR(rect.CanvasPosition().x, 410, 1);
    const float startY = rect.CanvasPosition().y;
    ui.Wait(1);
    EXPECT_FLOAT_EQ(toast.GetNode().LocalScale().x, 1.75f);
    EXPECT_GT(rect.CanvasPosition().y, startY + 40);
    ui.Wait(1.05);
    // 2.05 seconds have passed since the start was read. The same reference is still used here, so
    // the factory must keep a finished toast alive for reuse instead of destroying it.
    EXPECT_FALSE(toast.IsSpawned());
}

TEST(Theme, ContentMovesIntoItsSlot) {
    ScreenFixture ui;
    Node& root = ui.screens.AddChild("Popup");
    ui.theme.ScreenRoot(root, UIOrderLayer::Popups);
    const auto slot = [&](const char* name, glm::vec2 at) -> Widget& {
        auto& widget = root.AddChild(name).Add<Widget>();
        // Anchored to the parent's lower left corner with the pivot in the middle, so `at` is the
        // slot's centre in the parent and the x values 200 and 900 can be compared directly below.
        widget.Anchor({0, 0}, {0.5f, 0.5f}, at);
        return widget;
    };
    Widget& left = slot("left", {200, 600});
    Widget& right = slot("right", {900, 600});
    auto& boss = left.GetNode().AddChild("boss").Add<ImageWidget>();
    PositionsView& positions = root.Add<PositionsView>(
        std::vector<PositionsView::Slot>{{ViewPositionId::Position1, left}, {ViewPositionId::Position2, right}}, boss);
    ui.engine.Step();
    // With true the content glides: one step later it is still left of 300, and 0.35 seconds on it
    // has reached 900. With false, further down, a single step is enough to put it at 200.
    positions.PlaceContentAt(ViewPositionId::Position2, true);
    ui.engine.Step();
    EXPECT_LT(boss.CanvasPosition().x, 300);  // it starts from where it stood
    ui.Wait(0.35);
    EXPECT_NEAR(boss.CanvasPosition().x, 900, 0.5);
    positions.PlaceContentAt(ViewPositionId::Position1, false);
    ui.engine.Step();
    EXPECT_NEAR(boss.CanvasPosition().x, 200, 0.5);
    // No slot was given for Position6, and a position outside the list is refused with an
    // exception.
    EXPECT_THROW(positions.PlaceContentAt(ViewPositionId::Position6, false), std::invalid_argument);
}
