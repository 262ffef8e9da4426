/*
 * Builds the widget tree of a conveyor, loader or truck popup: a sheet with a scrolling column and
 * one card per object of the kind. Each card is assembled from rows of icons and labels, most of
 * them blank at first, and its widgets are handed by reference to a card view. The card views are
 * gathered in the order of the kind's ids and given to the popup view, and the presenter is added
 * to the same root last. Nothing here reads a level or a price.
 */
#include "ui/screens/pipeline/pipeline_popup_template.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/hold_to_upgrade_button.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/tutorial/tutorial_target_view.h"
#include "ui/screens/common/card_parts.h"
#include "ui/screens/pipeline/pipeline_popup_view.h"

namespace {

// Height of the visible part of the list; cards beyond it are reached by scrolling.
constexpr float ListHeight = 1500;
constexpr float PictureSize = 230;

/// A figure of the card: its icon, its value, and in green what the next level adds.
struct FigureParts {
    // The theme's cash icon is only what the figure is built with; the card view holds the widget
    // and can give it another picture.
    ImageWidget& icon;
    TextWidget& value;
    TextWidget& gain;
};

// The row takes the height of its contents, and both texts fit themselves to their words, so the
// gain stands right after the value whatever its length.
FigureParts Figure(Node& parent, const Theme& theme, std::string name) {
    auto& row = theme.MakeRow(parent, std::move(name), 10);
    row.fitHeight = true;
    row.mainAlign = Align::Start;
    auto& icon = theme.Icon(row.GetNode(), "icon", theme.Icons().cash, 64);
    auto& value = theme.Label(row.GetNode(), "value", "", TextSize::Body, theme.Dark());
    value.Fit(true, true);
    auto& gain = theme.Label(row.GetNode(), "gain", "", TextSize::Body, TextMaterialType::Green);
    gain.Fit(true, true);
    return {icon, value, gain};
}

// Builds one card from top to bottom: header with stars, progress bar, reward row, two figures,
// the notice text and the two buttons. The returned view is what the popup view later finds by
// index.
PipelineItemCardView& BuildCard(Node& list, const Theme& theme, const ObjectId& id, TutorialDataProxy& tutorial) {
    auto& card = theme.Card(list, std::string(ToString(id)));
    auto& background = Theme::BackgroundOf(card);

    auto header = CardHeader(card.GetNode(), theme, theme.Icons().cash, PictureSize);
    auto& picture = header.picture;
    auto& details = header.details;
    auto& titleRow = header.titleRow;
    auto& title = header.title;
    // The slots start null and the loop fills all four, as "star0" to "star3". The array size and
    // the loop bound must change together.
    std::array<ImageWidget*, 4> stars{};
    for (int i = 0; i < 4; ++i)
        stars[i] = &theme.Icon(titleRow.GetNode(), fmt::format("star{}", i), theme.Icons().starEmpty, 56);

    auto& progressRow = theme.MakeRow(details.GetNode(), "progressRow", 12);
    progressRow.fitHeight = true;
    // The bar is made with no width of its own, only a height of 56; being flexible, it then takes
    // the width of its row.
    auto bar = theme.ProgressBar(progressRow.GetNode(), "progress", {0, 56});
    bar.slider.flexible = 1;
    auto& barBackground = Theme::BackgroundOf(bar.slider);
    auto& level = bar.label;

    // One row holds the milestone reward and the "maxed out" text. The reward texts start blank
    // because they depend on the object; the maxed text is the same for each card, so it is set
    // here once.
    auto& reward = theme.MakeRow(details.GetNode(), "reward", 10);
    reward.fitHeight = true;
    reward.mainAlign = Align::End;
    auto& rewardText = theme.Label(reward.GetNode(), "rewardText", "", TextSize::Small, theme.Dark());
    rewardText.Fit(true, true);
    auto& rewardValue = theme.Label(reward.GetNode(), "rewardValue", "", TextSize::Body, theme.Dark());
    rewardValue.Fit(true, true);
    auto& maxed = theme.Label(reward.GetNode(), "maxedOut", theme.Text("MaxedOut"), TextSize::Body, theme.Dark());
    maxed.Fit(true, true);

    auto& figures = theme.MakeRow(card.GetNode(), "figures", 24);
    figures.fitHeight = true;
    auto first = Figure(figures.GetNode(), theme, "parameter1");
    auto second = Figure(figures.GetNode(), theme, "parameter2");

    // Fits its height only, so a long notice can wrap within the card's width instead of widening
    // it.
    auto& openPrevious = theme.Label(card.GetNode(), "openPrevious", "", TextSize::Body, theme.Dark());
    openPrevious.Fit(false, true);
    auto& buttons = theme.MakeRow(card.GetNode(), "buttons", 20);
    buttons.fitHeight = true;
    auto& hard = UpgradeButton(buttons.GetNode(), theme, "hardButton", ButtonState::Gold, {0, 170});
    auto& soft = UpgradeButton(buttons.GetNode(), theme, "softButton", ButtonState::Active, {0, 170});
    // A tutorial may point at either button of this card.
    hard.GetNode().Add<TutorialTargetView>(tutorial, UiTargetId::HardBuyOrUpgradeButton).Data = id;
    // Each card uses the same two target ids, so the object id in Data is what tells this card's
    // buttons from those of another card.
    soft.GetNode().Add<TutorialTargetView>(tutorial, UiTargetId::SoftBuyOrUpgradeButton).Data = id;

    // Designated initializers must follow the order in which Widgets declares its fields, so a new
    // widget has to be put at the matching place here.
    return card.GetNode().Add<PipelineItemCardView>(
        PipelineItemCardView::Widgets{
            .cardBackground = background,
            .titleText = title,
            .activeStars = stars,
            .iconImage = picture,
            .levelText = level,
            .parameter1Icon = first.icon,
            .parameter1Value = first.value,
            .parameter1NextValue = first.gain,
            .parameter2Icon = second.icon,
            .parameter2Value = second.value,
            .parameter2NextValue = second.gain,
            .softButton = soft,
            .hardButton = hard,
            .progressSlider = bar.slider,
            .progressBackground = barBackground,
            .openPreviousText = openPrevious,
            .reputationStar = rewardValue,
            .milestoneRewardText = rewardText,
            .milestoneRewardValue = rewardValue,
            .maxedOutText = maxed,
        },
        theme);
}

}  // namespace

// The presenter keeps `theme` and the references inside `services`, so what they refer to must
// outlive the popup.
void BuildPipelinePopup(Node& root, const Theme& theme, std::string_view titleKey, PipelineKind kind,
                        PipelinePopupServices services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    auto dialog = theme.Sheet(root, titleKey);
    auto& scroll = dialog.body.GetNode().AddChild("list").Add<ScrollView>();
    scroll.size = {0, ListHeight};
    auto& cards = scroll.GetNode().AddChild("cards").Add<Column>();
    // The column grows with its cards while the scroll view keeps its fixed height; the difference
    // is what can be scrolled.
    cards.fitHeight = true;
    cards.crossAlign = Align::Stretch;
    cards.padding = {0, 12, 0, 12};
    cards.spacing = 24;
    theme.MoreHints(scroll);

    // Filled in the order of kind.ids, so index 0 of the popup view's Card() is the card of the
    // first id.
    std::vector<PipelineItemCardView*> views;
    for (const auto& id : kind.ids) views.push_back(&BuildCard(cards.GetNode(), theme, id, services.tutorial));

    root.Add<PipelinePopupView>(PipelinePopupView::Widgets{
        .scroll = scroll,
        .closeButton = dialog.closeButton,
        .cards = std::move(views),
    });
    // `kind` may be moved only now, since the loop above still reads its ids.
    root.Add<PipelinePopupPresenter>(std::move(kind), services, theme);
}
