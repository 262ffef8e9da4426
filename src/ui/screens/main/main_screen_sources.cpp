/*
 * Gathers the values that the main screen shows into one model of references and callbacks. What a
 * proxy already publishes is passed straight through, while the level bar, both badges and the
 * boost's countdown are computed here into properties that the model refers to. The constructor
 * subscribes to the sources of those values, and their events compute them again from the current
 * data. The model and the callbacks point into this object, so it has to stay where it was built.
 */
#include "ui/screens/main/main_screen_sources.h"

#include <algorithm>

#include "core/constants/string_keys.h"
#include "core/utils/translation.h"
#include "data/balances/game_balances.h"
#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/contracts_data_proxy.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/income_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/tasks_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"
#include "engine/log/log.h"
#include "ui/screens/main/main_screen_badges.h"

namespace {
constexpr double IncomeBoostValue = 1.5;  // the rewarded ad's boost that the button counts down
}

// The callbacks bind the proxies that the parameter refers to, not the parameter itself, so they
// stay valid after the constructor returns.
MainScreenSources::MainScreenSources(Proxies proxies)
    : _proxies(proxies),
      _model{
          .dollars = proxies.wallet.DollarsBalance(),
          .gold = proxies.wallet.GoldBalance(),
          .lastSecondsIncome = proxies.wallet.LastSecondsIncome(),
          .trackingSeconds = [&wallet = proxies.wallet] { return wallet.TrackingTimeAmount(); },
          .playerLevel = _playerLevel,
          .reputation = proxies.reputation.ReputationLevel(),
          .currentLevel = proxies.levels.ObservableCurrentLevel(),
          .energy = [&energy = proxies.energy](GameLevelId level) -> const Property<EnergyData>& {
              // The lambda names its reference return type because a deduced one would be a copy,
              // cut off from the live property.
              return energy.GetEnergyData(level);
          },
          .energyLimitReached = [&energy = proxies.energy](GameLevelId level) -> const Property<bool>& {
              return energy.GetEnergyLimitStatus(level);
          },
          .hasAvailableContracts = proxies.contracts.HasAvailableContracts,
          .locationsBadge = _locationsBadge,
          .tasksBadge = _tasksBadge,
          .incomeBoostSeconds = _incomeBoostSeconds,
          .isAnyTutorialActive = proxies.tutorial.IsAnyActiveTutorial(),
          .hasActiveTutorial = [&tutorial = proxies.tutorial] { return tutorial.HasActiveTutorial(); },
          .focusOnRoom = [&cameras =
                              proxies.cameras](RoomId room) { cameras.CallFocusOn(FocusRequest{room}, std::nullopt); },
          .events = proxies.events,
          .badges = proxies.badges,
          .isTestMode = proxies.isTestMode,
      } {
    auto& playerLevel = _proxies.playerLevel;
    _subscriptions.Add(playerLevel.LevelData().Subscribe([this, &playerLevel](const PlayerLevelData& data) {
        // Required experience and the maximum flag are read from the proxy at the moment of each
        // change.
        _playerLevel.Set({.level = data.Level,
                          .experience = data.Experience,
                          .requiredExperience = playerLevel.RequiredExperience(),
                          .isMaxLevel = playerLevel.IsMaxLevel()});
        // The level also decides whether the next location is within reach, which feeds the
        // locations badge.
        RefreshBadges();
    }));
    _subscriptions.Add(
        _proxies.levels.ObservableLastPurchasedLevel().SubscribeChanges([this](auto) { RefreshBadges(); }));
    _subscriptions.Add(_proxies.levels.ObservableCurrentLevel().SubscribeChanges([this](auto) { RefreshBadges(); }));
    // RefreshBadges looks for income on any level, so each level's income is watched, not just the
    // current one's.
    for (const auto& [level, income] : _proxies.income.GetAllLevelsIncome()) {
        _subscriptions.Add(income.SubscribeChanges([this](const BigAmount&) { RefreshBadges(); }));
    }
    _subscriptions.Add(_proxies.tasks.TaskUpdated().Subscribe([this](int, const TaskViewInfo&) { RefreshBadges(); }));
    _subscriptions.Add(_proxies.tasks.ReloadTasks().Subscribe([this](bool) { RefreshBadges(); }));
    ConfigureTasks();
    const auto boost = [this] {
        const auto effect = _proxies.effects.GetEffectInfo(EffectType::IncomeBoostByAds, IncomeBoostValue);
        // An effect with 90 seconds left publishes 90; without such an effect the value is empty
        // and the button shows the offer.
        _incomeBoostSeconds.SetAndNotify(effect ? std::optional<std::int64_t>(effect->RemainSeconds) : std::nullopt);
    };
    // A boost may already be running at construction, so the value is computed once before any
    // event arrives.
    boost();
    _subscriptions.Add(_proxies.effects.EffectsUpdated().Subscribe([boost](bool) { boost(); }));

    // A line per running effect whenever a kind of effect starts or ends, for reading a session's log.
    _effectKinds = EffectKinds();
    const auto logEffects = [this] {
        const std::size_t kinds = EffectKinds();
        // Both events below lead here, so when they report the same change the second call finds
        // an equal count and logs nothing.
        if (kinds == _effectKinds) return;
        _effectKinds = kinds;
        for (const auto& [type, effects] : _proxies.effects.Effects())
            for (const auto& effect : effects) Log::Info("Effect: Key: {} Value: {}", type, effect.remainSeconds);
    };
    _subscriptions.Add(_proxies.effects.EffectsUpdated().Subscribe([logEffects](bool) { logEffects(); }));
    _subscriptions.Add(_proxies.effects.EffectFinished().Subscribe([logEffects](EffectType) { logEffects(); }));
}

// A kind whose list is empty does not count: lists of 2, 0 and 1 effects give 2.
std::size_t MainScreenSources::EffectKinds() const {
    const auto& all = _proxies.effects.Effects();
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [](const auto& kind) { return !kind.second.empty(); }));
}

void MainScreenSources::ConfigureTasks() {
    RefreshBadges();
    // The tasks badge depends on whether the tasks were ever opened, so the first opening has to
    // refresh it. Once that action is completed there is nothing left to wait for.
    if (!_proxies.gameActions.IsActionCompleted(GameActionId::OpenTasks)) {
        _proxies.gameActions.ListenAction(GameActionId::OpenTasks, [this] { RefreshBadges(); });
    }
}

// Reads every input afresh, so the callers need not say what changed or arrive in a particular
// order.
void MainScreenSources::RefreshBadges() {
    const std::string newText = GetTranslation(_proxies.texts, StringKeys::New);
    const GameLevelId last = _proxies.levels.ObservableLastPurchasedLevel().Value();
    // The test for Level3 comes first so that the cast is never made past the last level. Adding 1
    // to Level1 must give the next level, so the enumerators have to stay consecutive.
    const bool nextReachable =
        last != GameLevelId::Level3 &&
        _proxies.playerLevel.LevelData().Value().Level >=
            _proxies.balances.GetRequiredPlayerLevelForLevel(static_cast<GameLevelId>(static_cast<int>(last) + 1));
    bool someIncome = false;
    for (const auto& [level, income] : _proxies.income.GetAllLevelsIncome()) {
        someIncome = someIncome || income.Value() > BigAmount();
    }
    _locationsBadge.Set(LocationsBadgeText(nextReachable, someIncome, newText));
    const auto [finished, unclaimed] = _proxies.tasks.GetCompletedTasksCount();
    _tasksBadge.Set(TasksBadgeText(_proxies.gameActions.IsActionCompleted(GameActionId::OpenTasks), finished, unclaimed,
                                   _proxies.tasks.HasNextGroup(_proxies.levels.ObservableCurrentLevel()), newText));
}
