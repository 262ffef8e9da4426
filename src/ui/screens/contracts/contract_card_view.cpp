/*
 * Shows one truck's contract and keeps its countdown going. ConfigureView stores the record and
 * fills in the fixed parts, then UpdateDynamicContractData picks one of three states: regular,
 * running or finished. A running contract starts a timer that moves the bar and the clock each
 * second and configures the card anew once time is up. Clicks go out through the callbacks in the
 * stored record.
 */
#include "ui/screens/contracts/contract_card_view.h"

#include <fmt/core.h>

#include "core/utils/throttle.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/framework/theme/theme.h"

namespace {

// The bar's colours and the countdown's size: darker and larger while the clock runs.
constexpr ContractCardView::ProgressLook RunningLook{{43, 82, 145, 255}, {120, 158, 222, 255}, 38};
constexpr ContractCardView::ProgressLook FinishedLook{{145, 173, 194, 255}, {120, 158, 222, 255}, 34};
constexpr ContractCardView::ProgressLook RegularLook{{145, 173, 194, 255}, {148, 194, 217, 255}, 34};
constexpr double ProgressSeconds = 1;  // the bar glides between two ticks

}  // namespace

// The handlers look up the callback in _info at the moment of the click, so a new record needs no
// new wiring. A callback must be set before its button is pressed, as calling an empty
// std::function throws.
void ContractCardView::OnAwake() {
    for (EnchantedButton* add : {&_widgets.addContractButton, &_widgets.addDefaultContractButton}) {
        add->SetClickAction([this] { _info.AddContractClicked(); });
    }
    _widgets.resignContractButton.SetClickAction([this] { _info.RenewContractClicked(); });
    _widgets.openTruckButton.SetClickAction([this] { _info.OpenTruckClicked(); });
    _widgets.speedUpContractButton.SetClickAction(
        [this] { _info.SpeedUpContractClicked(_widgets.speedUpContractButton.GetButton()); });
}

std::string ContractCardView::ToHoursText(int seconds) {
    seconds = std::max(seconds, 0);
    // Hours wrap at 24: 93784 seconds are 26 h 3 min 4 s and show as 02:03:04. Negative input
    // shows as zero.
    return fmt::format("<sprite=3> {:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void ContractCardView::ConfigureView(ContractCardViewInfo info) {
    _info = std::move(info);
    // Dropped before the early return below, so that a card without a contract to show keeps no
    // timer from its last record.
    _countdown = Subscription();
    _widgets.truckTitle.SetText(_theme.Text(ToString(_info.truckId)));
    _widgets.openedTruckContent.GetNode().SetActive(_info.IsOpened);
    _widgets.truckBalance.GetNode().SetActive(_info.IsOpened);
    _widgets.closedTruckContent.GetNode().SetActive(!_info.IsOpened);
    if (!_info.IsOpened || !_info.Contract) return;
    const ContractViewInfo& contract = *_info.Contract;
    // Only a running, non-regular contract earns the bonus capacity. The choice is made here and
    // not in UpdateDynamicContractData, so a contract that ends has to pass through ConfigureView
    // again.
    const bool boosted = !contract.IsRegular() && !contract.IsFinished();
    const BigAmount& capacity = boosted ? _info.BoostedTruckCapacity : _info.TruckCapacity;
    _widgets.icon.sprite = _info.ClientLogo;
    _widgets.icon.GetNode().SetActive(_info.ClientLogo != nullptr);
    _widgets.contractTitle.SetText(contract.Title());
    // The cast cuts off the fraction: 12.9 shows as 12%.
    _widgets.contractBonus.SetText(
        fmt::format("{}% {}", static_cast<int>(contract.Balance->PercentsMultiplier), "<sprite=0>"));
    _widgets.contractGrade.SetText(ToString(contract.Grade()));
    _widgets.contractDescription.SetText(contract.Description());
    _widgets.truckBalance.SetText(fmt::format("{} {}", capacity.ToText(), "<sprite=0>"));
    _widgets.gradeBadge.color = _info.GradeColor;
    UpdateDynamicContractData(contract);
}

void ContractCardView::UpdateDynamicContractData(const ContractViewInfo& contract) {
    const bool regular = contract.IsRegular();
    // Regular is tested first, so exactly one of the three flags is true and exactly one group of
    // actions is visible.
    const bool finished = !regular && contract.IsFinished();
    const bool running = !regular && !finished;
    _widgets.gradeBadge.GetNode().SetActive(!regular);
    _widgets.contractBonus.GetNode().SetActive(!regular);
    _widgets.activeContractActions.GetNode().SetActive(running);
    _widgets.finishedContractActions.GetNode().SetActive(finished);
    _widgets.defaultContractActions.GetNode().SetActive(regular);
    const ProgressLook& look = running ? RunningLook : finished ? FinishedLook : RegularLook;
    _widgets.progressBackgroundImage.color = look.background;
    _widgets.iconCircle.color = look.circle;
    _widgets.progressText.EditStyle().size = look.fontSize;
    // The last glide must end before the bar is set directly, or it could go on writing its own
    // values over the new one.
    _progressTween = Tween();
    if (!running) {
        _countdown = Subscription();
        _widgets.progressSlider.SetValue(0, false);
        _widgets.progressText.SetText(_theme.Text(finished ? "ContractExpired" : "ContractNone"));
        return;
    }
    const int duration = contract.GetDuration();
    UpdateProgressWithTimer(static_cast<int>(contract.GetRemainSeconds()), duration, false);
    // The record's times are fixed, so its remaining seconds follow the clock on their own.
    _countdown = Time::Every(1, [this, contract, duration] {
        const int remain = static_cast<int>(contract.GetRemainSeconds());
        // Zero still counts as running and shows 00:00:00; the change to the finished look comes
        // with the first negative value.
        if (remain >= 0) {
            UpdateProgressWithTimer(remain, duration, true);
        } else {
            ConfigureView(ContractCardViewInfo(_info));  // finished: the plain capacity and the finished actions
        }
    });
}

void ContractCardView::UpdateProgressWithTimer(int remain, int duration, bool animated) {
    // The share of time already spent: with a duration of 3600 and 900 left the bar stands at
    // 0.75. A duration of zero gives a full bar instead of a division by zero.
    const float value = duration > 0 ? static_cast<float>(duration - remain) / static_cast<float>(duration) : 1;
    if (animated) {
        Slider& slider = _widgets.progressSlider;
        // Starts from where the bar stands now, so a late tick causes no jump. Linear easing over
        // one tick's length makes the steps join into an even movement.
        _progressTween = Tween::Value<float>(slider.Value(), value, ProgressSeconds,
                                             [&slider](float v) { slider.SetValue(v, false); }, {.ease = Ease::Linear});
    } else {
        _widgets.progressSlider.SetValue(value, false);
    }
    _widgets.progressText.SetText(ToHoursText(remain));
}

void ContractCardView::StopCountdown() {
    _countdown = Subscription();
    _progressTween = Tween();
}

// ConfigureView does not touch this text, so the owner has to set the price itself, and again
// whenever it changes.
void ContractCardView::SetSpeedUpPrice(const BigAmount& gold) {
    _widgets.speedUpContractButton.SetText(
        _theme.Text("ContractSpeedUp", {fmt::format("{} {}", gold.ToText(), "<sprite=1>")}));
}
