/*
 * Builds the node tree of the tasks popup and attaches the components that run it. BuildCard lays
 * out one card, with title and reward on top and progress and buttons below, then hands references
 * to those widgets to a TaskCardView. BuildTasksPopup stacks three such cards in a dialog and
 * gives them to the view. The texts and states set here are starting values that ConfigureTask
 * replaces with task data.
 */
#include "ui/screens/tasks/tasks_popup_template.h"

#include <fmt/core.h>

#include "data/proxies/tutorial_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/tutorial/tutorial_target_view.h"
#include "ui/screens/tasks/task_card_view.h"
#include "ui/screens/tasks/tasks_popup_presenter.h"
#include "ui/screens/tasks/tasks_popup_view.h"

namespace {

// The width is left at 0 because the slider is made flexible in BuildCard and takes its width from
// the row.
constexpr glm::vec2 BarSize{0, 72};
constexpr glm::vec2 ClaimSize{250, 140};
constexpr glm::vec2 GoSize{170, 140};
constexpr float CheckSize = 110;
constexpr float TitleWidth = 680;

// Slots count from 0 but node names from 1, so slot 0 becomes "Task1". The returned component
// belongs to the card's node.
TaskCardView& BuildCard(Node& parent, const Theme& theme, TutorialDataProxy& tutorial, int slot) {
    Column& card = theme.Card(parent, fmt::format("Task{}", slot + 1));
    Row& top = theme.MakeRow(card.GetNode(), "top", 20);
    top.Fit(false, true);
    top.crossAlign = Align::Center;
    auto& title = theme.Label(top.GetNode(), "titleText", "", TextSize::Body, theme.Dark());
    // With a fixed width, wrapping on and only the height fitted, a long description makes the
    // card taller instead of pushing the reward pill aside.
    title.size.x = TitleWidth;
    title.Fit(false, true);
    title.EditStyle().wrap = true;
    title.EditStyle().horizontal = TextAlign::Start;
    Row& reward = theme.Pill(top.GetNode(), "reward");
    reward.padding = {20, 0, 24, 0};
    auto& rewardText = theme.Label(reward.GetNode(), "rewardText", "", TextSize::Body);

    Column& bottom = theme.Card(card.GetNode(), "bottom");
    bottom.padding = {20, 16, 20, 16};
    Row& row = theme.MakeRow(bottom.GetNode(), "row", 16);
    row.Fit(false, true);
    row.crossAlign = Align::Center;
    ProgressBarParts progress = theme.ProgressBar(row.GetNode(), "progressBar", BarSize);
    progress.slider.flexible = 1;
    Button& go = theme.IconButton(row.GetNode(), "goButton", ButtonLook::Navigation, theme.Icons().go, GoSize, "Go");
    // The go button, both claim buttons and the check mark share this row. ConfigureTask switches
    // go, claim and the mark on and off, while the x3 button stays and changes its look.
    auto& claim = theme.TextButton(row.GetNode(), "claimButton", "Claim", ButtonState::Active, ClaimSize);
    auto& claimX3 = theme.TextButton(row.GetNode(), "claimX3Button", "ClaimX3", ButtonState::Ads, ClaimSize);
    auto& check = theme.Icon(row.GetNode(), "claimedMarkObject", theme.Icons().check, CheckSize);
    // These mark the two claim buttons for the tutorial. The same pointers go to the card, whose
    // HasTarget searches them by id, so a button missing here would not be found by the presenter.
    std::vector<TutorialTargetView*> targets{
        &claim.GetNode().Add<TutorialTargetView>(tutorial, UiTargetId::ClaimButton),
        &claimX3.GetNode().Add<TutorialTargetView>(tutorial, UiTargetId::AdsClaimButton),
    };
    // The card keeps references to the widgets and the theme, so both must live at least as long
    // as it does.
    return card.GetNode().Add<TaskCardView>(
        TaskCardView::Widgets{
            .topBackground = Theme::BackgroundOf(card),
            .bottomBackground = Theme::BackgroundOf(bottom),
            .goButton = go,
            .titleText = title,
            .progressBar = progress.slider,
            .progressImage = *progress.slider.fill,
            .progressText = progress.label,
            .rewardText = rewardText,
            .claimButton = claim,
            .claimX3Button = claimX3,
            .claimedMarkObject = check,
            .tutorialTargetViews = std::move(targets),
        },
        theme);
}

}  // namespace

void BuildTasksPopup(Node& root, const Theme& theme, TasksPopupServices services) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    DialogParts dialog = theme.Dialog(root, "TasksTitle");
    Column& cards = theme.MakeColumn(dialog.body.GetNode(), "CardsContainer", 20);
    cards.Fit(false, true);
    cards.crossAlign = Align::Stretch;
    // The size 3 is repeated in the loop below, in TasksPopupView::Widgets and in the presenter's
    // _cards; they have to change together.
    std::array<TaskCardView*, 3> built{};
    for (int slot = 0; slot < 3; ++slot) built[slot] = &BuildCard(cards.GetNode(), theme, services.tutorial, slot);
    // The view goes on the same node as the presenter, which looks it up there in its OnAwake.
    root.Add<TasksPopupView>(TasksPopupView::Widgets{.cards = built, .closeButton = dialog.closeButton});
    root.Add<TasksPopupPresenter>(services);
}
