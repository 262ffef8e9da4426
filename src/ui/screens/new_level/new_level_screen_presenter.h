#pragma once

#include <any>
#include <optional>

#include "core/big_amount.h"
#include "economy/managers/balance_managers.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class GameBalances;
class IRewardedAds;
class NewLevelScreenView;
class Theme;
class WalletDataProxy;

struct NewLevelScreenServices {
    IRewardedAds& ads;
    const GameBalances& balances;
    WalletDataProxy& wallet;
    const InstantCashManager& instantCash;
};

/// The reward of a new player level. Every level's reward is paid once: claimed here, once or three times,
/// or, when a further level takes the screen or the screen is closed from outside, credited then as the
/// single reward.
class NewLevelScreenPresenter final : public ScreenPresenter {
public:
    static constexpr int LevelWithoutData = 2;  // shown when the extra data is not a level

    NewLevelScreenPresenter(NewLevelScreenServices services, const Theme& theme) : _s(services), _theme(theme) {}

    void OnAwake() override;

private:
    void OnShowScreen(const std::any& extraData);
    void RewardClaimed(bool withX3);
    void Give(const LevelReward& reward, double factor);
    LevelRewards Rewards() const;
    void CreditUnclaimed();

    NewLevelScreenServices _s;
    const Theme& _theme;
    NewLevelScreenView* _view = nullptr;
    std::optional<LevelReward> _unclaimed;  // the reward on display, until paid
    int _shows = 0;
    Subscriptions _subscriptions;
};
