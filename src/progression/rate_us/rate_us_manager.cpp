/*
 * Listens to the upgrade totals from activation until the rating popup has been requested, then
 * stops listening. The total at that moment is saved as the base from which the next request is
 * measured.
 */
#include "progression/rate_us/rate_us_manager.h"

#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"

void RateUsManager::Activate() {
    if (_actions.IsActionCompleted(GameActionId::PositiveRateUsAnswered)) return;
    // Reset before subscribing, because totals delivered during the subscription itself already
    // count as skipped.
    _skipped = 0;
    _levelsListener =
        _actions.SubscribeAnyUpgradePerformed([this](const BigAmount& total) { OnUpgradesChanged(total); });
}

void RateUsManager::OnUpgradesChanged(const BigAmount& total) {
    if (_skipped < static_cast<int>(EnumValues<GameLevelId>().size())) {
        ++_skipped;
        return;
    }
    if (total.IsZero()) return;
    const BigAmount conveyor = _actions.GetObjectLevel(_levels.CurrentGameLevel(), ConveyorId::Conveyor1);
    if (conveyor.ToDouble() <= ShowRateUsLevel) return;
    // The first request needs no distance from an earlier one. Later ones do: with 120 saved, a
    // total of 169 returns and 170 asks again.
    if (!_actions.IsActionCompleted(GameActionId::FirstRateUsShowed)) {
        _actions.CompleteAction(GameActionId::FirstRateUsShowed);
    } else if ((total - _actions.LastRateUsLevel().Value()).ToDouble() < ShowRateUsLevel) {
        return;
    }
    _actions.SaveRateUsShowLevel(total);
    _screens.ExecuteNavigationCommand(NavigationCommand().ShowNextScreen(ScreenName::RateUsPopup).DelayedShow());
    // Ending the subscription inside its own handler is safe: the subject keeps its handlers while publishing.
    _levelsListener.Cancel();
}
