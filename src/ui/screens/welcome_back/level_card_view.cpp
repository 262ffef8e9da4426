/*
 * Fills one location's card from a LevelCardViewInfo. Spawn stores the info, sets the parts both
 * kinds of card share, then subscribes to the income of an unlocked location or hands a locked one
 * to ConfigureLocked for its requirement and prices. The button handlers are attached once in
 * OnAwake and read the stored info at the moment of the click, so spawning again needs no new
 * handlers. The subscriptions of the current spawn sit in _live, which is emptied before the info
 * is replaced.
 */
#include "ui/screens/welcome_back/level_card_view.h"

#include <fmt/format.h>

#include "core/utils/enum_steps.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/framework/theme/theme.h"

namespace {

// The icon is a tag inside the text, so amount and picture stay one string; the locked card passes
// 0 for the dollar price and 1 for the gold price.
std::string Price(const BigAmount& amount, int sprite) {
    return fmt::format("{} <sprite={}>", amount.ToText(), sprite);
}
void Show(Widget& widget, bool shown) {
    widget.GetNode().SetActive(shown);
}
// The text key is the formatted level followed by "Title", so a new location needs an entry under
// that key.
std::string TitleOf(const Theme& theme, GameLevelId level) {
    return theme.Text(fmt::format("{}Title", level));
}

}  // namespace

void LevelCardView::OnAwake() {
    // Each handler tests its callback first, because Dispose leaves _info empty and calling an
    // empty std::function throws.
    _subscriptions += _widgets.goButton.Clicked.Subscribe([this] {
        if (_info.GoClicked) _info.GoClicked();
    });
    _widgets.softButton.SetClickAction([this] {
        if (_info.SoftClicked) _info.SoftClicked(_widgets.softButton.GetButton());
    });
    _widgets.hardButton.SetClickAction([this] {
        if (_info.HardClicked) _info.HardClicked(_widgets.hardButton.GetButton());
    });
}

void LevelCardView::Dispose() {
    // Subscriptions go before the info: the locked card's update reads the balance and level
    // pointers from _info, and the reset below makes them null.
    _live.Clear();
    _info = {};
    GetNode().SetActive(false);
}

void LevelCardView::Spawn(const LevelCardViewInfo& info) {
    _live.Clear();
    _info = info;
    GetNode().SetActive(true);
    const bool unlocked = info.IsUnlocked;
    _widgets.titleText.SetText(TitleOf(_theme, info.GameLevel));
    _widgets.icon.sprite = info.IconSprite;
    // A locked location's icon is drawn at alpha 150 of 255, about 59 percent, over a tinted
    // background.
    _widgets.icon.color = {255, 255, 255, static_cast<std::uint8_t>(unlocked ? 255 : 150)};
    _widgets.background.color = unlocked ? glm::u8vec4{255, 255, 255, 255} : glm::u8vec4{214, 226, 234, 255};

    Show(_widgets.progressObject, unlocked);
    Show(_widgets.incomeText, unlocked);
    Show(_widgets.descriptionText, !unlocked);
    Show(_widgets.requiredLevelText, !unlocked);
    // Shown only if two locations are missing, this one and the one before it; ConfigureLocked
    // writes its text under the same condition.
    Show(_widgets.openPreviousText, !unlocked && !info.IsPreviousUnlocked);
    _widgets.requiredOrIncomeTitleText.SetText(_theme.Text(unlocked ? "IncomeTitle" : "RequiredTitle"));
    Show(_widgets.goButton, unlocked && !info.IsCurrent && !info.IsWelcomeBackMode);

    // The pin is absent only from an unlocked card of the locations mode that is not the current
    // location. In its text, locked wins over the mode, and the mode over being current.
    Show(_widgets.pin, info.IsWelcomeBackMode || info.IsCurrent || !unlocked);
    _widgets.pinIcon.sprite = info.PinIconSprite;
    _widgets.pinText.SetText(_theme.Text(!unlocked                ? "Locked"
                                         : info.IsWelcomeBackMode ? "OfflineIncome"
                                                                  : "YouAreHere"));

    if (unlocked) {
        _widgets.progressBar.SetValue(info.Progress, false);
        // The cast drops the fraction, so a progress of 0.756 reads 75 and 100 appears only once
        // progress reaches 1.
        _widgets.progressText.SetText(
            _theme.Text("CompletedWithPercents", {std::to_string(static_cast<int>(info.Progress * 100))}));
        _widgets.softButton.ConfigureView({.buttonState = ButtonState::Active,
                                           .mainTextMaterial = TextMaterialType::Green,
                                           .mainText = _theme.Text("Claim")});
        if (info.AvailableIncome)
            _live += info.AvailableIncome->Subscribe([this](const BigAmount& income) { ConfigureIncome(income); });
        // The purchase setup below must not run for an unlocked card, since it would put prices on
        // the claim buttons.
        return;
    }
    ConfigureLocked();
}

// Runs for the incomes the subscription delivers. With nothing to claim the soft button disappears
// and the hard one stays as an inactive "Claimed" label.
void LevelCardView::ConfigureIncome(const BigAmount& income) {
    const bool none = income == BigAmount();
    _widgets.incomeText.SetText(fmt::format("{}  <sprite=0>", income.ToText()));
    Show(_widgets.softButton.GetButton(), !none);
    // Shown explicitly because an earlier spawn of this card as a locked one may have hidden it.
    Show(_widgets.hardButton.GetButton(), true);
    if (none) {
        _widgets.hardButton.ConfigureView({.buttonState = ButtonState::Inactive,
                                           .mainTextMaterial = TextMaterialType::Gray,
                                           .mainText = _theme.Text("Claimed")});
    } else {
        _widgets.hardButton.ConfigureView({.buttonState = ButtonState::Ads,
                                           .mainTextMaterial = TextMaterialType::Purple,
                                           .mainText = "<sprite=2> " + _theme.Text("MultiplyX3")});
    }
}

// Reads only _info, so Spawn has to store it before calling this.
void LevelCardView::ConfigureLocked() {
    const auto& info = _info;
    _widgets.descriptionText.SetText(
        _theme.Text(fmt::format("{}RequirementsDescription", info.GameLevel), {std::to_string(info.RequiredLevel)}));
    // Neither price can be paid until the previous location is unlocked.
    Show(_widgets.softButton.GetButton(), info.IsPreviousUnlocked);
    Show(_widgets.hardButton.GetButton(), info.IsPreviousUnlocked);
    _widgets.softButton.SetText(Price(info.SoftPurchasePrice, 0));
    _widgets.hardButton.ConfigureView({.buttonState = ButtonState::Gold,
                                       .mainTextMaterial = TextMaterialType::Yellow,
                                       .mainText = Price(info.HardPurchasePrice, 1),
                                       .hintText = _theme.Text("OpenNow"),
                                       .hintTextMaterial = TextMaterialType::Blue});
    if (!info.IsPreviousUnlocked)
        _widgets.openPreviousText.SetText(_theme.Text("OpenLocation", {TitleOf(_theme, Previous(info.GameLevel))}));
    // Without a level property the player counts as level 0, so a requirement of 1 or more is red.
    const int playerLevel = info.PlayerLevel ? info.PlayerLevel->Value().Level : 0;
    _widgets.requiredLevelText.SetText(fmt::format("<sprite=4> {}", info.RequiredLevel));
    _theme.Material(playerLevel < info.RequiredLevel ? TextMaterialType::Red : TextMaterialType::Blue)
        .ApplyTo(_widgets.requiredLevelText.EditStyle());
    // The update below dereferences both properties, so it is created only when both are there.
    if (!info.DollarsBalance || !info.PlayerLevel) return;
    // Both conditions are needed: at a price of 500 and a required level of 5, a player with 500
    // dollars at level 5 gets the active button, one with 900 dollars at level 4 does not.
    const auto update = [this] {
        const bool can = _info.DollarsBalance->Value() >= _info.SoftPurchasePrice &&
                         _info.PlayerLevel->Value().Level >= _info.RequiredLevel;
        _widgets.softButton.ConfigureMainButton(can ? ButtonState::Active : ButtonState::Inactive,
                                                can ? TextMaterialType::Green : TextMaterialType::Red);
    };
    // Either value can change the answer, so each has its own subscription with its own copy of
    // update, which outlives this method.
    _live += _info.DollarsBalance->Subscribe([update](const BigAmount&) { update(); });
    _live += _info.PlayerLevel->SubscribeChanges([update](const PlayerLevelData&) { update(); });
}
