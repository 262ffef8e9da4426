/*
 * Fills one task card from a TaskCardViewInfo and passes its button presses on to the callbacks in
 * that record. OnAwake wires the buttons once; their handlers read _info at the moment of the
 * press, so each ConfigureTask call also changes what the buttons do. ConfigureTask redraws the
 * whole card, while ReplaceAdsOfferWithFree changes a single caption on top of that.
 */
#include "ui/screens/tasks/task_card_view.h"

#include <fmt/core.h>

#include "core/utils/throttle.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/tutorial/tutorial_target_view.h"

namespace {

// A claimed card shifts one shade darker: its top takes the colour the bottom had before the
// claim.
constexpr glm::u8vec4 TopBeforeClaim{232, 247, 252, 255};
constexpr glm::u8vec4 TopClaimed{196, 235, 245, 255};
constexpr glm::u8vec4 BottomBeforeClaim{196, 235, 245, 255};
constexpr glm::u8vec4 BottomClaimed{163, 209, 227, 255};
constexpr glm::u8vec4 GreenBar{0x5F, 0xD0, 0x46, 255};
constexpr glm::u8vec4 BlueBar{0x4A, 0xA3, 0xF0, 255};

/// Actions that happen on their own in the factory: there is nowhere to send the player.
bool HasPlaceToGo(TaskAction action) {
    return action != TaskAction::Earn && action != TaskAction::Spend && action != TaskAction::CompleteDelivery;
}

}  // namespace

void TaskCardView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.goButton.Clicked, [this] {
        if (_info.GoClicked) _info.GoClicked();
    });
    _widgets.claimButton.SetClickAction([this] { _info.ClaimClicked(_widgets.claimButton.GetButton(), false); });
    _widgets.claimX3Button.SetClickAction([this] { _info.ClaimClicked(_widgets.claimX3Button.GetButton(), true); });
}

void TaskCardView::ConfigureTask(TaskCardViewInfo info) {
    _info = std::move(info);
    // Bound to the stored copy, because the parameter has just been moved from.
    const TaskViewInfo& task = _info.task;
    if (task.taskAction == TaskAction::Upgrade) {
        for (TutorialTargetView* target : _widgets.tutorialTargetViews) target->Data = TargetObject(task.Target);
    }
    const bool claimable = task.IsFinished && !task.IsClaimed;
    _widgets.titleText.SetText(task.Description);
    const char* sprite = task.currencyType == CurrencyType::Gold ? "<sprite=1>" : "<sprite=0>";
    // A claimed task shows a reward of 0, whatever its real reward was.
    _widgets.rewardText.SetText(fmt::format("{}  {}", sprite, (task.IsClaimed ? BigAmount(0) : task.Reward).ToText()));
    _widgets.topBackground.color = task.IsClaimed ? TopClaimed : TopBeforeClaim;
    _widgets.bottomBackground.color = task.IsClaimed ? BottomClaimed : BottomBeforeClaim;
    _widgets.claimButton.GetNode().SetActive(claimable);
    _widgets.claimedMarkObject.GetNode().SetActive(task.IsClaimed);
    _widgets.progressImage.color = _info.greenBar ? GreenBar : BlueBar;
    // This button stays visible in every state. Claimable gives an Ads button with "ClaimX3";
    // otherwise it is a grey, inactive label reading "Claimed" after the claim or "Claim" before
    // the task is finished.
    _widgets.claimX3Button.ConfigureView({
        .buttonState = claimable ? ButtonState::Ads : ButtonState::Inactive,
        .mainTextMaterial = claimable ? TextMaterialType::Purple : TextMaterialType::Gray,
        .mainText = _theme.Text(claimable        ? "ClaimX3"
                                : task.IsClaimed ? "Claimed"
                                                 : "Claim"),
    });
    _widgets.goButton.GetNode().SetActive(!task.IsFinished && !task.IsClaimed && HasPlaceToGo(task.taskAction));
    _widgets.progressBar.SetValue(static_cast<float>(std::clamp(task.Progress, 0.0, 1.0)), false);
    // A finished task shows its requirement on both sides, so 130 collected of 100 reads as 100
    // and 100.
    _widgets.progressText.SetText(_theme.Text(
        "CompletedWithValues", {(task.IsFinished ? task.Required : task.Collected).ToText(), task.Required.ToText()}));
}

// Call it after ConfigureTask, which sets this caption again on each refresh.
void TaskCardView::ReplaceAdsOfferWithFree() {
    _widgets.claimX3Button.SetText(_theme.Text("FreeX3"));
}

bool TaskCardView::HasTarget(UiTargetId target) const {
    return std::ranges::any_of(_widgets.tutorialTargetViews,
                               [target](const TutorialTargetView* view) { return view->TargetId == target; });
}
