#pragma once

class Node;
class Theme;
class ScreenCoordinator;
class ScreenNavigationSystem;
struct MainScreenModel;

/// The heads-up display: counters along the top, the location's name under them, the boost and cash buttons
/// on the right, and the four buttons to the other screens along the bottom.
void BuildMainScreen(Node& root, const Theme& theme, MainScreenModel& model, ScreenNavigationSystem& navigation,
                     ScreenCoordinator& coordinator);
