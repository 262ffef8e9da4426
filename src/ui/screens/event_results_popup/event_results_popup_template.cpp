/*
 * Builds the card that announces an event: portrait, texts, results and a close button over a
 * click zone that covers the card. Parts for answered and unanswered events are both created, and
 * the view picks between them for each record. The widths are worked out from constants by hand,
 * because wrapped text needs a known width. The view is added before the presenter, which looks it
 * up on the same node.
 */
#include "ui/screens/event_results_popup/event_results_popup_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/event_results_popup/event_results_popup_presenter.h"
#include "ui/screens/event_results_popup/event_results_popup_view.h"

namespace {
constexpr float Margin = 24;
constexpr float TopOffset = 420;              // level with the main screen's first event badge
// 150 + 24 = 174, the column and one margin between it and the card.
constexpr float BadgesColumn = 150 + Margin;  // the main screen's column of event badges, left free
// 1125 - 48 - 174 = 903: a margin on both sides and the badges' column come off the full width.
constexpr float CardWidth = 1125 - 2 * Margin - BadgesColumn;
constexpr float PortraitSize = 160;
constexpr float CloseSize = 110;
}  // namespace

void BuildEventResultsPopup(Node& root, const Theme& theme, EventScreensServices& services) {
    const ThemeIcons& icons = theme.Icons();
    theme.ScreenRoot(root, UIOrderLayer::Toasts);
    // A card near the top, not a dialog: the factory stays playable around it. The click zone lies behind
    // the card's content and takes every tap on it but the close button's.
    Column& card = theme.Card(root, "card");
    // Both offsets are negative to move the card inwards from the corner it is anchored to.
    card.Anchor({1, 1}, {1, 1}, {-Margin, -TopOffset});
    card.size = {CardWidth, 0};
    // Created before the content and the close button so that it stays behind them; added later,
    // it would lie over the close button and take its taps.
    auto& zone = card.GetNode().AddChild("clickZone").Add<Button>();
    // Outside the layout, the zone can fill the card without taking a place in its column.
    zone.ignoreLayout = true;
    zone.Fill();
    Row& content = theme.MakeRow(card.GetNode(), "content", 24);
    content.crossAlign = Align::Center;
    ImageWidget& person = theme.Icon(content.GetNode(), "personIcon", icons.manager, PortraitSize);
    ImageWidget& profession = theme.Icon(person.GetNode(), "professionIcon", icons.manager, 72);
    // As a child of the portrait outside its layout, the badge is placed by its anchor alone.
    profession.ignoreLayout = true;
    profession.Anchor({1, 0}, {0.8f, 0.2f});
    Column& texts = theme.MakeColumn(content.GetNode(), "texts", 8);
    // 903 - 56 - 160 - 24 - 110 = 553. The close button ignores the layout, so its 110 must be
    // taken off here or the text would run under it.
    texts.size = {CardWidth - 56 - PortraitSize - 24 - CloseSize, 0};  // fixed, so that wrapped text is measured at it
    texts.Fit(false, true);
    texts.crossAlign = Align::Stretch;
    auto& title = theme.Label(texts.GetNode(), "titleText", "", TextSize::Button, theme.Dark());
    title.Fit(false, true);
    // The view shows this label for an answered event and the long one below for an unanswered
    // one, never both.
    auto& shortDescription = theme.Label(texts.GetNode(), "shortDescription", "", TextSize::Small, theme.Dark());
    shortDescription.Fit(false, true);
    shortDescription.EditStyle().wrap = true;
    auto& longDescription = theme.Label(texts.GetNode(), "longDescription", "", TextSize::Small, theme.Dark());
    longDescription.Fit(false, true);
    longDescription.EditStyle().wrap = true;

    Row& results = theme.MakeRow(texts.GetNode(), "results", 16);
    results.crossAlign = Align::Center;
    Row& reward = theme.Pill(results.GetNode(), "rewardBlock");
    reward.padding = {24, 4, 24, 4};
    auto& rewardAmount = theme.Label(reward.GetNode(), "rewardAmount", "", TextSize::Body);
    Row& effect = theme.MakeRow(results.GetNode(), "effectBlock", 8);
    // The arrow is only a starting picture: the view replaces it when a record brings a badge with
    // an icon.
    ImageWidget& effectIcon = theme.Icon(effect.GetNode(), "effectIcon", icons.arrowUp, 90);
    // The view only switches these two on and off, so it gets their nodes and not the images.
    ImageWidget& ratingUp = theme.Icon(results.GetNode(), "ratingUp", icons.starGold, 80);
    ImageWidget& ratingDown = theme.Icon(results.GetNode(), "ratingDown", icons.starEmpty, 80);

    Button& close =
        theme.IconButton(card.GetNode(), "closeButton", ButtonLook::Close, icons.close, {CloseSize, CloseSize});
    // Outside the column, the button keeps to the card's corner, 12 in from both edges, whatever
    // the height of the content.
    close.ignoreLayout = true;
    close.Anchor({1, 1}, {1, 1}, {-12, -12});

    root.Add<EventResultsPopupView>(EventResultsPopupView::Widgets{
        .closeButton = close,
        .clickZone = zone,
        .titleText = title,
        .shortDescription = shortDescription,
        .longDescription = longDescription,
        .rewardBlock = reward.GetNode(),
        .effectBlock = effect.GetNode(),
        .professionIcon = profession,
        .personIcon = person,
        .rewardAmount = rewardAmount,
        .effectIcon = effectIcon,
        .ratingUp = ratingUp.GetNode(),
        .ratingDown = ratingDown.GetNode(),
    });
    // The presenter keeps `services` by reference, so they must outlive the card.
    root.Add<EventResultsPopupPresenter>(services);
}
