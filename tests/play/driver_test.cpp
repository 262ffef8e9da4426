/*
 * Tests the driver that the play tests use to touch the game: it lists what can be touched, finds
 * a target by its path and throws DriverError when the target cannot be reached. The fixture lays
 * its own canvas over the running game, so the results do not depend on the game's screens.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_widget.h"
#include "support/game.h"

namespace {

/// A screen of two buttons over the running game, and a popup canvas that may cover them.
struct DriverTest : testing::Test {
    DriverTest() {
        game.PassTutorials();
        auto& canvas = game.GetEngine().Root().AddChild("SampleScreen").Add<Canvas>();
        canvas.sortOrder = 1000;  // above the game's own screens
        canvas.Fill();
        ok = &canvas.GetNode().AddChild("okButton").Add<Button>();
        ok->size = {400, 200};
        ok->position = {0, 300};
        ok->GetNode().AddChild("label").Add<TextWidget>().SetText("OK");
        far = &canvas.GetNode().AddChild("farButton").Add<Button>();
        far->size = {200, 200};
        far->position = {5000, 0};  // off screen
        // The subscription is declared after the game and the counter, so it is destroyed before
        // both.
        clicks = ok->Clicked.Subscribe([this] { ++okClicks; });
        game.Wait(1);  // past the loading screen
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& target : game.Targets()) paths.push_back(target.path);
        return paths;
    }

    Game game;
    Button* ok = nullptr;
    Button* far = nullptr;
    int okClicks = 0;
    Subscription clicks;
};

TEST_F(DriverTest, TapsWhatIsOnScreenByItsPathThroughHitTesting) {
    ASSERT_FALSE(Paths().empty());
    EXPECT_EQ(Paths().front(), "Root/SampleScreen/okButton") << "topmost first";
    EXPECT_EQ(game.Targets().front().text, "OK");
    // A path may be given in part: this tap and the next reach the same button.
    game.Tap("SampleScreen/okButton");
    game.Tap("okButton");
    EXPECT_EQ(okClicks, 2);
    bool pressedDuringHold = false;
    auto pressed = ok->Pressed.Subscribe([&] { pressedDuringHold = true; });
    game.Hold("okButton", 0.5);
    EXPECT_TRUE(pressedDuringHold);
    // Two taps and one hold make three, so a hold that ends on the button also counts as a click.
    EXPECT_EQ(okClicks, 3);
    EXPECT_THROW(game.Tap("farButton"), DriverError);
    EXPECT_THROW(game.Tap("okButton/SampleScreen"), DriverError) << "names in order";
}

TEST_F(DriverTest, WhatIsCoveredCannotBeTouched) {
    auto& popup = game.GetEngine().Root().AddChild("Popup").Add<Canvas>();
    // Higher than the sample canvas's 1000, so the popup lies over it.
    popup.sortOrder = 2000;
    popup.Fill();
    auto& backdrop = popup.GetNode().AddChild("backdrop").Add<Widget>();
    backdrop.Fill();
    // The backdrop is no button and adds no target of its own, but it takes the touches meant for
    // what lies beneath.
    backdrop.catchesTouches = true;
    game.Wait(0.1);
    EXPECT_TRUE(Paths().empty());
    EXPECT_THROW(game.Tap("okButton"), DriverError);
    // The refused tap must throw without having clicked the button.
    EXPECT_EQ(okClicks, 0);
}

}  // namespace
