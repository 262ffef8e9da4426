#pragma once

#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class NewReputationDataProxy;
class RatingInfoPopupView;

/// Shows the reputation of the moment of each opening; it changes nothing.
class RatingInfoPopupPresenter final : public ScreenPresenter {
public:
    static constexpr int MaxReputation = 5;

    explicit RatingInfoPopupPresenter(const NewReputationDataProxy& reputation) : _reputation(reputation) {}

    void OnAwake() override;

private:
    const NewReputationDataProxy& _reputation;
    RatingInfoPopupView* _view = nullptr;
    Subscriptions _subscriptions;
};
