/*
 * Builds the popup's node tree and puts its view and presenter on the root. Every card gets the
 * widgets of both the locked and the unlocked state, and LevelCardView later shows the ones that
 * apply. The cards are made in the order of GameLevelId and passed to the view, which the
 * presenter then finds on the same node.
 */
#include "ui/screens/welcome_back/welcome_back_popup_template.h"

#include <fmt/format.h>

#include "core/named_enum.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/common/card_parts.h"
#include "ui/screens/welcome_back/welcome_back_popup_view.h"

namespace {

constexpr float IconSize = 220;

LevelCardView& BuildLevelCard(Node& parent, const Theme& theme, GameLevelId level) {
    auto& card = theme.Card(parent, fmt::format("{}", level));
    auto& background = Theme::BackgroundOf(card);

    auto header = CardHeader(card.GetNode(), theme, theme.Icons().locations, IconSize);
    auto& icon = header.picture;
    auto& details = header.details;
    auto& titleRow = header.titleRow;
    auto& title = header.title;
    // The pin shares the title's row, and its label fits its text in both directions because the
    // wording changes with the state.
    auto& pin = theme.Pill(titleRow.GetNode(), "pin");
    pin.fitHeight = true;
    auto& pinIcon = theme.Icon(pin.GetNode(), "pinIcon", theme.Icons().lock, 48);
    auto& pinText = theme.Label(pin.GetNode(), "pinText", "", TextSize::Small);
    pinText.Fit(true, true);

    auto bar = theme.ProgressBar(details.GetNode(), "progress", {0, 56});
    auto& description = theme.Label(details.GetNode(), "description", "", TextSize::Body, theme.Dark());
    description.Fit(false, true);

    // Income and required level share this row after one title; Spawn shows one of them and words
    // the title to match.
    auto& infoRow = theme.MakeRow(details.GetNode(), "infoRow", 12);
    infoRow.fitHeight = true;
    infoRow.mainAlign = Align::Start;
    auto& infoTitle = theme.Label(infoRow.GetNode(), "infoTitle", "", TextSize::Body, theme.Dark());
    infoTitle.Fit(true, true);
    auto& income = theme.Label(infoRow.GetNode(), "income", "", TextSize::Body, TextMaterialType::Blue);
    income.Fit(true, true);
    auto& required = theme.Label(infoRow.GetNode(), "requiredLevel", "", TextSize::Body, TextMaterialType::Blue);
    required.Fit(true, true);

    auto& openPrevious = theme.Label(card.GetNode(), "openPrevious", "", TextSize::Body, theme.Dark());
    openPrevious.Fit(false, true);
    auto& buttons = theme.MakeRow(card.GetNode(), "buttons", 20);
    buttons.fitHeight = true;
    // Spawn and the methods it calls replace the labels of the first two buttons, while "Go" stays
    // as written here.
    auto& soft = theme.TextButton(buttons.GetNode(), "softButton", "Claim", ButtonState::Active, {0, 160});
    auto& hard = theme.TextButton(buttons.GetNode(), "hardButton", "MultiplyX3", ButtonState::Ads, {0, 160});
    auto& go = theme.TextButton(buttons.GetNode(), "goButton", "Go", ButtonState::Active, {0, 160});

    // The slider is passed twice: as the object to show or hide, and as the bar whose value is
    // set.
    return card.GetNode().Add<LevelCardView>(
        LevelCardView::Widgets{
            .background = background,
            .icon = icon,
            .titleText = title,
            .progressObject = bar.slider,
            .progressBar = bar.slider,
            .progressText = bar.label,
            .descriptionText = description,
            .pin = pin,
            .pinIcon = pinIcon,
            .pinText = pinText,
            .requiredOrIncomeTitleText = infoTitle,
            .incomeText = income,
            .requiredLevelText = required,
            .openPreviousText = openPrevious,
            .goButton = go.GetButton(),
            .softButton = soft,
            .hardButton = hard,
        },
        theme);
}

}  // namespace

void BuildWelcomeBackPopup(Node& root, const Theme& theme, WelcomeBackPopupServices services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    auto dialog = theme.Dialog(root, "WelcomeBack");
    std::vector<LevelCardView*> cards;
    // WelcomeBackPopupView::Card uses the enum value as the index into this list, so the cards
    // must follow the enum from 0 without gaps.
    for (auto level : EnumValues<GameLevelId>()) cards.push_back(&BuildLevelCard(dialog.body.GetNode(), theme, level));
    root.Add<WelcomeBackPopupView>(WelcomeBackPopupView::Widgets{
        .titleText = dialog.title,
        .closeButtons = {&dialog.closeButton},
        .cards = std::move(cards),
    });
    // The presenter goes on the same node as the view, because its OnAwake looks the view up
    // there.
    root.Add<WelcomeBackPopupPresenter>(services, theme);
}
