#pragma once

class Node;
class Theme;
struct Sprite;

/// The loading screen: the factory town at dawn, the game's name large, and the bar.
void BuildLoadingScreen(Node& root, const Theme& theme, const Sprite& background);
