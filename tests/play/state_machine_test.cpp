/*
 * Checks how the state machine switches states and how a level load proceeds step by step. The
 * fixture acts as the screen navigation and gives the scene loader a factory of empty scenes, so
 * screen commands and the building and ending of scenes go to one log in the order they happen.
 * The load tests enter LoadLevelState, advance the engine by hand and compare that log or count
 * callbacks. The number of steps taken decides whether a load is still waiting or done.
 */
#include <gtest/gtest.h>

#include <any>

#include "app/boot/game_state_machine.h"
#include "engine/engine.h"
#include "ui/framework/navigation/screen_navigation.h"
#include "ui/screens/loading/loading_screen_view_info.h"

namespace {

// Scene entries keep the progress of -1, as do screens asked for before any loading screen.
struct Recorded {
    std::string what;
    float progress = -1;  // the loading screen's progress at that moment
};

// Writes to the caller's vector by reference, so the vector must outlive the machine that owns the
// probe.
struct Probe final : IState {
    explicit Probe(std::vector<std::string>& calls) : calls(calls) {}
    void Enter() override { calls.push_back("enter"); }
    void Exit() override { calls.push_back("exit"); }
    std::vector<std::string>& calls;
};

TEST(StateMachine, ExitsTheActiveStateFirstAlsoWhenEnteringItAgain) {
    std::vector<std::string> calls;
    StateMachine machine;
    machine.AddNewState(std::make_unique<Probe>(calls));
    machine.Enter<Probe>();
    machine.Enter<Probe>();
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit", "enter"}));
    // The machine holds one state per type: a second Probe is refused, and a type that was never
    // added cannot be entered.
    EXPECT_THROW(machine.AddNewState(std::make_unique<Probe>(calls)), std::logic_error);
    EXPECT_THROW(machine.Enter<GameLoopState>(), std::out_of_range);
}

/// A level load over a scene loader that builds empty scenes, with the screens and scenes it asks for recorded.
struct LoadLevelTest : testing::Test, IScreenNavigation {
    struct Scene final : SceneContext {
        Scene(std::vector<Recorded>& log, SceneNames name) : log(log), name(name) {
            log.push_back({"built " + std::string(ToString(name))});
        }
        ~Scene() override { log.push_back({"ended " + std::string(ToString(name))}); }
        std::vector<Recorded>& log;
        SceneNames name;
    };

    LoadLevelTest() {
        machine.AddNewState(std::make_unique<LoadLevelState>(loader, machine, *this));
        machine.AddNewState(std::make_unique<GameLoopState>());
    }

    void ExecuteNavigationCommand(NavigationCommand command) override {
        // A command without extra data leaves the pointer as it was, so the main screen's entry
        // reads the progress of the loading screen before it. Extra data of another type would
        // make any_cast throw.
        if (command.ExtraData().has_value())
            progress = std::any_cast<LoadingScreenViewInfo>(command.ExtraData()).LoadingProgress;
        std::string what = command.IsCloseAllScreens() ? "close all, " : "";
        what += std::string(ToString(command.NextScreenName()));
        if (!command.IsWithAnimation()) what += " without animation";
        log.push_back({what, progress ? progress->Value() : -1});
    }
    std::vector<ScreenName> NavigationStack() const override { return {}; }

    std::vector<std::string> What() const {
        std::vector<std::string> what;
        for (const auto& entry : log) what.push_back(entry.what);
        return what;
    }

    Engine engine{{}};
    std::vector<Recorded> log;
    const Property<float>* progress = nullptr;
    // Built from the engine's root, so the engine must be declared above it. The machine, declared
    // below, is destroyed before the loader its state was given.
    SceneLoader loader{engine.Root(), [this](SceneNames name, Node&) { return std::make_unique<Scene>(log, name); }};
    StateMachine machine;
};

TEST_F(LoadLevelTest, ShowsTheLoadingScreenAtOnceAndLoadsHalfASecondLater) {
    bool called = false;
    machine.Enter<LoadLevelState>(SceneNames::Level1Scene, std::function<void()>([&] {
                                      log.push_back({"callback", progress->Value()});
                                      called = true;
                                  }));
    ASSERT_EQ(What(), std::vector<std::string>{"close all, LoadingScreen without animation"});
    EXPECT_EQ(log[0].progress, 0);

    // 29 steps stay inside the half-second wait; by step 32 the wait is over and the load has run.
    for (int step = 0; step < 29; ++step) engine.Step();
    EXPECT_FALSE(called);
    EXPECT_EQ(loader.ActiveScene(), SceneNames::BootScene);
    for (int step = 0; step < 3; ++step) engine.Step();  // the timer, then the load at the next step
    ASSERT_EQ(What(), (std::vector<std::string>{"close all, LoadingScreen without animation", "built Level1Scene",
                                                "MainScreen", "callback"}));
    EXPECT_EQ(log[2].progress, 0) << "the main screen is asked for before the progress is complete";
    EXPECT_EQ(log[3].progress, 1);
    EXPECT_TRUE(machine.IsIn<GameLoopState>());
    ASSERT_NE(engine.Root().Find("Level1Scene"), nullptr);
}

TEST_F(LoadLevelTest, ANewSceneEndsTheServicesOfTheOldOneFirst) {
    machine.Enter<LoadLevelState>(SceneNames::Level1Scene, std::function<void()>());
    for (int step = 0; step < 40; ++step) engine.Step();
    // Leaves just the second load's entries, so the list below proves that the old scene is
    // destroyed before the new one is built.
    log.clear();
    machine.Enter<LoadLevelState>(SceneNames::Level2Scene, std::function<void()>());
    for (int step = 0; step < 40; ++step) engine.Step();
    EXPECT_EQ(What(), (std::vector<std::string>{"close all, LoadingScreen without animation", "ended Level1Scene",
                                                "built Level2Scene", "MainScreen"}));
    EXPECT_EQ(engine.Root().Find("Level1Scene"), nullptr);
}

TEST_F(LoadLevelTest, LoadingTheOpenSceneAnswersAtOnceAndLoadsNothing) {
    int calls = 0;
    loader.Load(SceneNames::BootScene, [&] { ++calls; });
    // No step has run yet, so the callback was called inside Load itself. A null callback is
    // accepted too, and the step after it shows that nothing was put off.
    EXPECT_EQ(calls, 1);
    loader.Load(SceneNames::BootScene, nullptr);
    engine.Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(LoadLevelTest, AnOverlappingLoadRunsBothContinuations) {
    int callbacks = 0;
    machine.Enter<LoadLevelState>(SceneNames::Level1Scene, std::function<void()>([&] { ++callbacks; }));
    // One step leaves the first load still waiting when the second starts. Both callbacks must run
    // all the same, and the later scene ends up active.
    engine.Step();
    machine.Enter<LoadLevelState>(SceneNames::Level2Scene, std::function<void()>([&] { ++callbacks; }));
    for (int step = 0; step < 40; ++step) engine.Step();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(loader.ActiveScene(), SceneNames::Level2Scene);
}

}  // namespace
