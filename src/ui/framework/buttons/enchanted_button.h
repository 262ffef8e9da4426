#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/big_amount.h"
#include "core/catalogues/audio_key.h"
#include "core/named_enum.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "ui/framework/theme/text_material.h"

class Button;
class ImageWidget;
class TextWidget;
struct SpritesAssets;
struct MaterialsAssets;

/// The state of a styled button: its picture, its click sound, and whether the click reaches its owner.
NAMED_ENUM(ButtonState, int, Active = 0, Inactive = 1, Gold = 2, Ads = 3);

/// The sound a click makes in a state.
AudioKey ClickSound(ButtonState state);

/// What a view hands a styled button to show.
struct EnchantedButtonViewInfo {
    ButtonState buttonState = ButtonState::Active;
    TextMaterialType mainTextMaterial = TextMaterialType::Base;
    std::string mainText;
    std::string hintText;
    TextMaterialType hintTextMaterial = TextMaterialType::Yellow;
    std::optional<BigAmount> requiredEnergy;
    BigAmount availableEnergy;

    bool HasEnergy() const { return requiredEnergy && availableEnergy >= *requiredEnergy; }
};

/// The styled button of every card and popup, on the node of its `Button`. Its state picks its picture and
/// click sound; an `Inactive` button swallows the click. Clicks pass a 200 ms throttle.
class EnchantedButton : public Component {
public:
    /// The parts the theme made; the hint and the energy text may be absent.
    struct Parts {
        Button& button;
        ImageWidget& image;
        TextWidget& mainText;
        TextWidget* hintText = nullptr;
        TextWidget* powerText = nullptr;
    };
    EnchantedButton(Parts parts, const SpritesAssets& sprites, const MaterialsAssets& materials);

    /// A click that reached the owner.
    Subject<> ButtonClicked;
    /// Every sound a press plays, as it plays it.
    Subject<AudioKey> SoundPlayed;

    std::optional<ButtonState> CurrentButtonState() const { return _currentButtonState; }
    void ConfigureView(const EnchantedButtonViewInfo& info);
    void SetText(std::string_view text);
    void ConfigureMainButton(std::optional<ButtonState> state, std::optional<TextMaterialType> material = {});
    void ConfigureEnergy(const std::optional<BigAmount>& amount, bool hasEnergy);
    void SetClickAction(std::function<void()> action) { _onButtonClickedAction = std::move(action); }
    void SetIsActive(bool active);
    /// Touchable and not `Inactive`; a button with no state counts as not interactable.
    bool IsInteractable() const;

    Button& GetButton() const { return _parts.button; }
    ImageWidget& Image() const { return _parts.image; }
    TextWidget& MainText() const { return _parts.mainText; }

    void OnAwake() override;

protected:
    /// Wires the click; a hold button replaces it with its own press and release.
    virtual void OnButtonAwake();
    void PlaySoundByState();
    void PlaySound(AudioKey key);

private:
    void ConfigureHint(const std::string& hint, TextMaterialType material);

    Parts _parts;
    const SpritesAssets& _spritesAssets;
    const MaterialsAssets& _materialsAssets;
    std::optional<ButtonState> _currentButtonState;
    std::function<void()> _onButtonClickedAction;
    Subscriptions _subscriptions;
};
