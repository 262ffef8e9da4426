/*
 * Plays the opening of the game as a player would, through taps on widgets and on objects in the
 * world. The tests wait for a tutorial step, touch what its message asks for, and then check
 * money, screens and saved progress. Each test starts a new game of its own, so its steps must run
 * from the beginning and in order. Later tests skip the opening tutorials to reach their own
 * lesson, or pass them outright.
 */
#include <gtest/gtest.h>

#include "data/proxies/tutorial_data_proxy.h"
#include "engine/ui/image_widget.h"
#include "support/game.h"

namespace {

/// A new game, played by touch from its first screen.
struct FirstSession : testing::Test {
    TutorialDataProxy& Tutorial() { return game.Project().Location().tutorial; }
    /// Whether the running step's message starts so.
    bool AtStep(std::string_view message) {
        // Between tutorials there is no current step, and the pointer is null; that counts as not
        // being at the step.
        const TutorialStepSo* step = Tutorial().CurrentStep().Value();
        return step && step->Message.starts_with(message);
    }
    // Dollars already earned whose coins have not landed yet. The result is a reference to the
    // live balance, so a caller that needs the amount later must copy it.
    const BigAmount& InFlight() { return game.Project().Wallet().UncollectedBalance(CurrencyType::Dollars).Value(); }

    Game game;
};

TEST_F(FirstSession, TheFirstTutorialIsPlayedByTouchAndItsDeliveryLandsExactly) {
    game.WaitUntil([&] { return AtStep("Welcome to Rivetwing"); }, 5);
    game.Tap("TutorialOverlay/nextButton");
    ASSERT_TRUE(AtStep("Tap the conveyor"));

    game.Wait(1);  // the camera settles on the line
    game.TouchWorld("Conveyor1/TapArea");
    // The next step comes only when the line has done its work, so these waits have far longer
    // limits than those for the interface.
    game.WaitUntil([&] { return AtStep("Tap the forklift"); }, 30);
    game.Wait(1);
    game.TouchWorld("Loader1/Vehicle");
    game.WaitUntil([&] { return AtStep("Tap the truck"); }, 60);
    game.Wait(1);

    const BigAmount before = game.Dollars();
    game.TouchWorld("Truck1/Vehicle/Milestone0");
    game.WaitUntil([&] { return InFlight() > BigAmount(); }, 30);
    // Copied while the coins fly, because the balance falls to zero as they land.
    const BigAmount earned = InFlight();
    EXPECT_EQ(game.Dollars(), before) << "the coins are credited as they land, not before";
    game.WaitUntil([&] { return InFlight() == BigAmount(); }, 5);
    // The wallet must grow by exactly what was in flight, with nothing lost or counted twice in
    // the landing.
    EXPECT_EQ(game.Dollars() - before, earned);

    game.WaitUntil([&] { return AtStep("Every delivery brings money home"); }, 10);
    game.Tap("TutorialOverlay/nextButton");
    game.Wait(1);
    EXPECT_NE(Tutorial().ActiveTutorialId(), TutorialScenarioId::FirstTutorial);
    const auto state = game.State();
    // The search for the passed flag starts from this entry, so flags earlier in the saved text do
    // not count.
    const auto first = state.find(R"("tutorialsProgress":[{"key":0,)");
    ASSERT_NE(first, std::string::npos) << state;
    EXPECT_NE(state.find(R"("passed":true)", first), std::string::npos) << "the first tutorial is saved as passed";
}

TEST_F(FirstSession, TheConveyorsRoomOpensItsPopupWhichUpgradesByTouch) {
    game.PassTutorials();
    game.Wait(1);
    auto& line = game.Project().Location().conveyors.GetObjectDataProxy(GameLevelId::Level1, ConveyorId::Conveyor1);
    // Gives the player money for the upgrade, so that the tap on the button is not refused for
    // want of dollars.
    game.Project().Wallet().Add(CurrencyType::Dollars, BigAmount(1000), EarnSource::income,
                                WalletIncomeProcessType::Instant);
    const int level = line.Level().Value();
    game.TouchWorld("Conveyor");  // the conveyors' room, at the back of the hall
    game.Wait(1);
    // The stack is listed from the bottom up: the popup lies over the main screen, which stays
    // open.
    ASSERT_EQ(game.Screens(), (std::vector<ScreenName>{ScreenName::MainScreen, ScreenName::ConveyorPopup}));
    const BigAmount before = game.Dollars();
    game.Tap("ConveyorPopup/Conveyor1/softButton");
    game.Wait(0.5);
    // Compared with the level read before the popup opened, so the test does not depend on the
    // starting level.
    EXPECT_EQ(line.Level().Value(), level + 1);
    EXPECT_LT(game.Dollars(), before);
    game.Tap("ConveyorPopup/closeButton");
    game.Wait(1);
    EXPECT_EQ(game.Screens(), std::vector<ScreenName>{ScreenName::MainScreen});
}

TEST_F(FirstSession, TheTasksLessonIsPlayedByTouchAndItsX3ClaimIsFree) {
    game.WaitUntil([&] { return Tutorial().HasActiveTutorial(); }, 5);
    // Skips one tutorial a round until neither of the two openings is active. The wait lets the
    // next one begin before the condition is read again.
    while (Tutorial().ActiveTutorialId() == TutorialScenarioId::FirstTutorial ||
           Tutorial().ActiveTutorialId() == TutorialScenarioId::AfterFirstTutorialTutorial) {
        game.Tap("TutorialOverlay/skipButton");
        game.Wait(1);
    }
    game.Wait(2);
    // The number of reward screens is not assumed: the top one is claimed until the main screen is
    // on top.
    while (game.Screens().back() != ScreenName::MainScreen) {  // the level the openings gave
        game.Tap("simpleClaimButton");
        game.Wait(2);
    }
    game.Tap("tasksButton");  // the openings raised the first conveyor: its task waits for its claim
    game.Wait(1);
    ASSERT_TRUE(AtStep("Tasks pay you"));
    game.Tap("TutorialOverlay/nextButton");
    game.Wait(1);
    ASSERT_TRUE(AtStep("Claim this one three times over"));
    // Read after the openings' rewards have been claimed, so that the difference below holds the
    // task's payment alone.
    const BigAmount before = game.Dollars();
    game.Tap("TasksPopup/Task1/claimX3Button");
    game.Wait(3);                                        // the coins land
    EXPECT_EQ(game.Dollars() - before, BigAmount(600));  // three times the task's 200, and no ad
    ASSERT_TRUE(AtStep("Claim all three"));
    game.Tap("TutorialOverlay/nextButton");
    game.Wait(1);
    EXPECT_TRUE(Tutorial().IsTutorialFinished(TutorialScenarioId::ShortTasksTutorial));
    EXPECT_EQ(game.Screens(), std::vector<ScreenName>{ScreenName::MainScreen});
}

TEST(FirstVisitor, WalksToTheDoorAndTheEventsLessonIsPlayedByTouch) {
    Game game({.testMode = true, .now = Game::Start});  // a test build: the first visitor comes soon
    TutorialDataProxy& tutorial = game.Project().Location().tutorial;
    // The same check as the fixture's AtStep, repeated because this test needs a game with other
    // options and so does not use the fixture.
    const auto atStep = [&](std::string_view message) {
        const TutorialStepSo* step = tutorial.CurrentStep().Value();
        return step && step->Message.starts_with(message);
    };
    game.WaitUntil([&] { return tutorial.HasActiveTutorial(); }, 5);
    while (tutorial.ActiveTutorialId() == TutorialScenarioId::FirstTutorial ||
           tutorial.ActiveTutorialId() == TutorialScenarioId::AfterFirstTutorialTutorial) {
        game.Tap("TutorialOverlay/skipButton");
        game.Wait(1);
    }
    game.Wait(2);
    // Screens left by the skipped openings would cover the main screen, so they are claimed before
    // the visitor is awaited.
    while (game.Screens().back() != ScreenName::MainScreen) {
        game.Tap("simpleClaimButton");
        game.Wait(2);
    }
    game.WaitUntil([&] { return atStep("A visitor is at the door"); }, 60);
    ASSERT_TRUE(atStep("A visitor is at the door"));
    game.Tap("TutorialOverlay/nextButton");
    game.Wait(20);  // he walks on to the door, where his card shows
    // The badge can be tapped only once the card shows, hence the long wait before it.
    game.Tap("MainScreen/badgesParent/Badge");
    game.Wait(1.5);
    ASSERT_TRUE(atStep("Pay what he asks"));
    game.Tap("EventPopup/positiveButton");
    game.Wait(2);
    // Back at the factory, where the card of the bonus that has begun tells of it.
    EXPECT_EQ(game.Screens(), (std::vector<ScreenName>{ScreenName::MainScreen, ScreenName::EventResultsPopup}));
    ASSERT_TRUE(atStep("Your answer's effect"));
    game.Tap("TutorialOverlay/nextButton");
    game.Wait(1);
    EXPECT_TRUE(tutorial.IsTutorialFinished(TutorialScenarioId::EventsTutorial));
    // Finishing the lesson is not enough: the answer that was paid for must have started an event.
    EXPECT_GT(game.Project().Events().ActiveEvents().Size(), 0u) << "the paid answer's bonus runs";
}

TEST(FlyingRewards, CoinsStillInTheAirWhenTheGameQuitsAreCreditedAtTheNextStart) {
    Game game;
    game.PassTutorials();
    game.Wait(1);
    const BigAmount before = game.Dollars();
    const BigAmount reward(1234);
    game.Project().FlyingItems().AddDollars(reward, EarnSource::income, {560, 1000});
    // Stops as soon as the first coins land. The check after it makes sure that part of the reward
    // is still in the air, without which the restart would prove nothing.
    game.WaitUntil([&] { return game.Dollars() > before; }, 3);
    ASSERT_LT(game.Dollars(), before + reward) << "some coins are still flying";

    game.Restart(0);
    game.Wait(1);
    // Had 500 landed before the quit, the other 734 must be added at the start, for 1234 in all.
    EXPECT_EQ(game.Dollars(), before + reward);
    // Nothing may stay uncollected, or a further start could credit the same coins again.
    EXPECT_EQ(game.Project().Wallet().UncollectedBalance(CurrencyType::Dollars).Value(), BigAmount());
}

}  // namespace

namespace {

TEST(PassivePointers, AnArrowPointsAtTheRoomOfWhatThePlayerCanAfford) {
    Game game;
    game.PassTutorials();
    game.Wait(1);
    // A million is meant to put an upgrade within reach, which is what makes the arrow appear.
    game.Project().Wallet().Add(CurrencyType::Dollars, BigAmount(1'000'000), EarnSource::income,
                                WalletIncomeProcessType::Instant);
    // The node is found even while it is inactive, so the pointer can be fetched first and its
    // state watched afterwards.
    Node* arrow = game.GetEngine().Root().Find("Interface/WorldToasts/passiveArrow");
    ASSERT_NE(arrow, nullptr);
    game.WaitUntil([&] { return arrow->IsActive(); }, 10);
    game.Wait(0.1);
    // Over the factory, on screen.
    const Rect shown = arrow->Get<ImageWidget>()->ScreenRect();
    const glm::vec2 picture = game.PictureSize();
    // Both corners are checked, so the whole arrow has to lie inside the picture and not just a
    // part of it.
    EXPECT_GT(shown.min.x, 0);
    EXPECT_GT(shown.min.y, 0);
    EXPECT_LT(shown.max.x, picture.x);
    EXPECT_LT(shown.max.y, picture.y);
}

}  // namespace
