#pragma once

#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class Slider;
class TextWidget;

/// The settings popup's widgets: two volume sliders in decibels, the version line and two links.
class SettingsPopupView final : public ScreenView {
public:
    struct Widgets {
        std::vector<Button*> closeButtons;
        Button& privacyPolicyButton;
        Button& contactUsButton;
        TextWidget& version;
        Slider& musicVolumeSlider;
        Slider& soundsVolumeSlider;
    };
    explicit SettingsPopupView(Widgets widgets) : _widgets(std::move(widgets)) {}

    Subject<> ClickedClose;
    Subject<> PrivacyPolicyClicked;
    Subject<> ContactUsClicked;
    Subject<float> MusicVolumeChanged;
    Subject<float> SoundsVolumeChanged;

    void OnAwake() override;
    void SetAppVersion(const std::string& text);
    /// Moves a slider without raising its event.
    void UpdateMusicVolume(float decibels);
    void UpdateSoundsVolume(float decibels);

private:
    Widgets _widgets;
    Subscriptions _subscriptions;
};
