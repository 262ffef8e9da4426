#pragma once

class Column;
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
