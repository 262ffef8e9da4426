/*
 * Drives the tutorial overlay through its presenter and checks the widgets that result. The
 * fixture builds the overlay once, counts the finish and skip events, and shows each step by
 * raising the overlay, preparing the step and waiting for the animation. The tests then cover a
 * step ended by a click, a step ended by a trigger, and a fade that is interrupted and restarted.
 */
#include <gtest/gtest.h>

#include "data/proxies/tutorial_data_proxy.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_widget.h"
#include "engine/ui/visibility_group.h"
#include "panel_fixture.h"
#include "screen_pictures.h"
#include "ui/screens/tutorial_overlay/tutorial_overlay_template.h"
#include "ui/screens/tutorial_overlay/tutorial_overlay_view.h"

namespace {

struct OverlayUi : ScreenFixture {
    Node& overlay = engine.Root().AddChild("TutorialOverlay");
    TutorialOverlayPresenter* presenter = nullptr;
    // Steps receive a pointer to this picture's sprite, so it belongs to the fixture and outlives
    // each step shown.
    SvgPicture boss{AssetPath("sprites/boss/normal.svg"), 420};
    int finished = 0;
    int skipped = 0;
    // Declared last, so it is destroyed before the counters that its handlers write to.
    Subscriptions subscriptions;

    OverlayUi() {
        BuildTutorialOverlay(overlay, theme);
        presenter = overlay.Get<TutorialOverlayPresenter>();
        engine.Step();
        subscriptions += presenter->StepFinished.Subscribe([this] { ++finished; });
        subscriptions += presenter->SkipClicked.Subscribe([this] { ++skipped; });
    }
    const TutorialOverlayView::Widgets& W() { return overlay.Get<TutorialOverlayView>()->GetWidgets(); }
    void Step(TutorialStepViewInfo step) {
        presenter->ShowOverlay();
        presenter->PrepareStepToShow(step);
        // Longer than the fade, so the tests read settled values such as an alpha of 1.
        Wait(0.6);
    }
};

}  // namespace

TEST(TutorialOverlay, AClickStepShowsTheBossAndEndsOnceForQuickPresses) {
    OverlayUi ui;
    EXPECT_EQ(ui.W().backgroundCanvasGroup.alpha, 0);  // hidden from the start
    const Sprite& boss = ui.boss.sprite;
    ui.Step({.StepBossPosition = ViewPositionId::Position1,
             .BossSprite = &boss,
             .Text = "Tap the conveyor to make your first engine."});
    ui.presenter->IsSkipActive(true);
    ui.Wait(0.1);
    Shots::Save(ui.engine, "tutorial_overlay");
    ExpectTextsFit(ui.overlay);
    EXPECT_EQ(ui.W().backgroundCanvasGroup.alpha, 1);
    // The step named no sort order, so this is the default; the trigger step in the next test
    // overrides it with 250.
    EXPECT_EQ(ui.W().tutorialCanvas.sortOrder, 200);
    const glm::vec2 bubble = ui.W().nextButton.ScreenRect().Center();
    // Two complete taps with no engine step between them. The first ends the step and the second
    // must find it already ended, or the count would be 2 and the tutorial would skip a step.
    ui.engine.Ui().Press(0, bubble);
    ui.engine.Ui().Release(0, bubble);
    ui.engine.Ui().Press(0, bubble);
    ui.engine.Ui().Release(0, bubble);
    EXPECT_EQ(ui.finished, 1);
    ui.Tap(ui.W().skipButton.ScreenRect().Center());
    EXPECT_EQ(ui.skipped, 1);
}

TEST(TutorialOverlay, ATriggerStepWithoutTextShowsOnlyTheBossInItsSlot) {
    OverlayUi ui;
    const Sprite& boss = ui.boss.sprite;
    ui.Step({.StepBossPosition = ViewPositionId::Position1, .BossSprite = &boss, .Text = "Hello"});
    // Kept while the boss stands in Position1, to compare with its height after the move to
    // Position6.
    const float bottom = ui.W().bossContent.ScreenRect().Center().y;
    ui.Step({.StepBossPosition = ViewPositionId::Position6,
             .BossSprite = &boss,
             .stepFinishLogic = StepFinishLogic::Trigger,
             .SortOrder = 250});
    EXPECT_FALSE(ui.W().messageBox.IsActive());
    EXPECT_FALSE(ui.W().continueText.IsActive());
    EXPECT_TRUE(ui.W().bossImage.GetNode().IsActive());
    EXPECT_EQ(ui.W().tutorialCanvas.sortOrder, 250);
    EXPECT_GT(ui.W().bossContent.ScreenRect().Center().y, bottom);  // moved up to its slot

    // A step without a sprite hides the boss that the step before it left on screen, and its text
    // brings the message box back.
    ui.Step({.StepBossPosition = ViewPositionId::Position6, .Text = "No boss here"});
    EXPECT_FALSE(ui.W().bossImage.GetNode().IsActive());
    EXPECT_TRUE(ui.W().messageBox.IsActive());

    ui.presenter->ClearOverlay(false);
    ui.Wait(0.2);
    ui.presenter->ShowOverlay();  // back before the fade ended: it rises from where it was
    ui.presenter->ClearOverlay(false);
    ui.Wait(0.6);
    EXPECT_EQ(ui.W().backgroundCanvasGroup.alpha, 0);
    // Once faded out, the overlay must also let touches through, or an invisible layer would block
    // the game beneath it.
    EXPECT_FALSE(ui.W().backgroundCanvasGroup.blocksTouches);
}
