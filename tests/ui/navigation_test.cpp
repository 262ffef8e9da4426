/*
 * Runs navigation commands against a real engine and checks the stack, the drawing order, the
 * focus and the order of callbacks. The Navigation fixture gives the installer a template for each
 * screen, and the screens made from them write their events into one shared log. A command changes
 * the stack at once, while fades and focus need engine steps, so tests check some things right
 * after a command and others after Wait. The last two tests drive the alpha and scale transitions
 * directly, without any navigation.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/visibility_group.h"
#include "ui/framework/navigation/screen_navigation_system.h"
#include "ui/framework/screens/screens_installer.h"

namespace {
/// A screen that fades in and out and writes down what happens to it.
class RecordingPresenter final : public ScreenPresenter {
public:
    // The log belongs to the fixture and is shared by its screens, so entries keep their order
    // across screens.
    explicit RecordingPresenter(std::vector<std::string>& log) : _log(log) {}
    void OnAwake() override {
        UseFadeTransitions();
        const std::string name = GetNode().Name();
        _subscriptions.Add(OnShowCallback.Subscribe([this, name](const std::any&) { _log.push_back(name + " show"); }));
        _subscriptions.Add(OnHideCallback.Subscribe([this, name] { _log.push_back(name + " hide"); }));
        _subscriptions.Add(OnGotFocusCallback.Subscribe([this, name] { _log.push_back(name + " focus"); }));
    }

private:
    std::vector<std::string>& _log;
    Subscriptions _subscriptions;
};

struct Navigation {
    Engine engine{{}};
    std::vector<std::string> log;
    Node& screens = engine.Root().AddChild("Screens");
    std::set<ScreenName> deleteAfterHide;
    // Members are built in the order they are declared and Templates() runs here, so whatever the
    // templates and the installer use, such as the screens node, has to stay above this line.
    ScreensInstaller installer{screens, Templates()};
    ScreenNavigationSystem navigation{installer};

    std::map<ScreenName, ScreenTemplate> Templates() {
        const auto screen = [this](UIOrderLayer layer, ScreenName name) {
            // This inner function runs when a screen is made, not when the map is filled, and
            // reads deleteAfterHide at that time. A test can therefore fill the set after building
            // the fixture, as long as the screen has not been made yet.
            return [this, layer, name](Node& root) {
                root.Add<Canvas>().Fill();
                root.Add<VisibilityGroup>();
                root.Add<UILayerConfigurator>(layer);
                root.Add<ScreenView>().shouldDeleteAfterHide = deleteAfterHide.contains(name);
                // Added last, when the canvas, the group, the layer and the view are already on
                // the node.
                root.Add<RecordingPresenter>(log);
            };
        };
        std::map<ScreenName, ScreenTemplate> templates;
        templates[ScreenName::MainScreen] = screen(UIOrderLayer::Root, ScreenName::MainScreen);
        templates[ScreenName::LoadingScreen] = screen(UIOrderLayer::Loading, ScreenName::LoadingScreen);
        for (ScreenName popup :
             {ScreenName::TasksPopup, ScreenName::ManagerPopup, ScreenName::RateUsPopup, ScreenName::ShopPopup}) {
            templates[popup] = screen(UIOrderLayer::Popups, popup);
        }
        // The one screen on the toasts layer. SettingsPopup gets no template, and the test for a
        // missing template relies on that.
        templates[ScreenName::EventResultsPopup] = screen(UIOrderLayer::Toasts, ScreenName::EventResultsPopup);
        return templates;
    }

    void Run(NavigationCommand command) { navigation.ExecuteNavigationCommand(std::move(command)); }
    void Show(ScreenName name) { Run(NavigationCommand().ShowNextScreen(name)); }
    void Wait(double seconds) {
        // Rounds to the nearest whole step, as plain truncation could lose one when the division
        // ends just below a whole number. With a step of 1/60 s, 0.6 s makes 36 steps.
        for (int i = 0; i < static_cast<int>(seconds / Engine::StepSeconds + 0.5); ++i) engine.Step();
    }
    // Dereferences the result, so the screen must exist. FindScreen gives null for one that was
    // destroyed after hiding.
    ScreenPresenter& Screen(ScreenName name) { return *navigation.FindScreen(name); }
    int Order(ScreenName name) { return Screen(name).GetUILayerConfigurator().AppliedOrder(); }
    std::vector<ScreenName> Stack() const { return navigation.NavigationStack(); }
    /// The main screen at the bottom, focused, as after the first level load.
    void Boot() {
        Show(ScreenName::MainScreen);
        Wait(0.6);
        // Forgets the main screen's own events, so a test sees just those it causes.
        log.clear();
    }
};
using enum ScreenName;
}  // namespace

TEST(Navigation, TheFirstLevelLoadEndsWithTheMainScreenAloneAndFocused) {
    Navigation ui;
    ui.Run(NavigationCommand().CloseAllScreens().ShowNextScreen(LoadingScreen).WithoutAnimation());
    EXPECT_EQ(ui.Stack(), std::vector{LoadingScreen});
    // Without animation the screen has its resting order and its focus right away, before any
    // step.
    EXPECT_EQ(ui.Order(LoadingScreen), 300);
    EXPECT_TRUE(ui.Screen(LoadingScreen).IsFocused());

    ui.Show(MainScreen);
    // The loading screen leaves the stack at once, although it is still fading out.
    EXPECT_EQ(ui.Stack(), std::vector{MainScreen});
    // A screen on its way out stands 25 above its layer's base and one on its way in 30 above:
    // here 300 + 25 and 0 + 30. For popups, with a base of 200, the tests below expect 225 and
    // 230.
    EXPECT_EQ(ui.Order(LoadingScreen), 325);  // fading out above the popups
    EXPECT_EQ(ui.Order(MainScreen), 30);
    EXPECT_FALSE(ui.Screen(LoadingScreen).IsFocused());
    ui.Wait(0.6);
    EXPECT_TRUE(ui.Screen(MainScreen).IsFocused());
    EXPECT_EQ(ui.Order(MainScreen), 2);
    EXPECT_FALSE(ui.screens.Find("LoadingScreen")->IsActiveSelf());
    // The main screen on its own does not count as active here, while a popup over it does, as the
    // next test expects.
    EXPECT_FALSE(ui.navigation.IsSomeScreenActiveNow());
}

TEST(Navigation, ClosingThePopupsLaysOrdersThenFadesTheNextOneIn) {
    Navigation ui;
    ui.Boot();
    ui.Show(ManagerPopup);  // made once before, so that the stack is laid under it first
    ui.Wait(0.6);
    ui.Screen(ManagerPopup).CloseScreen();
    ui.Wait(0.6);
    ui.Show(TasksPopup);
    ui.Wait(0.6);
    EXPECT_TRUE(ui.navigation.IsSomeScreenActiveNow());
    ui.log.clear();
    ui.Run(NavigationCommand().CloseNonRootScreens().ShowNextScreen(ManagerPopup));
    EXPECT_EQ(ui.Order(MainScreen), 1);
    // Reads CurrentOrder, not the AppliedOrder that the Order helper returns.
    EXPECT_EQ(ui.Screen(TasksPopup).GetUILayerConfigurator().CurrentOrder(), 202);
    EXPECT_EQ(ui.Stack(), (std::vector{MainScreen, ManagerPopup}));
    EXPECT_EQ(ui.Order(ManagerPopup), 230);
    // The hide is logged before the show, and there is no focus entry yet: the new popup gets its
    // focus after it has faded in.
    EXPECT_EQ(ui.log, (std::vector<std::string>{"TasksPopup hide", "ManagerPopup show"}));
    ui.Wait(0.6);
    EXPECT_EQ(ui.Order(ManagerPopup), 203);
    EXPECT_TRUE(ui.Screen(ManagerPopup).IsFocused());
    EXPECT_TRUE(ui.Screen(MainScreen).IsFocused());  // a root screen keeps its focus under a popup
}

TEST(Navigation, ADelayedPopupWaitsForTheNextOneToClose) {
    Navigation ui;
    ui.Boot();
    ui.Run(NavigationCommand().ShowNextScreen(RateUsPopup).DelayedShow());
    // The main screen does not release the delayed popup. It waits until another popup has been
    // shown and closed.
    EXPECT_EQ(ui.Stack(), std::vector{MainScreen});
    ui.Show(ShopPopup);
    ui.Wait(0.6);
    ui.Screen(ShopPopup).CloseScreen();
    // No step has run since CloseScreen, so the waiting popup is pushed within that call, at 230
    // and thus above the one closing at 225.
    EXPECT_EQ(ui.Stack(), (std::vector{MainScreen, RateUsPopup}));
    EXPECT_EQ(ui.Order(RateUsPopup), 230);
    EXPECT_EQ(ui.Order(ShopPopup), 225);
    ui.Wait(0.6);
    EXPECT_FALSE(ui.screens.Find("ShopPopup")->IsActiveSelf());
    EXPECT_TRUE(ui.Screen(RateUsPopup).IsFocused());
}

TEST(Navigation, AToastsLayerScreenTakesNoFocusAndOutlivesClosingThePopups) {
    Navigation ui;
    ui.Boot();
    ui.Show(ShopPopup);
    ui.Wait(0.6);
    ui.Show(EventResultsPopup);
    ui.Wait(0.6);
    // The toast is on the stack above the shop, yet the shop keeps both focus and input.
    EXPECT_TRUE(ui.Screen(ShopPopup).IsFocused());
    EXPECT_TRUE(ui.Screen(ShopPopup).CanvasGroup().interactable);
    // Closes the shop and spares the toast. The second command takes the toast as well.
    ui.Run(NavigationCommand().CloseNonRootScreens());
    EXPECT_EQ(ui.Stack(), (std::vector{MainScreen, EventResultsPopup}));
    ui.Run(NavigationCommand().CloseNonRootScreensAndToasts());
    EXPECT_EQ(ui.Stack(), std::vector{MainScreen});
}

TEST(Navigation, CommandsThatOnlyCloseLeaveWhatCannotBeClosed) {
    Navigation ui;
    // On an empty stack both closing steps must change nothing.
    ui.Run(NavigationCommand().CloseAllScreens().CloseNonRootScreens());
    EXPECT_TRUE(ui.Stack().empty());
    ui.Boot();
    ui.Run(NavigationCommand().CloseAllScreens());
    EXPECT_EQ(ui.Stack(), std::vector{MainScreen});
    // The empty log shows that the main screen was neither hidden nor shown again, not just that
    // it ended up on the stack.
    EXPECT_TRUE(ui.log.empty());
}

TEST(Navigation, ShowingAStackedScreenAgainReplaysItWithoutPushingIt) {
    Navigation ui;
    ui.Boot();
    ui.Show(MainScreen);
    EXPECT_EQ(ui.Stack(), std::vector{MainScreen});
    // The show callback runs again, but the stack keeps one entry and the engine counts a warning.
    EXPECT_EQ(ui.log, std::vector<std::string>{"MainScreen show"});
    EXPECT_EQ(ui.engine.WarningCount(), 1);
}

TEST(Navigation, AScreenDestroyedAfterHidingIsMadeAgainOnTheNextRequest) {
    Navigation ui;
    ui.deleteAfterHide = {ShopPopup};
    ui.Boot();
    ui.Show(ShopPopup);
    ui.Wait(0.6);
    ui.Screen(ShopPopup).CloseScreen();
    ui.Wait(0.4);
    EXPECT_EQ(ui.navigation.FindScreen(ShopPopup), nullptr);
    EXPECT_EQ(ui.screens.Find("ShopPopup"), nullptr);
    ui.Show(ShopPopup);
    EXPECT_EQ(ui.Stack(), (std::vector{MainScreen, ShopPopup}));
    EXPECT_EQ(ui.log.back(), "ShopPopup show");
}

TEST(Navigation, AScreenWithoutATemplateIsReportedAndStaysUnshown) {
    Navigation ui;
    ui.Boot();
    ui.Show(SettingsPopup);
    ui.Show(SettingsPopup);  // still marked as being made: only tried
    EXPECT_EQ(ui.engine.ErrorCount(), 1);
    EXPECT_EQ(ui.Stack(), std::vector{MainScreen});
}

TEST(Transitions, StoppingAFadeSnapsItToItsEndWithoutItsCallback) {
    Engine engine{{}};
    auto& group = engine.Root().AddChild("screen").Add<VisibilityGroup>();
    AlphaTransition fade(group, 0, 1, 0.5);
    group.alpha = 0.3f;
    fade.KillAnim();  // never played: nothing changes
    EXPECT_FLOAT_EQ(group.alpha, 0.3f);
    bool ended = false;
    fade.PerformAnimation([&] { ended = true; });
    // Fifteen steps leave the half-second fade part way, so the stop below has something to snap.
    for (int i = 0; i < 15; ++i) engine.Step();
    EXPECT_GT(group.alpha, 0);
    EXPECT_LT(group.alpha, 1);
    fade.KillAnim();
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // Steps well past the fade's length, to show that the callback does not come late either.
    for (int i = 0; i < 60; ++i) engine.Step();
    EXPECT_FALSE(ended);
    // A fade that completed on its own still snaps back to its end when stopped later.
    fade.PerformAnimation([&] { ended = true; });
    for (int i = 0; i < 60; ++i) engine.Step();
    EXPECT_TRUE(ended);
    group.alpha = 0.5f;
    // Unlike the first KillAnim, this one has an effect, because the fade has been played: alpha
    // goes from 0.5 to 1.
    fade.KillAnim();
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

TEST(Transitions, AScaleShowsTheGroupAtOnceAndEndsAtItsScale) {
    Engine engine{{}};
    auto& group = engine.Root().AddChild("screen").Add<VisibilityGroup>();
    group.alpha = 0;
    ScaleTransition grow(group, 0, 1, 0.5);
    grow.PerformAnimation({});
    // Growth in a group with alpha 0 could not be seen, so alpha jumps to 1 while the scale still
    // starts at 0.
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(group.GetNode().LocalScale().x, 0);
    // At 60 steps a second the half second takes 30, and one more gets past the end.
    for (int i = 0; i < 31; ++i) engine.Step();
    EXPECT_FLOAT_EQ(group.GetNode().LocalScale().x, 1);
}
