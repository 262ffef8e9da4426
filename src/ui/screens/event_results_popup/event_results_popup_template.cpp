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
constexpr float TopOffset = 440;  // under the counters and the event badges' first row
}  // namespace

void BuildEventResultsPopup(Node& root, const Theme& theme, EventScreensServices& services) {
    const ThemeIcons& icons = theme.Icons();
    theme.ScreenRoot(root, UIOrderLayer::Toasts);
    // A card near the top, not a dialog: the factory stays playable around it.
    auto& zone = root.AddChild("clickZone").Add<Button>();
    zone.Anchor({0.5f, 1}, {0.5f, 1}, {0, -TopOffset});
    zone.size = {1125 - 2 * Margin, 0};
    zone.fitHeight = true;
    Column& card = theme.Card(zone.GetNode(), "card");
    card.Fill();
    card.ignoreLayout = false;
    Row& content = theme.MakeRow(card.GetNode(), "content", 24);
    content.crossAlign = Align::Center;
    ImageWidget& person = theme.Icon(content.GetNode(), "personIcon", icons.manager, 200);
    ImageWidget& profession = theme.Icon(person.GetNode(), "professionIcon", icons.manager, 90);
    profession.ignoreLayout = true;
    profession.Anchor({1, 0}, {0.8f, 0.2f});
    Column& texts = theme.MakeColumn(content.GetNode(), "texts", 8);
    texts.flexible = 1;
    texts.crossAlign = Align::Stretch;
    auto& title = theme.Label(texts.GetNode(), "titleText", "", TextSize::Button, theme.Dark());
    title.Fit(false, true);
    auto& shortDescription = theme.Label(texts.GetNode(), "shortDescription", "", TextSize::Small, theme.Dark());
    shortDescription.Fit(false, true);
    auto& longDescription = theme.Label(texts.GetNode(), "longDescription", "", TextSize::Small, theme.Dark());
    longDescription.Fit(false, true);
    longDescription.EditStyle().wrap = true;

    Row& results = theme.MakeRow(texts.GetNode(), "results", 16);
    results.crossAlign = Align::Center;
    Row& reward = theme.Pill(results.GetNode(), "rewardBlock");
    reward.padding = {24, 4, 24, 4};
    auto& rewardAmount = theme.Label(reward.GetNode(), "rewardAmount", "", TextSize::Body);
    Row& effect = theme.MakeRow(results.GetNode(), "effectBlock", 8);
    ImageWidget& effectIcon = theme.Icon(effect.GetNode(), "effectIcon", icons.arrowUp, 90);
    ImageWidget& ratingUp = theme.Icon(results.GetNode(), "ratingUp", icons.starGold, 80);
    ImageWidget& ratingDown = theme.Icon(results.GetNode(), "ratingDown", icons.starEmpty, 80);

    Button& close = theme.IconButton(zone.GetNode(), "closeButton", ButtonLook::Close, icons.close, {110, 110});
    close.ignoreLayout = true;
    close.Anchor({1, 1}, {0.7f, 0.7f});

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
    root.Add<EventResultsPopupPresenter>(services);
}
