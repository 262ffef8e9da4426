/*
 * Checks how the rating popup writes percentages, and that the popup, built over a reputation
 * proxy on the shared state, closes once when tapped outside its panel.
 */
#include <gtest/gtest.h>

#include "data/proxies/reputation_data_proxy.h"
#include "engine/ui/button.h"
#include "popups_fixture.h"
#include "screen_fixture.h"
#include "shots.h"
#include "ui/screens/rating_info/rating_info_popup_template.h"
#include "ui/screens/rating_info/rating_info_popup_view.h"

TEST(RatingInfoPopup, PercentagesAreSignedWholeNumbers) {
    // Zero takes a plus sign, and fractions become whole percents: 0.05 gives \"+5%\".
    const std::pair<double, const char*> cases[] = {{0.25, "+25%"}, {0, "+0%"},    {-0.1, "-10%"},
                                                    {-0.2, "-20%"}, {0.05, "+5%"}, {0.01, "+1%"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(SignedPercent(value), text) << value;
}

TEST(RatingInfoPopup, ShowsTheReputationAndClosesOnATapAround) {
    ScreenFixture ui;
    PopupsData data;
    NewReputationDataProxy reputation{data.balances};
    // PopupsData holds no reputation proxy, so this one is given the state by hand before the
    // popup is built on it.
    reputation.SetGameState(data.state);
    Node& root = ui.screens.AddChild("RatingInfoPopup");
    BuildRatingInfoPopup(root, ui.theme, reputation);
    int closed = 0;
    auto& presenter = *root.Get<ScreenPresenter>();
    presenter.SetCloseAction([&] { ++closed; });
    ui.engine.Step();
    presenter.InvokeShowWith({});
    ui.Wait(0.6);
    Shots::Save(ui.engine, "rating_info_popup");
    // A point near the screen's corner, away from the panel.
    ui.Tap({20, 20});
    ui.engine.Step();
    EXPECT_EQ(closed, 1);
}
