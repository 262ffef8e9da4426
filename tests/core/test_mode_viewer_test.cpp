/*
 * Checks the overlay of test builds, which shows the frame rate and, after a click, the identity
 * of the build. Its layout scales with the screen width, and its averages come from the frame
 * times passed to OnFrame, so the tests need no rendering. The settings it takes are made from the
 * game's own settings, and outside test builds it records nothing.
 */
#include "core/build/test_mode_viewer.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {
const BuildSettings TestBuild{.isTestMode = true,
                              .environment = EnvironmentType::Stage,
                              .versionInfo = "0.3.1",
                              .commitShortHash = "a1b2c3d",
                              .buildTime = "2026-12-29 10:00"};
}

TEST(TestModeViewer, ScalesFromTheReferenceWidth) {
    TestModeViewer reference(TestBuild, 1125, 2436);
    EXPECT_EQ(reference.FpsRect().x, 30);
    EXPECT_EQ(reference.FpsRect().width, 150);
    EXPECT_EQ(reference.FpsRect().height, 60);
    EXPECT_EQ(reference.FontSize(), 40);
    // The box sits at the bottom: 2436 - 100 = 2336.
    EXPECT_EQ(reference.InfoBoxRect().y, 2336);
    EXPECT_EQ(reference.InfoBoxRect().width, 1125);

    // Twice the reference width of 1125 doubles margins, sizes and font alike.
    TestModeViewer doubled(TestBuild, 2250, 4872);
    EXPECT_EQ(doubled.FpsRect().y, 60);
    EXPECT_EQ(doubled.FpsRect().width, 300);
    EXPECT_EQ(doubled.FpsRect().height, 120);
    EXPECT_EQ(doubled.FontSize(), 80);
}

TEST(TestModeViewer, AveragesTheLastFiveAndTheLastThousandFrames) {
    TestModeViewer viewer(TestBuild, 1125, 2000);
    viewer.OnFrame(1.0 / 60);
    EXPECT_EQ(viewer.BigAverageFps(), 60);
    // The long average uses the frames it has so far, but the short one stays 0 until five frames
    // are in.
    EXPECT_EQ(viewer.SmallAverageFps(), 0);
    for (int i = 0; i < 4; ++i) viewer.OnFrame(1.0 / 60);
    EXPECT_EQ(viewer.SmallAverageFps(), 60);
    EXPECT_EQ(viewer.ButtonText(), "60 (60)");

    // With the five frames above this makes 500 at 60. Another 500 at 10 fill the ring of 1000,
    // and (500 * 60 + 500 * 10) / 1000 = 35.
    for (int i = 0; i < 495; ++i) viewer.OnFrame(1.0 / 60);
    for (int i = 0; i < 500; ++i) viewer.OnFrame(1.0 / 10);
    EXPECT_EQ(viewer.BigAverageFps(), 35);
    for (int i = 0; i < 500; ++i) viewer.OnFrame(1.0 / 10);
    EXPECT_EQ(viewer.BigAverageFps(), 10);  // the frames at 60 have left the ring
    EXPECT_EQ(viewer.SmallAverageFps(), 10);

    // A frame time of zero has no finite rate, so it needs a case of its own.
    viewer.OnFrame(0);  // an instant frame counts as 0
    EXPECT_EQ(viewer.CurrentFps(), 0);
}

TEST(BuildSettings, ComeFromTheGamesSettings) {
    int warnings = 0;
    Engine engine({.log = [&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; }});
    BuildSettings build =
        BuildSettingsFrom(Settings{.isTestMode = true, .environment = "Stage", .versionInfo = "0.3.1"});
    EXPECT_TRUE(build.isTestMode);
    EXPECT_EQ(build.environment, EnvironmentType::Stage);
    EXPECT_EQ(build.versionInfo, "0.3.1");
    EXPECT_EQ(warnings, 0);
    // An unknown environment name falls back to Prod and logs a warning instead of failing.
    EXPECT_EQ(BuildSettingsFrom(Settings{.environment = "Moon"}).environment, EnvironmentType::Prod);
    EXPECT_EQ(warnings, 1);
}

TEST(TestModeViewer, TogglesTheBuildsIdentityAndIsOffOutsideTestBuilds) {
    TestModeViewer viewer(TestBuild, 1125, 2000);
    EXPECT_FALSE(viewer.IsInfoShowing());
    viewer.Click();
    EXPECT_TRUE(viewer.IsInfoShowing());
    EXPECT_EQ(viewer.InfoText(), "2026-12-29 10:00 | Stage | 0.3.1 | a1b2c3d");

    // Default settings are not a test build, so the frame passed in below leaves the average at 0.
    TestModeViewer release(BuildSettings{}, 1125, 2000);
    EXPECT_FALSE(release.IsEnabled());
    release.OnFrame(1.0 / 60);
    EXPECT_EQ(release.BigAverageFps(), 0);
}
