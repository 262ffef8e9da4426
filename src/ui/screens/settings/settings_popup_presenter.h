#pragma once

#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class SettingsPopupView;
class Theme;
class UrlOpener;
struct Settings;

/// What the settings popup opens. The volumes are the sounds manager's, in decibels.
struct SettingsPopupModel {
    UrlOpener& urlOpener;
    const Settings& settings;  // the version, the privacy page and the support address
};

/// Volumes act as the sliders move; analytics hear of the changes when the popup closes.
class SettingsPopupPresenter final : public ScreenPresenter {
public:
    SettingsPopupPresenter(SettingsPopupModel& model, const Theme& theme) : _model(model), _theme(theme) {}

    void OnAwake() override;
    /// Starts a mail to support whose body carries the game's version.
    void SendEmail();
    /// The mail link: RFC 6068, with the subject and body escaped.
    static std::string SupportMailLink(const std::string& address, const std::string& version);

private:
    void OnShow();
    void OnHide();

    SettingsPopupModel& _model;
    const Theme& _theme;
    SettingsPopupView* _view = nullptr;
    float _musicVolumeOnStart = 0;
    float _soundVolumeOnStart = 0;
    Subscriptions _sliders;        // from the show to the hide
    Subscriptions _subscriptions;  // last, so that it ends first
};
