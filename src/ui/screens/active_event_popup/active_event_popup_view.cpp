/*
 * Shows an active event's effect and keeps its time left current. ConfigureView fills the texts,
 * icons and total time, then subscribes to the remaining seconds, whose values reach the label and
 * bar through UpdateContentByTime. Clicks pass through a throttle and leave as CloseClicked and
 * WatchClicked, so acting on them is up to the subscribers.
 */
#include "ui/screens/active_event_popup/active_event_popup_view.h"

#include "core/utils/throttle.h"
#include "core/utils/time_texts.h"
#include "data/proxies/events_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"

void ActiveEventPopupView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.closeButton.Clicked, [this] { CloseClicked.Publish(); });
    _subscriptions += ActionWithThrottle(_widgets.watchButton.Clicked, [this] { WatchClicked.Publish(); });
}

void ActiveEventPopupView::ConfigureView(const ActiveEventPopupViewInfo& viewInfo) {
    _widgets.popupTitle.SetText(viewInfo.PopupTitle);
    _widgets.infoTitle.SetText(viewInfo.InfoTitle);
    _widgets.infoDescription.SetText(viewInfo.InfoDescription);
    // A result that is neither Positive nor Negative hides both sets of icons and hints, and the
    // button then reads "Resolve".
    const bool positive = viewInfo.eventResult == EventResult::Positive;
    const bool negative = viewInfo.eventResult == EventResult::Negative;
    _widgets.positiveResultIcon.SetActive(positive);
    _widgets.ratingUp.SetActive(positive);
    _widgets.positiveHint.SetActive(positive);
    _widgets.negativeResultIcon.SetActive(negative);
    _widgets.ratingDown.SetActive(negative);
    _widgets.negativeHint.SetActive(negative);
    _widgets.watchButtonText.SetText(_theme.Text(positive ? "Add10Min" : "Resolve"));
    _widgets.icon.sprite = viewInfo.Icon;
    _widgets.icon.GetNode().SetActive(viewInfo.Icon != nullptr);
    const int total = viewInfo.DurationInSeconds();
    _widgets.totalTime.SetText(GenerateSimpleTimeText(total));
    // Assigning here drops the previous event's subscription, so two events can't write to the
    // same label. Without RemainSeconds the countdown is empty and the time left stays as it was.
    _countdown =
        viewInfo.RemainSeconds
            ? viewInfo.RemainSeconds->Subscribe([this, total](int seconds) { UpdateContentByTime(seconds, total); })
            : Subscription();
}

void ActiveEventPopupView::UpdateContentByTime(int seconds, int total) {
    _widgets.remainTime.SetText(GenerateSimpleTimeText(seconds));
    // The bar shows the share left: 150 of 600 seconds gives 0.25. A total of 0 gives 0 instead of
    // a division by zero.
    _widgets.progress.SetValue(total > 0 ? static_cast<float>(seconds) / total : 0, false);
}

// Call it after ConfigureView, which writes the same label and would put the ad text back.
void ActiveEventPopupView::ReplaceAdsWithFree() {
    _widgets.watchButtonText.SetText(_theme.Text("Free"));
}
