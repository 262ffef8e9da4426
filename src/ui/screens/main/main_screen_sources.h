#pragma once

#include "ui/screens/main/main_screen_presenter.h"

class CamerasDataProxy;
class Localization;
class ContractsDataProxy;
class EffectsDataProxy;
class GameActionsListenerDataProxy;
class GameBalances;
class IncomeDataProxy;
class LevelsDataProxy;
class NewReputationDataProxy;
class PlayerLevelDataProxy;
class TasksDataProxy;
class TutorialDataProxy;
class WalletDataProxy;

/// The game's data as the main screen reads it: the proxies' own values, and the ones the screen's rules
/// derive from several of them (the level bar, the two badges, the boost's countdown).
class MainScreenSources {
public:
    struct Proxies {
        WalletDataProxy& wallet;
        LevelsDataProxy& levels;
        GameActionsListenerDataProxy& gameActions;
        EnergyDataProxy& energy;
        ContractsDataProxy& contracts;
        CamerasDataProxy& cameras;
        EffectsDataProxy& effects;
        EventsDataProxy& events;
        IncomeDataProxy& income;
        const GameBalances& balances;
        TutorialDataProxy& tutorial;
        TasksDataProxy& tasks;
        PlayerLevelDataProxy& playerLevel;
        NewReputationDataProxy& reputation;
        BadgeFactory& badges;
        const Localization& texts;
        bool isTestMode = false;
    };
    explicit MainScreenSources(Proxies proxies);

    MainScreenModel& Model() { return _model; }
    /// Evaluates the badges again; the screen also does so as the data changes.
    void RefreshBadges();

private:
    void ConfigureTasks();
    /// The kinds of effect with at least one running.
    std::size_t EffectKinds() const;

    Proxies _proxies;
    Property<PlayerLevelView> _playerLevel;
    Property<std::optional<std::string>> _locationsBadge;
    Property<std::optional<std::string>> _tasksBadge;
    Property<std::optional<std::int64_t>> _incomeBoostSeconds;
    MainScreenModel _model;
    std::size_t _effectKinds = 0;
    Subscriptions _subscriptions;  // last, so that it ends first
};
