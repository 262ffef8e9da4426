/*
 * Credits locations with income for time they were not played. Activate measures the absence once,
 * takes it from effects and events, adds the offline share, then the idle ticks, and finally
 * restarts the timers that keep ticking for the other bought locations. Both kinds of income go
 * through UpdateOfflineData and count towards the same cap on unvisited time, so the earlier step
 * leaves less room for the later one.
 */
#include "progression/offline/offline_game_controller.h"

#include <algorithm>

#include "core/utils/tagged_log.h"
#include "data/balances/game_balances.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/events_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/time/time.h"

void OfflineGameController::Initialize() {
    _subscriptions += _d.income.SkippedOfflineTime().Subscribe([this](const int& minutes) {
        Log::Info("Skipped offline {} minutes of idle income", minutes);
        _d.effects.SkipOfflineTime(minutes * 60);
        AddOfflineIncomePerLevel(minutes * 60.0);
    });
    _subscriptions += _d.income.SkippedIdleTime().Subscribe([this](const int& minutes) {
        Log::Info("Skipped {} minutes of idle income", minutes);
        AddIdleIncomeForPeriod(minutes, false, true);
    });
    // AddIdleIncome cancels the timer of a location that reaches the cap, so collecting the reward
    // has to start the timers anew.
    _subscriptions += _d.income.RewardCollected().Subscribe([this](const bool&) { CreateIdleIncomeTimers(); });
    _subscriptions += _d.levels.ObservableCurrentLevel().SubscribeChanges([this](const GameLevelId&) {
        // The time played before the switch is no absence: the next scene measures from here.
        _d.income.UpdateLastOnlineTimer();
        ClearIdleTimers();
        CreateIdleIncomeTimers();
    });
}

void OfflineGameController::Activate() {
    // A clock set back is no absence.
    _offlineTime = std::max(0, _d.income.GetOfflineTime());
    // The absence was read first, before the steps below move the last online mark. Effects and
    // events lose the time before any income is calculated for it.
    _d.effects.SkipOfflineTime(_offlineTime);
    _d.events.SkipOfflineTime(_offlineTime);
    RecalculateOfflineIncome(_offlineTime);
    TryToGetIdleIncomeForInactiveTime();
    CreateIdleIncomeTimers();
    _d.income.UpdateLastOnlineTimer();
}

void OfflineGameController::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        Activate();
        return;
    }
    // From here the time counts as absence, which the pass at the next gain of focus pays for.
    // Timers left running would pay for it as well.
    ClearIdleTimers();
    _d.income.UpdateLastOnlineTimer();
}

void OfflineGameController::Dispose() {
    ClearIdleTimers();
    _subscriptions.Clear();
}

bool OfflineGameController::ReadyToShowWelcomeBack() const {
    return !_d.tutorials.HasActiveTutorial() && _d.income.HasAnyFitOfflineIncome(_d.balances.MinOfflineTime()) &&
           _d.income.CheckPopupShowDelayPassed();
}

bool OfflineGameController::IsBought(GameLevelId level) const {
    // Relies on the levels being declared in the order they are bought.
    return level <= _d.levels.LastPurchasedLevel();
}

void OfflineGameController::RecalculateOfflineIncome(int offlineTime) {
    if (offlineTime < _d.balances.MinOfflineTime()) {
        Log::Info("Min time for offline has not passed");
        return;
    }
    // The room left in the last bought location limits the span for all of them. If it is already
    // at the cap the result is zero or less and is dropped, since AddOfflineIncomePerLevel divides
    // by the span.
    int span = std::min(offlineTime,
                        _d.balances.MaxOfflineTime() - _d.income.GetUnvisitedTime(_d.levels.LastPurchasedLevel()));
    if (span > 0) AddOfflineIncomePerLevel(span);
}

void OfflineGameController::AddOfflineIncomePerLevel(double fullOfflineTime) {
    const double seconds = fullOfflineTime;
    OfflineLog.Info("Add offline income for {} seconds", seconds);
    const double minutes = seconds / 60;
    const BigAmount income = _d.economy.CalculateOfflineIncome(minutes);
    const int cap = _d.balances.MaxOfflineTime();
    for (auto level : EnumValues<GameLevelId>()) {
        if (!IsBought(level)) {
            OfflineLog.Info("Skip for level {} seconds", seconds);
            continue;
        }
        const int unvisited = _d.income.GetUnvisitedTime(level);
        if (_d.trucks.GetOpenedTrucksAmount(level) < 1 || unvisited >= cap) continue;
        // A location near its cap gets only the matching part of the income. With 3600 seconds
        // away, a cap of 7200 and 5400 already unvisited, 1800 seconds fit, so the factor is 30 /
        // 60 = 0.5 before the level's multiplier.
        const double levelSeconds = std::min(seconds, static_cast<double>(cap - unvisited));
        const BigAmount amount =
            income * std::min(1.0, (levelSeconds / 60) / minutes) * _d.economy.GetIncomeMultiplierForLevel(level);
        _d.income.UpdateOfflineData(level, levelSeconds, amount);
    }
    OfflineLog.Info("reward activated {} {} {}", income.ToText(), income.Coefficient(), income.Magnitude());
}

void OfflineGameController::TryToGetIdleIncomeForInactiveTime() {
    // Whole minutes only: 150 seconds give 2 rounds of ticks, and anything under 60 gives none.
    // Both outcomes move the last online mark.
    const int minutes = _offlineTime / 60;
    if (minutes != 0 && _offlineTime >= _d.balances.MinOfflineTime()) {
        _d.income.UpdateLastOnlineTimer();
        Log::Info("Idle income for ({} minutes)", minutes);
        // The pass has already taken the whole absence from the effects.
        AddIdleIncomeForPeriod(minutes, true, false);
        return;
    }
    Log::Info("Condition for idle income is not met {} or {}", minutes, _offlineTime);
    _d.income.UpdateLastOnlineTimer();
}

void OfflineGameController::AddIdleIncomeForPeriod(int minutes, bool allowForCurrentLocation, bool skipEffectTime) {
    const GameLevelId current = _d.levels.CurrentGameLevel();
    for (int round = 0; round < minutes; ++round) {
        bool earned = false;
        for (auto level : EnumValues<GameLevelId>()) {
            if ((level == current && !allowForCurrentLocation) || !IsBought(level)) continue;
            // The call stands before the `||` so that every eligible location gets its tick; the
            // other way round, the first one to earn would short-circuit the rest.
            earned = AddIdleIncome(level) || earned;
        }
        if (skipEffectTime) _d.effects.SkipOfflineTime(60);
        // Nothing changed, so no later round can change anything: every location is capped or earns nothing.
        // Effects that still had time to lose lose it at once.
        if (!earned) {
            // The current round has already taken its minute. Stopping in round 3 of 10 minutes
            // means 4 are gone, so 6 * 60 = 360 seconds remain.
            if (skipEffectTime) _d.effects.SkipOfflineTime(60 * (minutes - round - 1));
            return;
        }
    }
}

bool OfflineGameController::AddIdleIncome(GameLevelId level) {
    const int unvisited = _d.income.GetUnvisitedTime(level);
    const int cap = _d.balances.MaxOfflineTime();
    bool earned = false;
    if (unvisited < cap && _d.trucks.GetOpenedTrucksAmount(level) >= 1) {
        const BigAmount income = _d.economy.CalculateIdleIncome(level);
        _d.income.UpdateOfflineData(level, InactiveSeconds, income);
        earned = !income.IsZero();
        // The tick that reaches the cap is still paid in full, and only then does the timer stop.
        // With a cap of 7200, a tick at 7000 goes on to 7180, and the next one would pass the cap
        // and ends the timer. A location without an opened truck loses its timer as well.
        if (unvisited + InactiveSeconds < cap) return earned;
    }
    if (auto timer = _timers.find(level); timer != _timers.end()) timer->second.Cancel();
    return earned;
}

void OfflineGameController::CreateIdleIncomeTimers() {
    ClearIdleTimers();
    const GameLevelId current = _d.levels.CurrentGameLevel();
    const GameLevelId last = _d.levels.LastPurchasedLevel();
    // With only the first level bought there is no other location to tick for.
    if (last == GameLevelId::Level1 || current > last) return;
    for (auto level : EnumValues<GameLevelId>()) {
        if (level == current || level > last) continue;
        Log::Info("Start timer for: {}", level);
        _timers[level] = Time::Every(IdleTickSeconds, [this, level] { AddIdleIncome(level); });
    }
}
