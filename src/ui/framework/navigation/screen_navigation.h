#pragma once

#include <vector>

#include "ui/framework/navigation/navigation_command.h"

/// What the boot and the game need of the screen system: one entry point for every request, and the open
/// screens for the developers' tools.
class IScreenNavigation {
public:
    virtual ~IScreenNavigation() = default;

    virtual void ExecuteNavigationCommand(NavigationCommand command) = 0;
    /// The screens on the navigation stack, bottom first.
    virtual std::vector<ScreenName> NavigationStack() const = 0;
};
