#include "ui/screens/common/card_parts.h"

#include "engine/scene/node.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"

CardHeaderParts CardHeader(Node& card, const Theme& theme, const Sprite& picture, float pictureSize) {
    auto& top = theme.MakeRow(card, "top", 24);
    top.fitHeight = true;
    top.crossAlign = Align::Start;
    auto& image = theme.Icon(top.GetNode(), "picture", picture, pictureSize);
    image.size = {pictureSize, pictureSize};
    auto& details = theme.MakeColumn(top.GetNode(), "details", 8);
    details.flexible = 1;
    details.fitHeight = true;
    details.crossAlign = Align::Stretch;
    auto& titleRow = theme.MakeRow(details.GetNode(), "titleRow", 12);
    titleRow.fitHeight = true;
    auto& title = theme.Label(titleRow.GetNode(), "title", "", TextSize::Title, theme.Dark());
    title.Fit(false, true);
    title.flexible = 1;
    title.EditStyle().horizontal = TextAlign::Start;
    return {image, details, titleRow, title};
}

TextWidget& LevelStar(Node& parent, const Theme& theme, float size) {
    auto& row = theme.MakeRow(parent, "starRow", 0);
    row.fitHeight = true;
    row.mainAlign = Align::Center;
    auto& star = theme.Icon(row.GetNode(), "star", theme.Icons().starGold, size);
    auto& level = theme.Label(star.GetNode(), "level", "", TextSize::Title);
    level.Fill({0, size * 0.1f, 0, 0});
    return level;
}
