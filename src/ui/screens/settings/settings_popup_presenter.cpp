/*
 * Ties the settings popup's view to the sounds manager, analytics and the link opener. The
 * handlers made on awake stay for the presenter's life, while those of the sliders are made at
 * each show and cleared at each hide. A slider move reaches the sounds manager at once. The
 * volumes noted at the show are compared with the current ones at the hide, so a whole drag gives
 * at most one analytics event per channel.
 */
#include "ui/screens/settings/settings_popup_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "core/sound/sounds_manager.h"
#include "core/utils/links.h"
#include "engine/ports/settings.h"
#include "engine/ports/url_opener.h"
#include "engine/scene/node.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/settings/settings_popup_view.h"

void SettingsPopupPresenter::OnAwake() {
    // Looked up on the presenter's own node, so the view has to be added there first.
    _view = GetNode().Get<SettingsPopupView>();
    UseFadeTransitions();
    _subscriptions += _view->ClickedClose.Subscribe([this] { CloseScreen(); });
    _subscriptions +=
        _view->PrivacyPolicyClicked.Subscribe([this] { _model.urlOpener.Open(_model.settings.policyUrl); });
    _subscriptions += _view->ContactUsClicked.Subscribe([this] { SendEmail(); });
    _subscriptions += OnShowCallback.Subscribe([this](const std::any&) { OnShow(); });
    _subscriptions += OnHideCallback.Subscribe([this] { OnHide(); });
}

void SettingsPopupPresenter::OnShow() {
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::settings_opened);
    SoundsManager::PlaySound(AudioKey::Popup, 1);
    // Set before listening, so that showing the volumes changes none.
    _view->UpdateMusicVolume(SoundsManager::MusicVolume());
    _view->UpdateSoundsVolume(SoundsManager::SoundsVolume());
    _view->SetAppVersion(_theme.Text("Version", {_model.settings.versionInfo}));
    _musicVolumeOnStart = SoundsManager::MusicVolume();
    _soundVolumeOnStart = SoundsManager::SoundsVolume();
    // A second show with no hide between would otherwise leave two handlers on each slider.
    _sliders.Clear();
    _sliders += _view->MusicVolumeChanged.Subscribe([this](float volume) { SoundsManager::SetMusicVolume(volume); });
    _sliders += _view->SoundsVolumeChanged.Subscribe([this](float volume) { SoundsManager::SetSoundsVolume(volume); });
}

void SettingsPopupPresenter::OnHide() {
    _sliders.Clear();
    // Only on or off is reported, not the level: a move between two levels above MinDB is sent as
    // on.
    const auto onOff = [](float volume) {
        return volume > SoundsManager::MinDB ? AnalyticsKeys::on : AnalyticsKeys::off;
    };
    const float sounds = SoundsManager::SoundsVolume();
    const float music = SoundsManager::MusicVolume();
    // The comparison is exact and made only at the hide, so a slider moved away and back to the
    // same value reports nothing.
    if (sounds != _soundVolumeOnStart) {
        // The new baseline keeps a second hide without a show from reporting the same change
        // again.
        _soundVolumeOnStart = sounds;
        AnalyticsManager::SetEventWithParams(AnalyticsKeys::sound, {{AnalyticsKeys::value, onOff(sounds)}});
    }
    if (music != _musicVolumeOnStart) {
        _musicVolumeOnStart = music;
        AnalyticsManager::SetEventWithParams(AnalyticsKeys::music, {{AnalyticsKeys::value, onOff(music)}});
    }
}

std::string SettingsPopupPresenter::SupportMailLink(const std::string& address, const std::string& version) {
    // Only the subject and body are escaped; the address goes in as given. For version 1.2 the
    // body reads "Game Version: 1.2" before escaping.
    return "mailto:" + address + "?subject=" + MyEscapeURL("Technical Support") +
           "&body=" + MyEscapeURL("Game Version: " + version);
}

void SettingsPopupPresenter::SendEmail() {
    AnalyticsManager::SetEventWithParams(AnalyticsKeys::contact_us);
    _model.urlOpener.Open(SupportMailLink(_model.settings.supportEmail, _model.settings.versionInfo));
}
