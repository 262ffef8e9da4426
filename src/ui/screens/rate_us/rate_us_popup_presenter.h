#pragma once

#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class GameActionsListenerDataProxy;
class RateUsPopupView;
class UrlOpener;
struct Settings;

/// A yes opens the game's store page and is remembered for good; a no only closes.
class RateUsPopupPresenter final : public ScreenPresenter {
public:
    RateUsPopupPresenter(GameActionsListenerDataProxy& gameActions, UrlOpener& urlOpener, const Settings& settings)
        : _gameActions(gameActions), _urlOpener(urlOpener), _settings(settings) {}

    void OnAwake() override;
    void AnsweredRateUs(bool yesClicked);

private:
    GameActionsListenerDataProxy& _gameActions;
    UrlOpener& _urlOpener;
    const Settings& _settings;
    Subscriptions _subscriptions;
};
