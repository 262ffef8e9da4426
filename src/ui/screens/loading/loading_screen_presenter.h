#pragma once

#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class LoadingScreenView;

/// Covers the game while a location loads; closes itself once the progress it is shown with reaches 1.
class LoadingScreenPresenter final : public ScreenPresenter {
public:
    void OnAwake() override;

private:
    void OnShow(const std::any& extraData);

    LoadingScreenView* _view = nullptr;
    Subscription _loaderAction;
    Subscriptions _subscriptions;
};
