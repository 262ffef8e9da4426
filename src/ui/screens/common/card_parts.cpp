/*
 * Builds pieces that several cards share, as child nodes under a parent the caller gives. Each
 * function sets up layout and style, leaves the texts empty and returns references to the parts,
 * which the caller then fills in. Those references point into the node tree, so they are good only
 * while the nodes exist.
 */
#include "ui/screens/common/card_parts.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/hold_to_upgrade_button.h"
#include "ui/framework/theme/theme.h"

CardHeaderParts CardHeader(Node& card, const Theme& theme, const Sprite& picture, float pictureSize) {
    auto& top = theme.MakeRow(card, "top", 24);
    top.fitHeight = true;
    top.crossAlign = Align::Start;
    auto& image = theme.Icon(top.GetNode(), "picture", picture, pictureSize);
    image.size = {pictureSize, pictureSize};
    auto& details = theme.MakeColumn(top.GetNode(), "details", 8);
    // The picture has a fixed size, so the details column is the one that takes up the rest of the
    // row.
    details.flexible = 1;
    details.fitHeight = true;
    details.crossAlign = Align::Stretch;
    auto& titleRow = theme.MakeRow(details.GetNode(), "titleRow", 12);
    titleRow.fitHeight = true;
    auto& title = theme.Label(titleRow.GetNode(), "title", "", TextSize::Title, theme.Dark());
    title.Fit(false, true);
    // The title stretches in its row, so whatever a caller adds to titleRow later ends up after
    // it.
    title.flexible = 1;
    title.EditStyle().horizontal = TextAlign::Start;
    // The order must match the fields of CardHeaderParts, as they are bound by position.
    return {image, details, titleRow, title};
}

TextWidget& LevelStar(Node& parent, const Theme& theme, float size) {
    auto& row = theme.MakeRow(parent, "starRow", 0);
    row.fitHeight = true;
    row.mainAlign = Align::Center;
    auto& star = theme.Icon(row.GetNode(), "star", theme.Icons().starGold, size);
    auto& level = theme.Label(star.GetNode(), "level", "", TextSize::Title);
    // The label is a child of the star and fills it, inset by a tenth of the size on one edge to
    // sit lower or higher than the exact middle: a size of 80 gives 8.
    level.Fill({0, size * 0.1f, 0, 0});
    return level;
}

HoldToUpgradeButton& UpgradeButton(Node& parent, const Theme& theme, std::string name, ButtonState state,
                                   glm::vec2 size) {
    auto& button = parent.AddChild(std::move(name)).Add<Button>();
    button.size = size;
    button.flexible = 1;
    // The sprite lookup is dereferenced at once, so the state passed in must have a sprite in the
    // theme.
    auto& image = theme.ButtonBackground(button.GetNode(), *theme.Sprites().GetButtonSprite(state));
    auto& texts = button.GetNode().AddChild("texts").Add<Column>();
    texts.Fill({16, 22, 16, 8});
    texts.spacing = 0;
    texts.mainAlign = Align::Center;
    texts.crossAlign = Align::Stretch;
    auto& hint = theme.Label(texts.GetNode(), "hint", "", TextSize::Small);
    hint.Fit(false, true);
    auto& main = theme.Label(texts.GetNode(), "label", "", TextSize::Button);
    main.Fit(false, true);
    auto& power = theme.Label(texts.GetNode(), "energy", "", TextSize::Small);
    power.Fit(false, true);
    theme.Squash(button);
    // The hold behaviour goes on the same node as the Button and drives the background and the
    // three labels made above.
    return button.GetNode().Add<HoldToUpgradeButton>(EnchantedButton::Parts{button, image, main, &hint, &power},
                                                     theme.Sprites(), theme.Materials());
}
