#pragma once

#include <functional>
#include <map>

#include "ui/framework/screens/screens_installer.h"

class ScreenCoordinator;
class ScreenNavigationSystem;
class Theme;
struct MainScreenModel;
struct Sprite;

/// The run's services that the screens' presenters are given. Each is made by the run-wide installer; a
/// screen is built from its template the first time it is shown, when all of them exist.
struct ScreenServices {
    const Theme& theme;
    const Sprite& loadingBackground;
    /// Made when the main screen is first built, after the boot has loaded the game it shows.
    std::function<MainScreenModel&()> mainScreen;
    ScreenNavigationSystem& navigation;
    ScreenCoordinator& coordinator;
};

/// Every screen of the game, by name, with the services its presenter needs bound: one entry per screen.
std::map<ScreenName, ScreenTemplate> ScreenTemplates(const ScreenServices& services);
