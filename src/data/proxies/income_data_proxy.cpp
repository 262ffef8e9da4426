/*
 * Keeps uncollected income and gathered seconds in one property per location, seeded from the
 * saved state and written back to it by subscriptions. UpdateOfflineData adds to both and
 * CollectIncome empties both. The two time stamps have no subscription, so their update methods
 * write state and cached copy together. SetGameState must run first, since it fills the maps and
 * the state pointer.
 */
#include "data/proxies/income_data_proxy.h"

#include <algorithm>

#include "data/balances/game_balances.h"
#include "data/state/game_state_model.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

void IncomeDataProxy::SetGameState(GameStateModel& state) {
    _state = &state;
    _lastOnlineTime = state.lastSeenAt;
    _showWelcomeBackPopupAt = state.showWelcomeBackPopupAt;
    // Indexing creates a missing entry, so the loop below gives every location its properties and
    // later at(level) calls find them.
    for (auto level : EnumValues<GameLevelId>()) state.passiveIncome[level];
    for (auto& entry : state.passiveIncome) {
        const GameLevelId level = entry.first;
        auto& model = entry.second;  // a reference the handlers keep: a structured binding cannot be captured
        auto& income = _uncollectedIncome[level];
        income.Set(model.uncollectedIncome);
        _subscriptions += income.Subscribe([&model](const BigAmount& v) { model.uncollectedIncome = v; });
        auto& seconds = _timeFromVisit[level];
        // The saved field holds seconds, whatever its name says: UpdateOfflineData adds
        // offlineSeconds to this property.
        seconds.Set(model.minutesFromLastVisit);
        _subscriptions += seconds.Subscribe([&model](int v) { model.minutesFromLastVisit = v; });
    }
}

int IncomeDataProxy::GetOfflineTime() const {
    return Time::UtcNow() - _lastOnlineTime;
}

void IncomeDataProxy::UpdateLastOnlineTimer() {
    _state->lastSeenAt = Time::UtcNow();
    _lastOnlineTime = _state->lastSeenAt;
}

BigAmount IncomeDataProxy::CollectIncome(GameLevelId level) {
    // Copied before the reset, because the next line overwrites the stored amount.
    auto income = _uncollectedIncome.at(level).Value();
    _uncollectedIncome.at(level).Set(0);
    _timeFromVisit.at(level).Set(0);
    _rewardCollected.Publish(true);
    return income;
}

bool IncomeDataProxy::HasAnyFitOfflineIncome(int minOfflineTime) const {
    return std::any_of(_timeFromVisit.begin(), _timeFromVisit.end(),
                       [&](const auto& entry) { return entry.second.Value() >= minOfflineTime; });
}

void IncomeDataProxy::UpdateOfflineData(GameLevelId level, double offlineSeconds, const BigAmount& income) {
    if (income == BigAmount(0)) return;
    Log::Info("income for level {} {} {}", level, income, offlineSeconds);
    auto& seconds = _timeFromVisit.at(level);
    // The cast drops the fraction, so 90.7 seconds add 90.
    seconds.Set(seconds.Value() + static_cast<int>(offlineSeconds));
    auto& uncollected = _uncollectedIncome.at(level);
    uncollected.Set(uncollected.Value() + income);
}

bool IncomeDataProxy::CheckPopupShowDelayPassed() const {
    return Time::UtcNow() - _showWelcomeBackPopupAt >= _gameBalances.PopupShowDelayMinutes * 60;
}

void IncomeDataProxy::UpdatePopupShowDelay() {
    _state->showWelcomeBackPopupAt = Time::UtcNow();
    _showWelcomeBackPopupAt = _state->showWelcomeBackPopupAt;
}

std::map<GameLevelId, int> IncomeDataProxy::GetRemainOfflineMinutesPerLevel() const {
    int max = _gameBalances.MaxOfflineMinutes * 60;
    int min = _gameBalances.MinOfflineMinutes * 60;
    std::map<GameLevelId, int> remaining;
    // The result is in seconds. With limits of 120 and 10 minutes, 7000 gathered seconds leave
    // 200, which is raised to 600.
    for (const auto& [level, seconds] : _timeFromVisit) remaining[level] = std::clamp(max - seconds.Value(), min, max);
    return remaining;
}
