/*
 * Displays the bank's two offers and passes their clicks on as events. The cash view just prints
 * the amount it is given. The boost view runs its own countdown: ConfigureView takes a snapshot of
 * the effect, draws it at once and then redraws every second until the time is used up, when it
 * falls back to the empty state.
 */
#include "ui/screens/bank/bank_popups_view.h"

#include <fmt/format.h>

#include <memory>

#include "core/utils/throttle.h"
#include "core/utils/time_texts.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/enchanted_button.h"

void InstantCashPopupView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.closeButton.Clicked, [this] { CloseClicked.Publish(); });
    // The styled button throttles its own clicks.
    _subscriptions += _widgets.watchButton.ButtonClicked.Subscribe([this] { WatchClicked.Publish(); });
}

void InstantCashPopupView::SetRewardAmount(const BigAmount& income) {
    _widgets.rewardAmountText.SetText(fmt::format("<sprite=0> +{}", income.ToText()));
}

void TemporaryBoostPopupView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.closeButton.Clicked, [this] { CloseClicked.Publish(); });
    _subscriptions += _widgets.watchButton.ButtonClicked.Subscribe([this] { WatchClicked.Publish(); });
}

void TemporaryBoostPopupView::ConfigureView(const std::optional<EffectViewInfo>& info) {
    // Stops the old countdown before anything is drawn; otherwise it would go on overwriting the
    // empty state or the new boost's time.
    _countdown = {};
    if (!info) {
        SetEmptyData();
        return;
    }
    _widgets.totalTime.SetText(fmt::format("<sprite=3> {}", GenerateSimpleTimeText(info->TotalSeconds)));
    // Shared because the timer gets a copy of `tick`: the direct call below and the timer must
    // count down the same number. From 2 the calls show 2, 1 and 0, and the fourth finds -1 and
    // shows the empty state.
    auto counter = std::make_shared<int>(info->RemainSeconds);
    const int total = info->TotalSeconds;
    auto tick = [this, counter, total] {
        if (*counter < 0) {
            _countdown = {};
            SetEmptyData();
            return;
        }
        UpdateContentByTime(*counter, total);
        --*counter;
    };
    // Draws the first value now, as the timer's first call comes a second later.
    tick();
    _countdown = Time::Every(1, tick);
}

void TemporaryBoostPopupView::SetEmptyData() {
    // With no boost running, the total shows the 600 seconds of EmptyTotalSeconds, with nothing
    // left and an empty bar.
    _widgets.totalTime.SetText(fmt::format("<sprite=3> {}", GenerateSimpleTimeText(EmptyTotalSeconds)));
    _widgets.remainTime.SetText(GenerateSimpleTimeText(0));
    _widgets.progress.SetValue(0, false);
}

void TemporaryBoostPopupView::UpdateContentByTime(int seconds, int total) {
    _widgets.remainTime.SetText(GenerateSimpleTimeText(seconds));
    _widgets.progress.SetValue(total > 0 ? static_cast<float>(seconds) / static_cast<float>(total) : 0, false);
}
