#pragma once

#include "ui/screens/new_level/new_level_screen_presenter.h"

class Node;
class Theme;

/// The new-level screen: a dialog with the level in a big star, its two rewards, what it unlocks, and the
/// claim buttons.
void BuildNewLevelScreen(Node& root, const Theme& theme, NewLevelScreenServices services);
