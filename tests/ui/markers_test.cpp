/*
 * Covers two small views that report to something outside themselves. A TutorialTargetView
 * announces its button through the streams of TutorialDataProxy, and the test mirrors those
 * streams in a vector. A BadgeView follows a countdown property that it is given by address and
 * goes back to its factory's pool on Dispose, from where Create may hand it out again.
 */
#include <gtest/gtest.h>

#include "data/balances/game_balances.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/ui/button.h"
#include "engine/ui/text_widget.h"
#include "screen_fixture.h"
#include "ui/framework/badges/badge_view.h"
#include "ui/framework/tutorial/tutorial_target_view.h"

TEST(TutorialTargetView, AnnouncesItsButtonFromTheNextFrameUntilItIsHidden) {
    ScreenFixture ui;
    GameBalances balances;
    TutorialDataProxy tutorial(balances, ui.theme.Sprites());
    std::vector<TutorialTargetView*> registered;
    // Declared after the proxy and the vector, so it is destroyed before them and its callbacks do
    // not outlive what they use.
    Subscriptions listening;
    listening.Add(tutorial.RememberUiViews().Subscribe([&](TutorialTargetView* view) { registered.push_back(view); }));
    listening.Add(tutorial.RemoveUiViews().Subscribe([&](TutorialTargetView* view) { std::erase(registered, view); }));

    auto& canvas = ui.screens.AddChild("Popup").Add<Canvas>();
    canvas.Fill();
    auto& button = ui.theme.TextButton(canvas.GetNode(), "softButton", "Upgrade", ButtonState::Active, {400, 150});
    auto& marker = button.GetNode().Add<TutorialTargetView>(tutorial, UiTargetId::SoftBuyOrUpgradeButton);
    // Data can still be filled in after Add, because the marker waits for the next frame before it
    // announces itself.
    marker.Data = ConveyorId::Conveyor2;
    EXPECT_TRUE(registered.empty());
    ui.engine.Step();
    EXPECT_EQ(registered, std::vector{&marker});
    EXPECT_TRUE(button.GetButton().interactable);  // outside tutorials every marked button works

    // Unlike showing, hiding takes effect at once, with no step in between.
    button.GetNode().SetActive(false);
    EXPECT_TRUE(registered.empty());
    button.GetNode().SetActive(true);
    button.GetNode().SetActive(false);  // hidden again before its frame: it never announces itself
    ui.engine.Step();
    EXPECT_TRUE(registered.empty());
}

TEST(BadgeView, ShowsItsCountdownAndMarkAndGoesBackToItsPoolOnce) {
    ScreenFixture ui;
    auto& canvas = ui.screens.AddChild("MainScreen").Add<Canvas>();
    canvas.Fill();
    auto& area = canvas.GetNode().AddChild("badgesParent").Add<Column>();
    area.Fit(true, true);
    GameBalances balances;
    TutorialDataProxy tutorial(balances, ui.theme.Sprites());
    BadgeFactory badges(ui.screens, ui.theme, tutorial);
    Property<int> remain{3725};
    int taps = 0;
    BadgeView& badge = badges.Create({.RemainTime = &remain, .HasResponse = true, .eventResult = EventResult::Positive},
                                     area, [&] { ++taps; });
    ui.engine.Step();
    // 3725 s is 1 h 2 min 5 s, shown as hours and minutes without the 5 s. The 95 s below is 1 min
    // 35 s and is shown as minutes and seconds.
    EXPECT_EQ(badge.TimeText().Text(), "1:02H");
    remain.Set(95);
    EXPECT_EQ(badge.TimeText().Text(), "01:35M");
    EXPECT_TRUE(badge.GetNode().Find("positiveIcon")->IsActiveSelf());
    EXPECT_FALSE(badge.GetNode().Find("negativeIcon")->IsActiveSelf());
    ui.Tap(badge.GetNode().Get<Button>()->ScreenRect().Center());
    EXPECT_EQ(taps, 1);

    Handle<BadgeView> stale = badge;
    badge.Dispose();
    // The second Dispose must do nothing, or the pool would hold the same badge twice and could
    // give it to two owners.
    badge.Dispose();
    BadgeView& next = badges.Create({.eventResult = EventResult::Bribe}, area, [] {});
    // The handle dates from the badge's first use. Either it is empty by now, or disposing through
    // it must leave the new badge spawned.
    if (stale) stale->Dispose();
    EXPECT_TRUE(next.IsSpawned());
    // A bribe shows neither icon, so the positive icon of the earlier use must not survive a
    // reuse.
    EXPECT_FALSE(next.GetNode().Find("positiveIcon")->IsActiveSelf());
    EXPECT_FALSE(next.GetNode().Find("negativeIcon")->IsActiveSelf());
    remain.Set(10);  // the old countdown no longer reaches it
    EXPECT_NE(next.TimeText().Text(), "00:10M");
}
