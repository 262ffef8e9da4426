/*
 * Shows one event record on the announcement card and reports taps. A tap on the card runs an
 * action that is set anew for each event, while the close button publishes a subject.
 */
#include "ui/screens/event_results_popup/event_results_popup_view.h"

#include "core/utils/throttle.h"
#include "data/proxies/events_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"

void EventResultsPopupView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.clickZone.Clicked, [this] {
        // Taps before the first action is set are ignored.
        if (_clickAction) _clickAction();
    });
    _subscriptions += ActionWithThrottle(_widgets.closeButton.Clicked, [this] { ClickedClose.Publish(); });
}

void EventResultsPopupView::ConfigureView(const EventToastViewInfo& viewInfo) {
    _widgets.professionIcon.sprite = viewInfo.ProfessionIcon;
    _widgets.personIcon.sprite = viewInfo.PersonIcon;
    _widgets.rewardBlock.SetActive(viewInfo.IsRewardEffect());
    _widgets.effectBlock.SetActive(viewInfo.IsEffect());
    // Without a badge icon the previous sprite stays, as the icon is only replaced, never cleared.
    if (viewInfo.Badge && viewInfo.Badge->Icon) _widgets.effectIcon.sprite = viewInfo.Badge->Icon;
    const bool answered = viewInfo.IsWithResponse;
    // Only an answered event gets a rating icon: negative shows one, positive the other, and any
    // other result neither.
    _widgets.ratingDown.SetActive(answered && viewInfo.eventResult == EventResult::Negative);
    _widgets.ratingUp.SetActive(answered && viewInfo.eventResult == EventResult::Positive);
    _widgets.titleText.SetText(viewInfo.Title);
    // The description goes only into the label that is visible; the hidden one may keep an older
    // text.
    _widgets.shortDescription.GetNode().SetActive(answered);
    _widgets.longDescription.GetNode().SetActive(!answered);
    (answered ? _widgets.shortDescription : _widgets.longDescription).SetText(viewInfo.Description);
    _widgets.rewardAmount.SetText(viewInfo.RewardAmount.ToText());
}
