#pragma once

class Node;
class Theme;

/// The overlay lives beside the screens for the whole run; the app hands it to the tutorial runner.
void BuildTutorialOverlay(Node& root, const Theme& theme);
