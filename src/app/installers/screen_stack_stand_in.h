#pragma once

#include <algorithm>
#include <vector>

#include "engine/log/log.h"
#include "ui/framework/navigation/screen_navigation.h"

/// Keeps the navigation stack by name until the screen system that draws the screens is installed in its
/// place: close-all keeps the bottom screen, a root screen (loading, main) replaces the whole stack, any other
/// screen goes on top once.
class ScreenStackStandIn final : public IScreenNavigation {
public:
    void ExecuteNavigationCommand(NavigationCommand command) override {
        if (command.IsCloseAllScreens() && _stack.size() > 1) _stack.resize(1);
        if (!command.IsNextScreenInQueue()) return;
        const auto next = command.NextScreenName();
        if (next == ScreenName::LoadingScreen || next == ScreenName::MainScreen) _stack.clear();
        if (std::ranges::find(_stack, next) == _stack.end()) _stack.push_back(next);
        Log::Info("Screen {} shown", ToString(next));
    }
    std::vector<ScreenName> NavigationStack() const override { return _stack; }

private:
    std::vector<ScreenName> _stack;
};
