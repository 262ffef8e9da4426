#pragma once

#include <map>
#include "core/activation/activatable.h"

#include "core/ids/level_ids.h"
#include "engine/reactive/subscription.h"
#include "progression/common/progression_ports.h"

class EffectsDataProxy;
class EventsDataProxy;
class GameBalances;
class IncomeDataProxy;
class LevelsDataProxy;
class TruckParkingsDataProxy;
class TutorialDataProxy;

/// Turns the time a location was off screen into income waiting for the welcome-back popup: offline income
/// for an absence of the whole game, and one idle tick a minute for every bought location not on screen.
/// One per location scene; the state that outlives it lives in `IncomeDataProxy`.
class OfflineGameController final : public ISceneActivatable {
public:
    /// Unvisited seconds one idle tick adds: ticks come every minute but count three.
    static constexpr int InactiveSeconds = 180;
    static constexpr double IdleTickSeconds = 60;

    struct Dependencies {
        IncomeDataProxy& income;
        TruckParkingsDataProxy& trucks;
        LevelsDataProxy& levels;
        EffectsDataProxy& effects;
        EventsDataProxy& events;
        TutorialDataProxy& tutorials;
        const IIncomeCalculator& economy;
        const GameBalances& balances;
    };

    explicit OfflineGameController(Dependencies dependencies) : _d(dependencies) {}

    void Initialize();
    /// The accrual pass: at the scene's activation and at every gain of focus.
    int ActivationPriority() const override { return 2; }
    void Activate() override;
    void OnApplicationFocus(bool hasFocus);
    void Dispose();

    /// No tutorial runs, some location has gathered the least absence, and the popup's delay has passed.
    bool ReadyToShowWelcomeBack() const;
    /// The offline step again for the absence the last pass measured.
    void RecalculateAndTryToShowPopup() { RecalculateOfflineIncome(_offlineTime); }
    int OfflineTime() const { return _offlineTime; }

private:
    void RecalculateOfflineIncome(int offlineTime);
    void AddOfflineIncomePerLevel(double fullOfflineTime);
    void TryToGetIdleIncomeForInactiveTime();
    /// Idle ticks for `minutes` of absence, stopping once no location can earn more. `skipEffectTime` lets
    /// effects run out minute by minute, for a span that no other step has taken from them.
    void AddIdleIncomeForPeriod(int minutes, bool allowForCurrentLocation, bool skipEffectTime);
    /// One idle tick of the location; true when it earned something.
    bool AddIdleIncome(GameLevelId level);
    void CreateIdleIncomeTimers();
    void ClearIdleTimers() { _timers.clear(); }
    bool IsBought(GameLevelId level) const;

    Dependencies _d;
    int _offlineTime = 0;
    std::map<GameLevelId, Subscription> _timers;  // the 1-minute idle timer of each location off screen
    Subscriptions _subscriptions;                 // last, so that it ends first
};
