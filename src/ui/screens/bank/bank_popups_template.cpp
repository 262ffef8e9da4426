/*
 * Builds the two bank popups from theme parts: a bottom sheet, an offer card with picture and
 * text, and a watch button. Each builder adds its own amount or time row to the column that
 * OfferCard returns, then hands the widgets to the view and adds the presenter. The view has to be
 * on the root first, since the presenter works through it from its awake step on.
 */
#include "ui/screens/bank/bank_popups_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"

namespace {

constexpr float PictureSize = 220;

/// The card of an offer: its picture over the line that says what it gives; the card's column takes the rest.
Column& OfferCard(Node& body, const Theme& theme, const Sprite& picture, std::string_view textKey) {
    // Children are laid out in the order they are added, so the picture has to come before the
    // details column to stand above it.
    auto& card = theme.Card(body, "offer");
    card.crossAlign = Align::Center;
    theme.Icon(card.GetNode(), "picture", picture, PictureSize);
    auto& details = theme.MakeColumn(card.GetNode(), "details", 16);
    // The width is fixed at 960 below, while the height follows the text and whatever the caller
    // adds.
    details.Fit(false, true);
    details.size.x = 960;
    details.crossAlign = Align::Stretch;
    theme.Paragraph(details.GetNode(), textKey);
    return details;
}

EnchantedButton& WatchButton(Node& body, const Theme& theme, std::string_view textKey) {
    auto& button = theme.TextButton(body, "watchButton", textKey, ButtonState::Ads, {0, 170});
    // Sets the caption again, now with an inline sprite in front of the translated text, which the
    // key given to TextButton can't carry.
    button.ConfigureView({.buttonState = ButtonState::Ads,
                          .mainTextMaterial = TextMaterialType::Base,
                          .mainText = "<sprite=2> " + theme.Text(textKey)});
    return button;
}

}  // namespace

void BuildInstantCashPopup(Node& root, const Theme& theme, BankPopupServices services,
                           const InstantCashManager& instantCash, FlyingItemsController& flying) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    auto dialog = theme.Sheet(root, "InstantCashTitle");
    auto& details = OfferCard(dialog.body.GetNode(), theme, theme.Icons().bankInstant, "InstantCashText");
    // Starts empty; the presenter writes the amount at every opening through SetRewardAmount. This
    // label is also the spawn position below, so the dollars fly out of the number itself.
    auto& reward = theme.Label(details.GetNode(), "rewardAmountText", "", TextSize::Title, theme.Dark());
    reward.Fit(false, true);
    auto& watch = WatchButton(dialog.body.GetNode(), theme, "InstantCashWatch");
    root.Add<InstantCashPopupView>(InstantCashPopupView::Widgets{
        .rewardAmountText = reward,
        .closeButton = dialog.closeButton,
        .watchButton = watch,
        .cashSpawnPosition = reward,
    });
    root.Add<InstantCashPopupPresenter>(services, instantCash, flying);
}

void BuildTemporaryBoostPopup(Node& root, const Theme& theme, BankPopupServices services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    auto dialog = theme.Sheet(root, "TemporaryBoostTitle");
    auto& details = OfferCard(dialog.body.GetNode(), theme, theme.Icons().bankBoost, "TemporaryBoostText");
    auto& time = theme.MakeRow(details.GetNode(), "time", 16);
    time.fitHeight = true;
    auto bar = theme.ProgressBar(time.GetNode(), "progress", {0, 64});
    // The bar takes the width that the total time leaves in the row, so a longer time text makes
    // the bar shorter.
    bar.slider.flexible = 1;
    auto& total = theme.Label(time.GetNode(), "totalTime", "", TextSize::Body, theme.Dark());
    total.Fit(true, true);
    auto& watch = WatchButton(dialog.body.GetNode(), theme, "Add10Min");
    // The view keeps references to these widgets, so they must live as long as it does. The label
    // over the bar shows the time left, the one beside it the whole length.
    root.Add<TemporaryBoostPopupView>(TemporaryBoostPopupView::Widgets{
        .closeButton = dialog.closeButton,
        .watchButton = watch,
        .remainTime = bar.label,
        .totalTime = total,
        .progress = bar.slider,
    });
    root.Add<TemporaryBoostPopupPresenter>(services);
}
