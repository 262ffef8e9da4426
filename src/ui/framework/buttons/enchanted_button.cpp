/*
 * Draws a styled button from its state and filters its clicks. A click on the engine's `Button`
 * passes the throttle, plays the state's sound and, unless the state is `Inactive`, is published
 * as `ButtonClicked`, which runs the owner's action. `ConfigureView` sets text, state, hint and
 * energy in one go, while the single setters change one part. `_currentButtonState` ties the two
 * sides together: it picks the sound, blocks the click and decides which text colours can be read.
 */
#include "ui/framework/buttons/enchanted_button.h"

#include <fmt/core.h>

#include "core/catalogues/materials_assets.h"
#include "core/catalogues/sprites_assets.h"
#include "core/sound/sounds_manager.h"
#include "core/utils/throttle.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"

AudioKey ClickSound(ButtonState state) {
    switch (state) {
        case ButtonState::Inactive: return AudioKey::BlockedButton;
        case ButtonState::Gold: return AudioKey::ButtonGold;
        case ButtonState::Active:
        // Both share the plain tap sound below the switch, as would any state without a case of
        // its own.
        case ButtonState::Ads: break;
    }
    return AudioKey::ButtonTap;
}

namespace {

/// A text in its button's own colour would vanish into the face: it reads as the plain outlined white. An
/// inactive button keeps its grey text, which is meant to look dim.
TextMaterialType OnFace(TextMaterialType material, std::optional<ButtonState> state) {
    // Yellow on a `Gold` button becomes `Base`, while yellow on an `Active` one stays yellow.
    // Without a state no material is replaced.
    const bool own = state && ((*state == ButtonState::Active && material == TextMaterialType::Green) ||
                               (*state == ButtonState::Gold && material == TextMaterialType::Yellow) ||
                               (*state == ButtonState::Ads && material == TextMaterialType::Purple));
    return own ? TextMaterialType::Base : material;
}

}  // namespace

EnchantedButton::EnchantedButton(Parts parts, const SpritesAssets& sprites, const MaterialsAssets& materials)
    : _parts(parts), _spritesAssets(sprites), _materialsAssets(materials) {}

// The owner's action hangs on `ButtonClicked`, not on the raw button, so a subclass that replaces
// `OnButtonAwake` only has to publish that subject. The action is looked up at each click, so
// `SetClickAction` may come later or replace an earlier one.
void EnchantedButton::OnAwake() {
    OnButtonAwake();
    _subscriptions.Add(ButtonClicked.Subscribe([this] {
        if (_onButtonClickedAction) _onButtonClickedAction();
    }));
}

void EnchantedButton::OnButtonAwake() {
    // The engine's button stays touchable even when the state is `Inactive`; that is how a blocked
    // press still gets its sound.
    _parts.button.interactable = true;
    _subscriptions.Add(ActionWithThrottle(_parts.button.Clicked, [this] {
        PlaySoundByState();
        // The sound comes before this check so that a refused click is heard. An empty state does
        // not equal `Inactive`, so a button without a state publishes its click, silently.
        if (_currentButtonState == ButtonState::Inactive) return;
        ButtonClicked.Publish();
    }));
}

void EnchantedButton::PlaySoundByState() {
    if (_currentButtonState) PlaySound(ClickSound(*_currentButtonState));
}

void EnchantedButton::PlaySound(AudioKey key) {
    SoundsManager::PlaySound(key, 1);
    SoundPlayed.Publish(key);
}

void EnchantedButton::ConfigureView(const EnchantedButtonViewInfo& info) {
    SetText(info.mainText);
    // This must run before `ConfigureHint`, which checks the hint's colour against the state
    // stored here.
    ConfigureMainButton(info.buttonState, info.mainTextMaterial);
    ConfigureHint(info.hintText, info.hintTextMaterial);
    ConfigureEnergy(info.requiredEnergy, info.HasEnergy());
}

void EnchantedButton::SetText(std::string_view text) {
    _parts.mainText.SetText(text);
}

// An empty state is stored too, but leaves the picture as it was; an empty material leaves the
// text's style alone.
void EnchantedButton::ConfigureMainButton(std::optional<ButtonState> state, std::optional<TextMaterialType> material) {
    _currentButtonState = state;
    if (state) _parts.image.sprite = _spritesAssets.GetButtonSprite(*state);
    if (material) _materialsAssets.GetTextMaterial(OnFace(*material, state))->ApplyTo(_parts.mainText.EditStyle());
}

void EnchantedButton::ConfigureHint(const std::string& hint, TextMaterialType material) {
    if (!_parts.hintText) return;
    _parts.hintText->GetNode().SetActive(!hint.empty());
    if (hint.empty()) return;
    _parts.hintText->SetText(hint);
    _materialsAssets.GetTextMaterial(OnFace(material, _currentButtonState))->ApplyTo(_parts.hintText->EditStyle());
}

void EnchantedButton::ConfigureEnergy(const std::optional<BigAmount>& amount, bool hasEnergy) {
    TextWidget* power = _parts.powerText;
    if (!power) return;
    power->GetNode().SetActive(amount.has_value());
    if (!amount) return;
    // The icon is drawn 4 smaller than the text around it: a text of size 40 gets an icon of 36.
    const int iconSize = static_cast<int>(power->Style().size) - 4;
    power->SetText(fmt::format("{}<size={}> <sprite=5></size>", amount->ToText(), iconSize));
    const auto material = hasEnergy ? TextMaterialType::Green : TextMaterialType::Red;
    _materialsAssets.GetTextMaterial(material)->ApplyTo(power->EditStyle());
}

void EnchantedButton::SetIsActive(bool active) {
    GetNode().SetActive(active);
}

bool EnchantedButton::IsInteractable() const {
    return _parts.button.interactable && _currentButtonState && *_currentButtonState != ButtonState::Inactive;
}
