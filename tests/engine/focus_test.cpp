/*
 * Tests the order and number of focus and quit events, by logging or counting what the handlers
 * hear while the engine is told to change focus or quit.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

TEST(Focus, HandlersHearEachChangeOnceAndAQuitAsALossFirst) {
    Engine engine({.log = {}});
    std::vector<std::string> heard;
    auto focus = engine.FocusChanged().Subscribe([&](bool hasFocus) { heard.push_back(hasFocus ? "back" : "lost"); });
    auto quit = engine.Quitting().Subscribe([&] { heard.push_back("quit"); });

    engine.SetFocus(true);  // already focused
    engine.SetFocus(false);
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_FALSE(engine.QuitRequested());
    // The engine has focus again here, so quitting reports a loss before the quit. The second call
    // adds nothing to the log.
    engine.Quit();
    engine.Quit();
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_FALSE(engine.HasFocus());
    EXPECT_EQ(heard, (std::vector<std::string>{"lost", "back", "lost", "quit"}));
}

TEST(Focus, AQuitWhileAwayReportsNoSecondLoss) {
    Engine engine({.log = {}});
    int losses = 0;
    auto focus = engine.FocusChanged().Subscribe([&](bool hasFocus) { losses += hasFocus ? 0 : 1; });
    engine.SetFocus(false);
    // The focus is already gone, so the quit must not count as another loss.
    engine.Quit();
    EXPECT_EQ(losses, 1);
}

}  // namespace
