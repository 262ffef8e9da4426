/*
 * Runs the loading screen through the navigation system with a progress value the tests set by
 * hand. The bar moves with time while progress is still 0 and fills once it reaches 1; then the
 * screen fades, closes and reports that it has finished. The second test lets the main screen take
 * its place first.
 */
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "main_screen_fixture.h"
#include "ui/screens/loading/loading_screen_view.h"
#include "ui/screens/loading/loading_screen_view_info.h"

namespace {
struct LoadingFixture : MainScreenFixture {
    Property<float> progress{0};
    int finished = 0;

    void ShowLoading() {
        // Progress is reset before the screen opens; left at 1 from an earlier load, it would show
        // the new one as already done.
        progress.Set(0);
        navigation.ExecuteNavigationCommand(
            NavigationCommand()
                .CloseAllScreens()
                .ShowNextScreen(ScreenName::LoadingScreen)
                .WithExtraData(
                    LoadingScreenViewInfo{.LoadingFinished = [this] { ++finished; }, .LoadingProgress = &progress})
                .WithoutAnimation());
    }
    LoadingScreenView& View() { return *screens.Find("LoadingScreen")->Get<LoadingScreenView>(); }
};
}  // namespace

TEST(LoadingScreen, TheBarCreepsToNoLessThanFourFifthsAndFillsWhenTheLoadIsDone) {
    LoadingFixture ui;
    ui.ShowLoading();
    EXPECT_EQ(ui.navigation.NavigationStack(), std::vector{ScreenName::LoadingScreen});
    ui.Wait(0.5);
    const float early = ui.View().BarValue();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 0.36f);
    ui.Wait(5);  // the load takes long: the bar waits between 80 and 100 %
    EXPECT_GE(ui.View().BarValue(), 0.8f);
    EXPECT_LE(ui.View().BarValue(), 1.0f);
    EXPECT_EQ(ui.finished, 0);

    ui.progress.Set(1);
    // The bar is full and the screen counts as hidden by now, but the callback and the empty stack
    // are checked only after the fade.
    ui.Wait(0.55);
    EXPECT_FLOAT_EQ(ui.View().BarValue(), 1);
    EXPECT_FALSE(ui.View().IsShowing().Value());
    ui.Wait(0.35);  // its own fade out
    EXPECT_EQ(ui.finished, 1);
    EXPECT_TRUE(ui.navigation.NavigationStack().empty());

    ui.ShowLoading();  // the next location starts from an empty bar
    EXPECT_LT(ui.View().BarValue(), 0.01f);
}

TEST(LoadingScreen, TheMainScreenTakesOverOnceTheLocationHasLoaded) {
    LoadingFixture ui;
    ui.ShowLoading();
    ui.Wait(0.7);
    ui.ShowMain();  // the root screen closes the loading screen
    ui.progress.Set(1);
    ui.Wait(0.6);
    EXPECT_EQ(ui.navigation.NavigationStack(), std::vector{ScreenName::MainScreen});
    // The finished callback still has to run exactly once, although another screen has taken over.
    EXPECT_EQ(ui.finished, 1);
    EXPECT_FALSE(ui.screens.Find("LoadingScreen")->IsActiveSelf());
}
