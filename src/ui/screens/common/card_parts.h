#pragma once

#include <string>

#include <glm/glm.hpp>

#include "ui/framework/buttons/enchanted_button.h"

class Column;
class HoldToUpgradeButton;
class ImageWidget;
class Node;
class Row;
class TextWidget;
class Theme;
struct Sprite;

/// The top of an object's or a location's card: its picture on the left; on the right its name in a row that
/// has room for more, over a column of details.
struct CardHeaderParts {
    ImageWidget& picture;
    Column& details;
    Row& titleRow;
    TextWidget& title;
};
CardHeaderParts CardHeader(Node& card, const Theme& theme, const Sprite& picture, float pictureSize);

/// A big gold star with the player's level in it, centred in its parent.
TextWidget& LevelStar(Node& parent, const Theme& theme, float size);

/// An upgrade button that repeats while held, with a hint over its price and an energy cost under it; it
/// shares its row's width with its neighbours.
HoldToUpgradeButton& UpgradeButton(Node& parent, const Theme& theme, std::string name, ButtonState state,
                                   glm::vec2 size);
