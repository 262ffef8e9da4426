/*
 * Turns widget events into the view's own subjects, so that the presenter can listen without
 * knowing the widgets. Button clicks pass through a throttle, while slider values are forwarded as
 * they come, which keeps the volume in step with a drag. Texts and volumes travel the other way,
 * through the setters.
 */
#include "ui/screens/settings/settings_popup_view.h"

#include "core/utils/throttle.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"

void SettingsPopupView::OnAwake() {
    for (Button* button : _widgets.closeButtons) {
        // Every close button feeds the same subject, so one handler in the presenter covers them
        // all.
        _subscriptions += ActionWithThrottle(button->Clicked, [this] { ClickedClose.Publish(); });
    }
    _subscriptions +=
        ActionWithThrottle(_widgets.privacyPolicyButton.Clicked, [this] { PrivacyPolicyClicked.Publish(); });
    _subscriptions += ActionWithThrottle(_widgets.contactUsButton.Clicked, [this] { ContactUsClicked.Publish(); });
    _subscriptions +=
        _widgets.musicVolumeSlider.ValueChanged.Subscribe([this](float v) { MusicVolumeChanged.Publish(v); });
    _subscriptions +=
        _widgets.soundsVolumeSlider.ValueChanged.Subscribe([this](float v) { SoundsVolumeChanged.Publish(v); });
}

void SettingsPopupView::SetAppVersion(const std::string& text) {
    _widgets.version.SetText(text);
}

void SettingsPopupView::UpdateMusicVolume(float decibels) {
    _widgets.musicVolumeSlider.SetValue(decibels, false);
}

void SettingsPopupView::UpdateSoundsVolume(float decibels) {
    _widgets.soundsVolumeSlider.SetValue(decibels, false);
}
