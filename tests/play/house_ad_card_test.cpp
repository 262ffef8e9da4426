/*
 * Plays a game by simulated touches to check which of them the house ad and the consent dialog
 * take. The fixture's own card only tells where the buttons lie; results are read from the game's
 * ads.
 */
#include <gtest/gtest.h>

#include "app/game_driver.h"

namespace {

struct HouseAdCardTest : ::testing::Test {
    GameDriver game{ProgramOptions{.now = 1'700'000'000}};
    HouseAds& ads = game.GetApp().Ads();
    Image picture;
    HouseAdCard card{ads, {picture, picture, picture, game.GetApp().GetFont(), game.GetApp().Texts()}};  // its buttons

    /// The middle of a button, in pixels of the picture from its top left.
    glm::vec2 Centre(const PixelRect& button) {
        // Button rectangles measure y up from the bottom edge: in a picture 1170 high, a button at
        // y 1000 and 60 high has its middle at 1170 - 1000 - 30 = 140.
        return {button.x + button.width / 2, static_cast<float>(game.PictureSize().y) - button.y - button.height / 2};
    }
};

TEST_F(HouseAdCardTest, CoversTheGameAndClosesOnlyFromItsButton) {
    int gameTouches = 0, clicks = 0, hidden = 0;
    Subscriptions watching;
    watching += game.GetEngine().GetInput().Touch().tapped.Subscribe([&](glm::vec2) { ++gameTouches; });
    watching += ads.rewarded.clicked.Subscribe([&] { ++clicks; });
    watching += ads.rewarded.hidden.Subscribe([&] { ++hidden; });

    game.Touch({100, 100});
    EXPECT_EQ(gameTouches, 1) << "a tap reaches the game while no ad shows";

    ads.Load(AdFormat::Rewarded, "unit");
    game.Wait(0.1);
    ads.Show(AdFormat::Rewarded, "unit");
    game.Touch({100, 600});
    const auto close = Centre(card.CloseButton(game.PictureSize()));
    game.Drag({100, 600}, close, 0.2);  // begun off the button: a click, not a close
    EXPECT_TRUE(ads.Showing());
    game.Touch(close);
    game.Wait(0.1);
    EXPECT_FALSE(ads.Showing());
    // The touch at {100, 600} and the drag count one click each; the closing tap adds none.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(gameTouches, 1) << "the card took every touch";
}

TEST_F(HouseAdCardTest, TheConsentDialogClosesFromItsButtonOnly) {
    int answers = 0;
    // A sum of exactly 1 means one answer without an error: two would give 2, an error at least
    // 100.
    ads.ShowConsentDialog([&](std::optional<std::string> error) { answers += error ? 100 : 1; });
    game.Touch({10, 10});
    EXPECT_TRUE(ads.IsConsentShowing());
    game.Touch(Centre(card.ConsentButton(game.PictureSize())));
    EXPECT_FALSE(ads.IsConsentShowing());
    game.Wait(0.1);
    EXPECT_EQ(answers, 1);
}

}  // namespace
