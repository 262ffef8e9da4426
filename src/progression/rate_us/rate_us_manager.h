#pragma once

#include "core/activation/activatable.h"
#include "core/big_amount.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/navigation/screen_navigation.h"

class GameActionsListenerDataProxy;
class LevelsDataProxy;

/// Asks the player to rate the game, at most once per location activation, once the first conveyor has been
/// upgraded more than fifty times and fifty more upgrades have been made since the last time it asked.
/// After a positive answer it never asks again.
class RateUsManager final : public ISceneActivatable {
public:
    static constexpr int ShowRateUsLevel = 50;

    RateUsManager(IScreenNavigation& screens, GameActionsListenerDataProxy& actions, const LevelsDataProxy& levels)
        : _screens(screens), _actions(actions), _levels(levels) {}

    int ActivationPriority() const override { return 1; }
    void Activate() override;

private:
    void OnUpgradesChanged(const BigAmount& total);

    IScreenNavigation& _screens;
    GameActionsListenerDataProxy& _actions;
    const LevelsDataProxy& _levels;
    int _skipped = 0;  // the totals delivered at subscription, one per location
    Subscription _levelsListener;
};
