/*
 * Plays the tutorials as a player would and checks that scenarios advance, pay their rewards,
 * survive restarts and changes of location, and can be skipped. The fixture joins the real
 * controller and data proxies to a false overlay and false pointers; a test publishes clicks
 * through the overlay or reports interactions to the tutorial proxy, then reads the current step.
 * The controller is initialized on construction but activated only by Start, which leaves room to
 * prepare the world in between. The last tests run the five listed scenarios from the shipped data
 * step by step, and check their texts and layout as well.
 */
#include <gtest/gtest.h>

#include "data/proxies/tutorial_data_proxy.h"
#include "factory/conveyors/products.h"
#include "progression/tutorials/tutorials_controller.h"
#include "progression_fixture.h"

namespace {

// Stands in for the player's side of the screen: a test publishes on the two subjects to press
// Next or Skip, and the controller hears them through StepFinished and SkipClicked.
struct FakeOverlay : ITutorialOverlay {
    Subject<bool> next, skip;
    int stepsShown = 0;
    bool hidden = false;
    bool skipVisible = false;
    // Clears the flag, so that hidden being true means Hide came after the last background.
    void ShowBackground() override { hidden = false; }
    void ShowStep(const TutorialStepViewInfo&) override { ++stepsShown; }
    void Hide() override { hidden = true; }
    void SetSkipVisible(bool visible) override { skipVisible = visible; }
    const Subject<bool>& StepFinished() const override { return next; }
    const Subject<bool>& SkipClicked() const override { return skip; }
};

struct FakePointers : ITutorialPointers {
    int placed = 0;
    // Counts the calls to clear the pointers, not the pointers cleared, so a test can rely on a
    // lower bound but hardly on an exact number.
    int removed = 0;
    void PlaceStepPointers(const TutorialStepSo&) override { ++placed; }
    void OnTargetRegistered(TutorialTargetView&) override {}
    void OnTargetUnregistered(TutorialTargetView&) override {}
    void RemoveAll() override { ++removed; }
};

// The overlay and the pointers come before the controller that is built on them. The record of
// actions is watched from before Initialize, so the purchases made at the first start are caught
// too.
struct TutorialsFixture : ProgressionWorld {
    FakeOverlay overlay;
    FakePointers pointers;
    TutorialsController controller{
        {cameras, city, actions, levels, overlay, pointers, screens, balances, tutorials, playerLevel, Objects()}};
    std::vector<GameActionData> reported;
    Subscription watch =
        actions.ActionsPerformed().Subscribe([this](const GameActionData& a) { reported.push_back(a); });

    // With a save, the world loads it before the controller is initialized, as a restarted game
    // does.
    explicit TutorialsFixture(std::optional<std::string> saved = std::nullopt) : ProgressionWorld(std::move(saved)) {
        controller.Initialize();
    }
    ~TutorialsFixture() { controller.Dispose(); }

    void Start() { controller.Activate(); }
    // Points into the balances, so tests tell steps apart by address. It may be null when no
    // scenario runs.
    const TutorialStepSo* Step() const { return tutorials.CurrentStep().Value(); }
    /// Does what the current step waits for, as a player following the hand would.
    void Follow() {
        // Needs a running step; callers check that a scenario is active before they follow it.
        const TutorialStepSo& step = *Step();
        switch (step.stepFinishLogic) {
            case StepFinishLogic::Click: overlay.next.Publish(true); return;
            // The extra 0.1 seconds are six frames, so rounding to whole frames cannot leave the
            // timer short.
            case StepFinishLogic::Timer: Wait(step.TimeInSeconds + 0.1); return;
            case StepFinishLogic::Trigger:
                // A click has to name the control, because the controller compares it with the one
                // the step points at. A step without pointers reports no control.
                if (step.tutorialAction == TutorialAction::ClickUi) {
                    tutorials.TrackInteraction(TutorialAction::ClickUi, step.PointersInfo.empty()
                                                                            ? UiTargetId::None
                                                                            : step.PointersInfo.front().uiTargetId);
                } else {
                    // The other kinds carry no object: the kind of the action is enough to end the
                    // step.
                    tutorials.TrackInteraction(step.tutorialAction, {});
                }
                return;
        }
    }
    int Level(ConveyorId id) const { return conveyors.GetObjectDataProxy(GameLevelId::Level1, id).Level().Value(); }
    bool HasManager(const ObjectId& id) { return Objects().Get(GameLevelId::Level1, id).HasManager(); }
};

}  // namespace

TEST(Tutorials, AFirstStartBuysTheFirstObjectsAndTheTwoOpeningScenariosRunToTheirRewards) {
    TutorialsFixture world;
    world.Start();
    EXPECT_EQ(world.tutorials.ActiveTutorialId(), TutorialScenarioId::FirstTutorial);
    EXPECT_TRUE(world.conveyors.IsPurchased(GameLevelId::Level1, ConveyorId::Conveyor1));
    EXPECT_TRUE(world.loaders.IsPurchased(GameLevelId::Level1, LoaderId::Loader1));
    EXPECT_TRUE(world.trucks.IsPurchased(GameLevelId::Level1, TruckId::Truck1));
    // One report for each of the three first objects, and nothing else yet.
    ASSERT_EQ(world.reported.size(), 3u);
    for (const auto& action : world.reported) EXPECT_EQ(action.GameActionType, TaskAction::BuyObject);
    EXPECT_TRUE(world.overlay.skipVisible);

    // The guard turns a scenario that is stuck into a failed check instead of an endless loop. The
    // scenario is compared by id because the next one starts at once and would otherwise be
    // followed too.
    for (int guard = 0; guard < 20 && world.tutorials.ActiveTutorialId() == TutorialScenarioId::FirstTutorial; ++guard)
        world.Follow();
    // The first conveyor is raised to level 5 and the second scenario follows at once.
    EXPECT_EQ(world.Level(ConveyorId::Conveyor1), 5);
    EXPECT_EQ(world.reported.back().GameActionType, TaskAction::Upgrade);
    // A bought conveyor is at level 1, so the reward that takes it to level 5 reports four levels.
    EXPECT_EQ(world.reported.back().LargeAmount, BigAmount(4));
    EXPECT_EQ(world.tutorials.ActiveTutorialId(), TutorialScenarioId::AfterFirstTutorialTutorial);

    for (int guard = 0; guard < 20 && world.tutorials.HasActiveTutorial(); ++guard) world.Follow();
    EXPECT_FALSE(world.tutorials.HasActiveTutorial());
    EXPECT_TRUE(world.overlay.hidden);
    // The second scenario's reward: a manager for each of the three objects bought at the start.
    for (ObjectId id : {ObjectId(ConveyorId::Conveyor1), ObjectId(LoaderId::Loader1), ObjectId(TruckId::Truck1)})
        EXPECT_TRUE(world.HasManager(id));
    EXPECT_EQ(world.actions.CountPurchasedManagersFromList(GameLevelId::Level1, {ConveyorId::Conveyor1}), 1);
}

TEST(Tutorials, AReportOfTheAwaitedKindEndsAStepAndOthersDoNot) {
    TutorialsFixture world;
    world.Start();
    world.overlay.next.Publish(true);  // the greeting
    const TutorialStepSo* waiting = world.Step();
    ASSERT_EQ(waiting->tutorialAction, TutorialAction::InteractWithTarget);
    // The right conveyor but the wrong kind of action, so the step has to stay.
    world.tutorials.TrackInteraction(TutorialAction::WorkFinished, ConveyorId::Conveyor1);
    EXPECT_EQ(world.Step(), waiting);
    // Any object will do: a truck ends a step that shows the conveyor.
    world.tutorials.TrackInteraction(TutorialAction::InteractWithTarget, TruckId::Truck1);
    EXPECT_NE(world.Step(), waiting);
}

TEST(Tutorials, AStepWaitingForTheConveyorsWorkShowsTheProductOnItsLine) {
    TutorialsFixture world;
    world.Start();
    world.overlay.next.Publish(true);  // the greeting
    ProductView& product = world.engine.Root().AddChild("product").Add<ProductView>();
    // Registered before the step that needs it begins, so that the product can be found when the
    // camera looks for it.
    world.city.RegisterFocusObject(TutorialObjects::Product, product);
    std::vector<ICameraFocusTarget*> shown;
    // A request holds either an id, such as a room, or a pointer to a target. Only the pointers
    // are kept, so earlier focus on rooms does not disturb the check.
    Subscription focus = world.cameras.RequestFocus().Subscribe([&](const FocusRequest& request) {
        if (auto* target = std::get_if<ICameraFocusTarget*>(&request)) shown.push_back(*target);
    });
    // Ends the step before, which starts the one that waits for the conveyor's work.
    world.tutorials.TrackInteraction(TutorialAction::InteractWithTarget, ConveyorId::Conveyor1);
    ASSERT_EQ(world.Step()->tutorialAction, TutorialAction::WorkFinished);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), &product);
}

TEST(Tutorials, AClickOnAControlTheStepDoesNotPointAtLeavesItRunning) {
    TutorialsFixture world;
    // Done before activation, so that the controller passes over the first scenario and opens with
    // the second.
    world.tutorials.FinishTutorial(TutorialScenarioId::FirstTutorial);
    world.Start();
    ASSERT_EQ(world.tutorials.ActiveTutorialId(), TutorialScenarioId::AfterFirstTutorialTutorial);
    world.Follow();  // the room opened
    const TutorialStepSo* waiting = world.Step();
    ASSERT_EQ(waiting->tutorialAction, TutorialAction::ClickUi);
    // The right kind of action on the wrong button; the step keeps waiting until the button it
    // points at is named.
    world.tutorials.TrackInteraction(TutorialAction::ClickUi, UiTargetId::HardBuyOrUpgradeButton);
    EXPECT_EQ(world.Step(), waiting);
    world.tutorials.TrackInteraction(TutorialAction::ClickUi, UiTargetId::SoftBuyOrUpgradeButton);
    EXPECT_NE(world.Step(), waiting);
}

TEST(Tutorials, SkippingEndsTheScenarioWithItsRewards) {
    TutorialsFixture world;
    world.Start();
    // From level 1, six more levels make 7, above the level 5 the reward aims at.
    world.conveyors.TryToUpgrade(GameLevelId::Level1, ConveyorId::Conveyor1, 6);  // already past 5
    world.overlay.skip.Publish(true);
    EXPECT_TRUE(world.tutorials.IsTutorialFinished(TutorialScenarioId::FirstTutorial));
    // The reward raises the conveyor to a level and must not pull it back down to 5.
    EXPECT_EQ(world.Level(ConveyorId::Conveyor1), 7);
    EXPECT_EQ(world.tutorials.ActiveTutorialId(), TutorialScenarioId::AfterFirstTutorialTutorial);
    // The second scenario began as soon as the first was skipped, so Skip now acts on that one.
    world.overlay.skip.Publish(true);
    EXPECT_FALSE(world.tutorials.HasActiveTutorial());
    EXPECT_TRUE(world.HasManager(TruckId::Truck1));
    // At least one clearing for each of the two skipped scenarios; steps may clear the pointers as
    // well.
    EXPECT_GE(world.pointers.removed, 2);
}

TEST(Tutorials, ARestartResumesAtTheLastCheckpointWithoutBuyingAgain) {
    std::optional<std::string> saved;
    {
        // The block ends the first game before the second is loaded from its save.
        TutorialsFixture world;
        world.Start();
        world.Follow();
        world.Follow();  // into the steps that need a product in flight, which are no checkpoints
        world.Follow();
        // Losing focus makes the game save, as when the player leaves it.
        world.dataController.OnApplicationFocus(false);
        saved = world.save.save;
    }
    TutorialsFixture world(saved);
    world.Start();
    // The purchases came back with the save, so the restart has nothing to buy or report.
    EXPECT_TRUE(world.reported.empty());
    EXPECT_EQ(world.tutorials.ActiveTutorialId(), TutorialScenarioId::FirstTutorial);
    const auto& steps = world.balances.GetTutorialData(TutorialScenarioId::FirstTutorial).StepsSo;
    // Three steps were followed, so the game was left at steps[3]. Steps 2 and 3 are no
    // checkpoints, and it resumes at steps[1], where the player can send out a new product.
    EXPECT_EQ(world.Step(), &steps[1]);
}

TEST(Tutorials, AnotherLocationMarksTheFirstLocationScenariosPassed) {
    TutorialsFixture world;
    // A change of location disposes the controller, switches the level and initializes it again.
    // Without this round it would have been set up for the first location.
    world.controller.Dispose();
    world.levels.UnlockLevel(GameLevelId::Level2);
    world.levels.ChangedLevel(GameLevelId::Level2);
    world.controller.Initialize();
    world.Start();
    EXPECT_FALSE(world.tutorials.HasActiveTutorial());
    for (auto id : {TutorialScenarioId::FirstTutorial, TutorialScenarioId::AfterFirstTutorialTutorial,
                    TutorialScenarioId::ShortTasksTutorial, TutorialScenarioId::EventsTutorial})
        EXPECT_TRUE(world.tutorials.IsTutorialFinished(id));
    // The energy scenario does not belong to the first location and has to stay open for the new
    // one.
    EXPECT_FALSE(world.tutorials.IsTutorialFinished(TutorialScenarioId::NoEnergyTutorial));
}

TEST(Tutorials, AfterTwoSwitchesOfLocationNextAdvancesOneStep) {
    TutorialsFixture world;
    world.Start();
    // The controller was activated once and is then set up twice more. If any round left its
    // subscription behind, one press of Next would be heard several times and run past steps[1].
    for (int i = 0; i < 2; ++i) {
        world.controller.Dispose();
        world.controller.Initialize();
    }
    // Read before Next is pressed, to show that the two rounds did not move the scenario from its
    // first step.
    const TutorialStepSo* first = world.Step();
    world.overlay.next.Publish(true);
    const auto& steps = world.balances.GetTutorialData(TutorialScenarioId::FirstTutorial).StepsSo;
    EXPECT_EQ(first, &steps[0]);
    EXPECT_EQ(world.Step(), &steps[1]);
}

namespace {

constexpr std::array Scenarios{TutorialScenarioId::FirstTutorial, TutorialScenarioId::AfterFirstTutorialTutorial,
                               TutorialScenarioId::NoEnergyTutorial, TutorialScenarioId::ShortTasksTutorial,
                               TutorialScenarioId::EventsTutorial};

/// Brings `id` to its first step as the game does: the opening pair at activation, the others by their starters
/// (the power room, the tasks popup, the visitor at the door), once the opening pair is behind.
void Begin(TutorialsFixture& world, TutorialScenarioId id) {
    world.Start();
    if (id == TutorialScenarioId::FirstTutorial) return;
    // Skipping the first scenario starts the second at once, so a second skip is needed before the
    // others.
    world.overlay.skip.Publish(true);
    if (id == TutorialScenarioId::AfterFirstTutorialTutorial) return;
    world.overlay.skip.Publish(true);
    // The opening pair is finished by now, so no scenario is running that could stand in the way.
    world.tutorials.StartTutorial(id);
}

/// Follows the hand until the scenario is over; false when it does not end within its own length.
bool FollowToTheEnd(TutorialsFixture& world, TutorialScenarioId id) {
    const std::size_t steps = world.balances.GetTutorialData(id).StepsSo.size();
    // Allows one step more than the scenario has: with five steps, at most six are followed. The
    // loop stops as soon as another scenario takes over, since following that one would prove
    // nothing about this.
    for (std::size_t i = 0; i <= steps && world.tutorials.ActiveTutorialId() == id; ++i) world.Follow();
    return world.tutorials.IsTutorialFinished(id);
}

}  // namespace

TEST(TutorialScripts, EachScenarioEndsByFollowingTheHandAndBySkippingAtEveryStep) {
    for (TutorialScenarioId id : Scenarios) {
        {
            TutorialsFixture world;
            Begin(world, id);
            ASSERT_EQ(world.tutorials.ActiveTutorialId(), id);
            EXPECT_TRUE(FollowToTheEnd(world, id)) << ToString(id);
        }
        // A passing world, made only to read the number of steps. The number is copied before that
        // world is destroyed at the end of the line.
        const int steps = static_cast<int>(TutorialsFixture().balances.GetTutorialData(id).StepsSo.size());
        // Each step gets its own world, since a skipped scenario is finished and cannot be skipped
        // again at a later step.
        for (int skipAt = 0; skipAt < steps; ++skipAt) {
            TutorialsFixture world;
            Begin(world, id);
            for (int i = 0; i < skipAt; ++i) world.Follow();
            // Makes sure the scenario is still running when Skip is pressed; had it ended by
            // itself, the check below would pass without testing the skip.
            ASSERT_EQ(world.tutorials.ActiveTutorialId(), id) << ToString(id) << " step " << skipAt;
            world.overlay.skip.Publish(true);
            EXPECT_TRUE(world.tutorials.IsTutorialFinished(id)) << ToString(id) << " skipped at " << skipAt;
        }
    }
}

TEST(TutorialScripts, EachScenarioStillEndsAfterARestartAtEveryStep) {
    for (TutorialScenarioId id : Scenarios) {
        const int steps = static_cast<int>(TutorialsFixture().balances.GetTutorialData(id).StepsSo.size());
        // Quits at each step in turn, from the first, with nothing followed, to the last, with all
        // but one followed.
        for (int quitAt = 0; quitAt < steps; ++quitAt) {
            std::optional<std::string> saved;
            {
                TutorialsFixture world;
                Begin(world, id);
                for (int i = 0; i < quitAt; ++i) world.Follow();
                world.dataController.OnApplicationFocus(false);
                saved = world.save.save;
            }
            TutorialsFixture world(saved);
            world.Start();
            // Taken up again where it was saved, or counted as done, or begun again by its own starter.
            if (world.tutorials.ActiveTutorialId() != id && !world.tutorials.IsTutorialFinished(id)) {
                while (world.tutorials.HasActiveTutorial()) world.overlay.skip.Publish(true);
                // Scenarios that came up in its place were skipped above, so this one can begin
                // from its first step.
                world.tutorials.StartTutorial(id);
            }
            // A scenario the restart counted as done is not running and needs no following; the
            // check below accepts it as it is.
            if (world.tutorials.ActiveTutorialId() == id) FollowToTheEnd(world, id);
            EXPECT_TRUE(world.tutorials.IsTutorialFinished(id)) << ToString(id) << " restarted at " << quitAt;
        }
    }
}

TEST(TutorialScripts, StepsSpeakOneShortSentenceAndKeepTheBossOffWhatTheHandShows) {
    // Never started: the texts and positions are read straight from the balances.
    const TutorialsFixture world;
    for (TutorialScenarioId id : Scenarios) {
        for (const TutorialStepSo& step : world.balances.GetTutorialData(id).StepsSo) {
            const std::string& text = step.Message;
            // The size is in bytes, so letters outside plain ASCII take up more than one of the
            // 60.
            EXPECT_LE(text.size(), 60u) << text;
            // Each mark is counted by itself, so three dots in a row already break the limit. A
            // question mark is not counted.
            const auto ends = std::count_if(text.begin(), text.end(), [](char c) { return c == '.' || c == '!'; });
            EXPECT_LE(ends, 1) << text;
            // A product's step shows the conveyor it grows on.
            if (step.tutorialAction == TutorialAction::WorkFinished) {
                EXPECT_FALSE(step.FocusSelector.GetObjects(false).empty()) << text;
            }
            // With nothing pointed at, the boss has nothing to cover, and the rules below do not
            // apply.
            if (step.PointersInfo.empty()) continue;
            // Judged by the first pointer alone: one with a control lies over the interface, one
            // without lies over an object in the scene.
            const bool onScreen = step.PointersInfo.front().uiTargetId != UiTargetId::None;
            // The focused object stands in the middle of the screen, so the boss keeps to the top or the
            // bottom; over a popup's control he steps aside and only his message stays, clear of the popup.
            EXPECT_NE(step.BossPosition, ViewPositionId::Position3) << text;
            EXPECT_NE(step.BossPosition, ViewPositionId::Position4) << text;
            // The zoomed camera leaves the street below a factory object clear; the top is the object's.
            if (!onScreen) {
                EXPECT_TRUE(step.BossPosition == ViewPositionId::Position1 ||
                            step.BossPosition == ViewPositionId::Position2)
                    << text;
            }
            // The events scenario is left out of this rule, so its clicks may still show the boss.
            if (onScreen && step.tutorialAction == TutorialAction::ClickUi &&
                id != TutorialScenarioId::EventsTutorial) {
                EXPECT_EQ(step.BossSpriteId, BossState::None) << text;
            }
        }
    }
}
