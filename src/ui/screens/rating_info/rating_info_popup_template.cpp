/*
 * Builds the rating popup: a button over the whole screen, a dialog with the stars, the level and
 * an explanation, and a card with three bonus lines. The stars start empty and the figures blank;
 * the view receives them and fills them whenever the presenter calls ConfigureView. The view is
 * added to the root before the presenter, which looks it up there when it wakes.
 */
#include "ui/screens/rating_info/rating_info_popup_template.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/rating_info/rating_info_popup_presenter.h"
#include "ui/screens/rating_info/rating_info_popup_view.h"

namespace {

/// One bonus: what it is, and its signed percentage.
TextWidget& BonusLine(Node& parent, const Theme& theme, std::string name, std::string_view key, ImageWidget** arrow) {
    // Lays out a label, an optional arrow and the value, which is returned for the view to fill.
    // `arrow` may be null for a line without one; otherwise it receives the address of the new
    // icon.
    auto& row = theme.MakeRow(parent, std::move(name), 16);
    row.fitHeight = true;
    auto& label = theme.Label(row.GetNode(), "label", theme.Text(key), TextSize::Body, theme.Dark());
    label.Fit(false, true);
    // The label takes the spare width, which pushes the arrow and the value to the far end of the
    // row.
    label.flexible = 1;
    label.EditStyle().horizontal = TextAlign::Start;
    if (arrow) *arrow = &theme.Icon(row.GetNode(), "arrow", theme.Icons().arrowUp, 56);
    // Green is only the starting look; the view picks green or red by the sign each time it sets
    // the text.
    auto& value = theme.Label(row.GetNode(), "value", "", TextSize::Title, TextMaterialType::Green);
    value.Fit(true, true);
    return value;
}

}  // namespace

void BuildRatingInfoPopup(Node& root, const Theme& theme, const NewReputationDataProxy& reputation) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    // A tap anywhere around the dialog closes it too: the backdrop lets those taps through to this button.
    auto& overlay = root.AddChild("overlayButton").Add<Button>();
    overlay.Fill();
    auto dialog = theme.Dialog(root, "RatingTitle");
    dialog.root.catchesTouches = false;

    auto& body = dialog.body.GetNode();
    auto& starsRow = theme.MakeRow(body, "stars", 8);
    starsRow.fitHeight = true;
    starsRow.mainAlign = Align::Center;
    // The view's Widgets has an array of the same size and divides the top level by it, so the
    // number of stars must change in both places and in the loop.
    std::array<ImageWidget*, 5> stars{};
    for (int i = 0; i < 5; ++i)
        stars[i] = &theme.Icon(starsRow.GetNode(), fmt::format("star{}", i), theme.Icons().starEmpty, 130);
    auto& ratingRow = theme.MakeRow(body, "rating", 4);
    ratingRow.fitHeight = true;
    ratingRow.mainAlign = Align::Center;
    // The level and its maximum are separate labels so that the "3" of "3/5" can be larger than
    // the "/5".
    auto& rating = theme.Label(ratingRow.GetNode(), "ratingText", "", TextSize::Huge, theme.Dark());
    rating.Fit(true, true);
    auto& maxRating = theme.Label(ratingRow.GetNode(), "maxRatingText", "", TextSize::Title, theme.Dark());
    maxRating.Fit(true, true);
    theme.Paragraph(body, "RatingExplained");

    auto& card = theme.Card(body, "bonuses");
    // Set by the income line, the only one with an arrow. The view is given `*arrow` below, so
    // that call must come first and must pass this address.
    ImageWidget* arrow = nullptr;
    auto& income = BonusLine(card.GetNode(), theme, "income", "RatingIncomeBonus", &arrow);
    // The line named "epic" becomes the view's rareContractsChanceText, which the presenter fills
    // with the epic contract chance: both words stand for the same bonus.
    auto& rare = BonusLine(card.GetNode(), theme, "epic", "RatingEpicChance", nullptr);
    auto& legendary = BonusLine(card.GetNode(), theme, "legendary", "RatingLegendaryChance", nullptr);

    root.Add<RatingInfoPopupView>(RatingInfoPopupView::Widgets{.closeButton = dialog.closeButton,
                                                               .overlayButton = overlay,
                                                               .ratingText = rating,
                                                               .maxRatingText = maxRating,
                                                               .bonusMoneyText = income,
                                                               .rareContractsChanceText = rare,
                                                               .legendaryContractsChanceText = legendary,
                                                               .stars = stars,
                                                               .incomeArrowImage = *arrow},
                                  theme);
    root.Add<RatingInfoPopupPresenter>(reputation);
}
