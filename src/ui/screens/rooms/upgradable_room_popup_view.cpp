/*
 * Draws a room popup from the record the presenter hands over and passes clicks back through the
 * handlers in it. `ConfigureView` repaints everything and keeps a copy of the record, which the
 * click relays and balance subscriptions read afterwards. Between two configurations only the soft
 * button changes by itself, following dollars and energy, unless the room is maxed or "Proceed"
 * has replaced its action. The two derived views run the base configuration first and then write
 * their own figures.
 */
#include "ui/screens/rooms/upgradable_room_popup_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/utils/throttle.h"
#include "data/proxies/game_flow_object_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/hold_to_upgrade_button.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/common/upgrade_buttons.h"

namespace {

// The currency icon is a tag inside the text: an amount that reads "250" with sprite 1 gives "250
// <sprite=1>".
std::string Price(const BigAmount& amount, int sprite) {
    return fmt::format("{} <sprite={}>", amount.ToText(), sprite);
}

void Show(Widget& widget, bool shown) {
    widget.GetNode().SetActive(shown);
}

}  // namespace

bool UpgradableRoomPopupViewInfo::IsMaxed() const {
    return Level >= GameFlowObjectDataProxy::MaxLevel;
}

// Connected once: the handlers look into `_info` at the click, so a new record needs no new
// subscription. Before the first `ConfigureView` its functions are empty, hence the checks.
void UpgradableRoomPopupView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.closeButton.Clicked, [this] { CloseButtonClicked.Publish(); });
    _subscriptions += _widgets.hardButton.ButtonClicked.Subscribe([this] {
        if (_info.OnHardClicked) _info.OnHardClicked(_widgets.hardButton.GetButton());
    });
    SetSoftToRelay();
}

// Passes on the state the button has at the click, because the presenter takes the ad path when
// that state is `Ads`.
void UpgradableRoomPopupView::SetSoftToRelay() {
    _widgets.softButton.SetClickAction([this] {
        if (_info.OnSoftClicked) _info.OnSoftClicked(_widgets.softButton.GetButton(), _widgets.softButton.State());
    });
}

// The record is copied because clicks and balance changes use it long after `info` is gone. Old
// balance subscriptions go first, so the early returns below leave none behind.
void UpgradableRoomPopupView::ConfigureView(const UpgradableRoomPopupViewInfo& info) {
    _info = info;
    _balances.Clear();
    SetSoftToRelay();  // also after "Proceed"
    const bool maxed = info.IsMaxed();
    const bool bought = info.IsPurchased;
    _widgets.mainImage.sprite = info.MainImage;
    _widgets.mainImage.color.a = bought ? 255 : 150;

    // The share of the way between two milestones: level 16 between 10 and 25 gives 6 / 15 = 0.4.
    // A bought room standing right on a milestone would give 0 and is lifted to `MinSliderValue`;
    // one not bought stays at 0. The comparison also keeps the divisor above zero.
    float progress = 0;
    if (maxed) {
        progress = 1;
    } else if (bought && info.NextMilestoneLevel > info.LastMilestoneLevel) {
        progress = std::max(static_cast<float>(info.Level - info.LastMilestoneLevel) /
                                static_cast<float>(info.NextMilestoneLevel - info.LastMilestoneLevel),
                            MinSliderValue);
    }
    _widgets.progressSlider.SetValue(progress, false);

    // The milestone's numeric value is the count of lit stars: 2 lights indices 0 and 1. A maxed
    // room lights all of them whatever its milestone.
    const int reached = static_cast<int>(info.Milestone);
    for (int i = 0; i < static_cast<int>(_widgets.activeStars.size()); ++i)
        _widgets.activeStars[i]->sprite = maxed || i < reached ? info.StarIcon : info.EmptyStarIcon;

    _widgets.progressLevelText.SetText(
        bought ? _theme.Text("LevelShort", {fmt::format("{}/{}", info.Level, info.NextMilestoneLevel)})
               : _theme.Text("LockedWithIcon"));
    _widgets.milestoneRewardText.SetText(_theme.Text(!bought ? "UnlockingReward"
                                                     : maxed ? "MaxedOut"
                                                             : "MilestoneReward"));
    _widgets.milestoneRewardValue.SetText(
        fmt::format("+{} <sprite=4>", BigAmount(static_cast<double>(info.Experience)).ToText()));
    Show(_widgets.milestoneRewardValue, !maxed);

    auto& soft = _widgets.softButton;
    soft.ConfigureView({
        .buttonState = maxed ? ButtonState::Inactive : ButtonState::Active,
        .mainTextMaterial = maxed ? TextMaterialType::Gray : TextMaterialType::Green,
        .mainText = maxed ? _theme.Text("Max") : Price(info.SoftPrice, 0),
    });
    Show(_widgets.hardButton.GetButton(), !maxed);
    _widgets.hardButton.ConfigureView({
        .buttonState = ButtonState::Gold,
        .mainTextMaterial = TextMaterialType::Yellow,
        .mainText = Price(info.HardPrice, 1),
        .hintText = _theme.Text(bought ? "X5Upgrade" : "BuyNow"),
        .hintTextMaterial = TextMaterialType::Yellow,
    });
    soft.ConfigureEnergy(std::nullopt, true);
    if (maxed) {
        // A held button stops at the last level.
        soft.DiscardHold();
        _widgets.hardButton.DiscardHold();
        // Leaving before the subscriptions below keeps a later balance change from painting a
        // price over "Max".
        return;
    }
    // The handlers below read both balances, so with either missing the button stays as configured
    // above and follows neither.
    if (!info.DollarsBalance || !info.EnergyBalance) return;
    // Each handler takes the other balance's current value, so a change of either one is judged
    // against both.
    _balances += info.DollarsBalance->Subscribe(
        [this](const BigAmount& dollars) { OnBalances(dollars, _info.EnergyBalance->Value()); });
    _balances += info.EnergyBalance->SubscribeChanges(
        [this](const EnergyData& energy) { OnBalances(_info.DollarsBalance->Value(), energy); });
}

void UpgradableRoomPopupView::OnBalances(const BigAmount& dollars, const EnergyData& energy) {
    ConfigureSoftButton(_widgets.softButton, _theme, {_info.IsPurchased, _info.SoftPrice, _info.EnergyPrice}, dollars,
                        energy.Free());
}

// The subscriptions must go first, or the next change of dollars or energy would repaint the
// button as an upgrade. `ConfigureView` brings back both them and the normal click.
void UpgradableRoomPopupView::ShowEnergyProceedAction(std::function<void()> openEnergyPopup) {
    _balances.Clear();
    ShowEnergyProceed(_widgets.softButton, _theme, std::move(openEnergyPopup));
}

// With 30 used of 50 available the text reads "30/50" and the icon. The gain is written even for a
// maxed room, but hidden.
void PowerRoomPopupView::ConfigureView(const UpgradableRoomPopupViewInfo& info) {
    UpgradableRoomPopupView::ConfigureView(info);
    _figures.powerText.SetText(
        fmt::format("{}/{} <sprite=5>", info.UsedEnergy.ToText(), info.AvailableEnergy.ToText()));
    _figures.newLevelPower.SetText(fmt::format("+{}", info.NextLevelEnergy.ToText()));
    Show(_figures.newLevelPower, !info.IsMaxed());
}

// Changes the label only; what the click costs is up to the presenter. The next `ConfigureView`
// writes the price again.
void PowerRoomPopupView::ReplaceHardWithFree() {
    HardButton().SetText(_theme.Text("Free"));
}

// Income is shown with two decimals and the chance with three, so a gain of 0.5 reads "+0.50%" in
// one and "+0.500%" in the other. The current chance has no plus sign because it is a total, not
// an addition.
void MarketingRoomPopupView::ConfigureView(const UpgradableRoomPopupViewInfo& info) {
    UpgradableRoomPopupView::ConfigureView(info);
    _figures.incomeText.SetText(fmt::format("+{:.2f}%", info.IncomeBonus));
    _figures.newIncomeLevelText.SetText(fmt::format("+{:.2f}%", info.NextLevelIncomeBonus));
    _figures.legendaryText.SetText(fmt::format("{:.3f}%", info.LegendaryContractChance));
    _figures.newLegendaryLevelText.SetText(fmt::format("+{:.3f}%", info.NextLevelLegendaryContractChance));
    Show(_figures.newIncomeLevelText, !info.IsMaxed());
    Show(_figures.newLegendaryLevelText, !info.IsMaxed());
}
