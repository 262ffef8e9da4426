#pragma once

#include "core/big_amount.h"
#include "ui/framework/screens/tutorial_screen_presenters.h"
#include "ui/screens/bank/bank_popups_view.h"

class EffectsDataProxy;
class FlyingItemsController;
class GameActionsListenerDataProxy;
class InstantCashManager;
class IRewardedAds;
class LevelsDataProxy;

/// What the two bank popups work with.
struct BankPopupServices {
    LevelsDataProxy& levels;
    EffectsDataProxy& effects;
    GameActionsListenerDataProxy& actions;
    IRewardedAds& ads;
    TutorialDataProxy& tutorial;
    CamerasDataProxy& cameras;
};

/// Dollars for an ad: the amount is taken when the popup opens and paid again for every ad of that opening.
class InstantCashPopupPresenter final : public BaseScreenPresenter<InstantCashPopupView> {
public:
    InstantCashPopupPresenter(BankPopupServices services, const InstantCashManager& instantCash,
                              FlyingItemsController& flying)
        : BaseScreenPresenter(services.tutorial, services.cameras),
          _s(services),
          _instantCash(instantCash),
          _flying(flying) {}

    const BigAmount& Reward() const { return _reward; }
    void GetX10Last30SecondsIncome();

protected:
    void OnPresenterAwake() override;
    void OnShowScreen(const std::any& extraData) override;

private:
    BankPopupServices _s;
    const InstantCashManager& _instantCash;
    FlyingItemsController& _flying;
    BigAmount _reward;
    Subscriptions _subscriptions;
};

/// Ten more minutes of x1.5 income for each ad; the popup shows the running boost and follows its changes.
class TemporaryBoostPopupPresenter final : public ScreenWithTutorialPresenter {
public:
    static constexpr double BoostValue = 1.5;

    explicit TemporaryBoostPopupPresenter(BankPopupServices services)
        : ScreenWithTutorialPresenter(services.tutorial, services.cameras), _s(services) {}

    void ConfigureView();

    void OnAwake() override;

private:
    void Watch();

    BankPopupServices _s;
    TemporaryBoostPopupView* _view = nullptr;
    Subscription _nextFrame;  // the reward of the last ad, a frame after it
    Subscriptions _subscriptions;
};
