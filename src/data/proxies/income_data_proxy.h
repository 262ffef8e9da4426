#pragma once

#include <map>

#include "core/big_amount.h"
#include "core/ids/level_ids.h"
#include "data/state/data_proxy.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"

class GameBalances;
struct GameStateModel;

/// The bookkeeping of income earned while the player is away (offline) or on another location (idle):
/// per location the income waiting to be collected and the seconds gathered, and the two time stamps the
/// welcome-back popup depends on. It computes no income itself.
class IncomeDataProxy : public IDataProxy {
public:
    explicit IncomeDataProxy(const GameBalances& balances) : _gameBalances(balances) {}

    void SetGameState(GameStateModel& state) override;

    int LastOnlineTime() const { return _lastOnlineTime; }
    /// Seconds since the player was last seen.
    int GetOfflineTime() const;
    void UpdateLastOnlineTimer();
    int GetUnvisitedTime(GameLevelId level) const { return _timeFromVisit.at(level).Value(); }
    const Property<BigAmount>& ListenLevelIncome(GameLevelId level) const { return _uncollectedIncome.at(level); }
    const std::map<GameLevelId, Property<BigAmount>>& GetAllLevelsIncome() const { return _uncollectedIncome; }
    /// The location's income, which is then zero with no gathered seconds.
    BigAmount CollectIncome(GameLevelId level);
    bool HasAnyFitOfflineIncome(int minOfflineTime) const;
    /// Adds an offline or idle result; a zero income records neither income nor time.
    void UpdateOfflineData(GameLevelId level, double offlineSeconds, const BigAmount& income);
    void SkipIdleTime(int minutes) { _skippedIdleTime.Publish(minutes); }
    void SkipOfflineTime(int minutes) { _skippedOfflineTime.Publish(minutes); }
    bool CheckPopupShowDelayPassed() const;
    void UpdatePopupShowDelay();
    /// Per location, the offline seconds still open before the cap (at least the least absence).
    std::map<GameLevelId, int> GetRemainOfflineMinutesPerLevel() const;

    const Subject<bool>& RewardCollected() const { return _rewardCollected; }
    const Subject<int>& SkippedIdleTime() const { return _skippedIdleTime; }
    const Subject<int>& SkippedOfflineTime() const { return _skippedOfflineTime; }

private:
    const GameBalances& _gameBalances;
    GameStateModel* _state = nullptr;
    int _lastOnlineTime = 0;
    int _showWelcomeBackPopupAt = 0;
    std::map<GameLevelId, Property<BigAmount>> _uncollectedIncome;
    std::map<GameLevelId, Property<int>> _timeFromVisit;
    Subject<bool> _rewardCollected;
    Subject<int> _skippedIdleTime;
    Subject<int> _skippedOfflineTime;
    Subscriptions _subscriptions;
};
