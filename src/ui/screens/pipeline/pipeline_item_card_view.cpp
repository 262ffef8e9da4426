/*
 * Draws one upgrade card from a record and passes its clicks and holds to the callbacks in that
 * record. Each configuration stores the record, drops the old balance subscriptions, repaints
 * every part and, if the object can still be bought or raised, follows the dollar and energy
 * balances to keep the soft button up to date. The callbacks and balance handlers read the stored
 * record, so they work with the latest one. The energy "Proceed" state lasts until the next
 * configuration.
 */
#include "ui/screens/pipeline/pipeline_item_card_view.h"

#include <fmt/format.h>

#include "data/proxies/game_flow_object_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/hold_to_upgrade_button.h"
#include "ui/framework/theme/palette.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/common/upgrade_buttons.h"

namespace {

constexpr glm::u8vec4 BoughtTint{255, 255, 255, 255};
constexpr glm::u8vec4 UnlockedTint{196, 235, 245, 255};
constexpr glm::u8vec4 LockedTint{191, 209, 217, 255};
constexpr glm::u8vec4 BoughtProgress{46, 82, 145, 255};
constexpr glm::u8vec4 OtherProgress{145, 173, 194, 255};

// The sprite tag puts an inline icon after the amount: a price of 50 with sprite 0 becomes "50
// <sprite=0>". The card uses 0 for the soft price and 1 for the hard one.
std::string Price(const BigAmount& amount, int sprite) {
    return fmt::format("{} <sprite={}>", amount.ToText(), sprite);
}

}  // namespace

bool PipelineItemCardViewInfo::IsMaxed() const {
    return Level >= GameFlowObjectDataProxy::MaxLevel;
}

void PipelineItemCardView::OnAwake() {
    // Each click runs a copy of the card's action: the action refreshes the card, which replaces `_info`.
    _subscriptions += _widgets.hardButton.ButtonClicked.Subscribe([this] {
        if (auto clicked = _info.OnHardButtonClicked) clicked(_widgets.hardButton.GetButton());
    });
    // Both buttons report holds through the same callback, which may be empty, so it is tested at
    // each event.
    for (HoldToUpgradeButton* button : {&_widgets.softButton, &_widgets.hardButton}) {
        _subscriptions += button->HoldStarted.Subscribe([this] {
            if (_info.OnHoldStateChanged) _info.OnHoldStateChanged(true);
        });
        _subscriptions += button->HoldEnded.Subscribe([this] {
            if (_info.OnHoldStateChanged) _info.OnHoldStateChanged(false);
        });
    }
    SetSoftToRelay();
}

// Installs the soft button's normal click action. It is a replaceable action and not a
// subscription, so that "Proceed" can take its place and a later configuration can put this one
// back.
void PipelineItemCardView::SetSoftToRelay() {
    _widgets.softButton.SetClickAction([this] {
        if (auto clicked = _info.OnSoftButtonClicked)
            clicked(_widgets.softButton.GetButton(), _widgets.softButton.State());
    });
}

void PipelineItemCardView::Spawn(const PipelineItemCardViewInfo& info) {
    GetNode().SetActive(true);
    ConfigureView(info);
}

void PipelineItemCardView::Show(Widget& widget, bool shown) const {
    widget.GetNode().SetActive(shown);
}

void PipelineItemCardView::ConfigureView(const PipelineItemCardViewInfo& info) {
    _info = info;
    // Without this each configuration would add another pair of balance handlers to the earlier
    // ones.
    _balances.Clear();
    // A card configured again offers its upgrade again, also after "Proceed".
    SetSoftToRelay();
    const bool maxed = info.IsMaxed();
    const bool bought = info.IsPurchased;
    const bool available = info.IsAvailable();

    // The bar shows the way from the last milestone to the next. At level 30 between milestones 25
    // and 50 it is (30 - 25) / (50 - 25) = 0.2. A maxed card is full and one not bought is empty;
    // the comparison of the two milestones also rules out a division by zero.
    float progress = 0;
    if (maxed) {
        progress = 1;
    } else if (bought && info.NextMilestoneLevel > info.LastMilestoneLevel) {
        progress = static_cast<float>(info.Level - info.LastMilestoneLevel) /
                   static_cast<float>(info.NextMilestoneLevel - info.LastMilestoneLevel);
    }
    _widgets.progressSlider.SetValue(progress, false);

    // The milestone's enum value is used as the number of lit stars: a value of 2 lights the stars
    // at 0 and 1. A maxed card lights them all.
    const int reached = static_cast<int>(info.Milestone);
    for (int i = 0; i < static_cast<int>(_widgets.activeStars.size()); ++i) {
        auto& star = *_widgets.activeStars[i];
        star.sprite = maxed || i < reached ? info.StarIcon : info.EmptyStarIcon;
        star.color.a = bought ? 255 : 204;
    }

    Show(_widgets.maxedOutText, maxed);
    Show(_widgets.milestoneRewardText, !maxed);
    Show(_widgets.milestoneRewardValue, !maxed);
    _widgets.milestoneRewardValue.SetText(
        fmt::format("+{} <sprite=4>", BigAmount(static_cast<double>(info.Experience)).ToText()));
    _widgets.milestoneRewardText.SetText(_theme.Text(bought ? "MilestoneReward" : "UnlockingReward"));

    // Bought wins over unlocked: the unlocked tint is only for a card that can be bought but is
    // not yet.
    _widgets.cardBackground.color = bought ? BoughtTint : info.IsUnlocked ? UnlockedTint : LockedTint;
    _widgets.iconImage.sprite = info.Icon;
    _widgets.iconImage.color.a = bought ? 255 : 128;
    _widgets.titleText.SetText(info.Title);
    _widgets.levelText.SetText(
        bought ? _theme.Text("LevelShort", {fmt::format("{}/{}", info.Level, info.NextMilestoneLevel)})
               : _theme.Text("LockedWithIcon"));

    const bool gains = !maxed;
    _widgets.parameter1Icon.sprite = info.Parameter1Icon;
    _widgets.parameter1Value.SetText(info.Parameter1Value.ToText());
    // A gain is hidden on a maxed card even if the record carries one, and also when the record
    // has none.
    Show(_widgets.parameter1NextValue, gains && info.Parameter1NextValue.has_value());
    if (info.Parameter1NextValue)
        _widgets.parameter1NextValue.SetText(fmt::format("+{}", info.Parameter1NextValue->ToText()));
    _widgets.parameter2Icon.sprite = info.Parameter2Icon;
    _widgets.parameter2Value.SetText(fmt::format("{:.1f}%", info.Parameter2Value));
    Show(_widgets.parameter2NextValue, gains && info.Parameter2NextValue.has_value());
    if (info.Parameter2NextValue)
        _widgets.parameter2NextValue.SetText(fmt::format("+{:.1f}%", *info.Parameter2NextValue));

    _widgets.progressBackground.color = bought ? BoughtProgress : OtherProgress;
    // The hint about the required level and the soft button exclude each other. A maxed card keeps
    // its soft button, inactive and reading "Max", but loses the hard one.
    Show(_widgets.openPreviousText, !available);
    Show(_widgets.softButton.GetButton(), available);
    Show(_widgets.hardButton.GetButton(), available && !maxed);
    // The bar stays, empty and grey, to carry the level text or "Locked".

    if (!available) {
        _widgets.openPreviousText.SetText(_theme.Text("ReachLevelToUnlock", {std::to_string(info.RequiredLevel)}));
        // A locked card stops here with no balance subscriptions, as its buttons are hidden.
        return;
    }
    _widgets.softButton.ConfigureView({
        .buttonState = maxed ? ButtonState::Inactive : ButtonState::Active,
        .mainTextMaterial = maxed ? TextMaterialType::Gray : TextMaterialType::Green,
        .mainText = maxed ? _theme.Text("Max") : Price(info.SoftPrice, 0),
    });
    _widgets.hardButton.ConfigureView({
        .buttonState = ButtonState::Gold,
        .mainTextMaterial = TextMaterialType::Yellow,
        .mainText = Price(info.HardPrice, 1),
        .hintText = _theme.Text(bought ? "X5Upgrade" : "BuyNow"),
        .hintTextMaterial = bought ? TextMaterialType::Yellow : TextMaterialType::Blue,
    });
    // A maxed card must not follow the balances, or a change would restyle its "Max" button as a
    // purchase. Both balances are needed, because each handler reads the current value of the
    // other.
    if (maxed || !info.DollarsBalance || !info.EnergyBalance) return;
    _balances += info.DollarsBalance->Subscribe(
        [this](const BigAmount& dollars) { OnBalances(dollars, _info.EnergyBalance->Value()); });
    _balances += info.EnergyBalance->SubscribeChanges(
        [this](const EnergyData& energy) { OnBalances(_info.DollarsBalance->Value(), energy); });
}

void PipelineItemCardView::OnBalances(const BigAmount& dollars, const EnergyData& energy) {
    ConfigureSoftButton(_widgets.softButton, _theme, {_info.IsPurchased, _info.SoftPrice, _info.RequiredEnergy},
                        dollars, energy.Free());
}

void PipelineItemCardView::ShowEnergyProceedAction(std::function<void()> openEnergyPopup) {
    // The subscriptions go first: a later change of dollars or energy would otherwise configure
    // the button as an upgrade again.
    _balances.Clear();
    ShowEnergyProceed(_widgets.softButton, _theme, std::move(openEnergyPopup));
}
