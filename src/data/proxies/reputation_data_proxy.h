#pragma once

#include <glm/vec3.hpp>

#include "data/balances/game_balances.h"
#include "data/state/data_proxy.h"
#include "data/state/game_state_model.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"

/// The reputation (rating stars), 1 to 5, whose bonuses raise all income and the chances of rare contracts.
/// An animated gain is pending until its stars land.
class NewReputationDataProxy : public IDataProxy {
public:
    static constexpr int MinLevel = 1;
    static constexpr int MaxLevel = 5;

    explicit NewReputationDataProxy(const GameBalances& balances) : _gameBalances(balances) {}

    void SetGameState(GameStateModel& state) override;

    const Property<int>& ReputationLevel() const { return _reputationLevel; }
    double ReputationIncomeMultiplier() const { return _reputationBonuses.IncomeMultiplier; }
    double AdditionalReputationEpicContractChance() const { return _reputationBonuses.EpicContractChance; }
    double AdditionalReputationLegendaryContractChance() const { return _reputationBonuses.LegendaryContractChance; }
    const Subject<int, glm::vec3>& PlayReputationAnimation() const { return _playReputationAnimation; }

    /// Moves the level within 1 to 5; a gain also takes its stars off the pending ones.
    void ChangeReputation(int value);
    /// A gain flies in star by star (each landing calls `ChangeReputation(1)`); a loss applies at once.
    void AddReputationWithAnimation(int reputation, glm::vec3 start);
    static void ConvertOldReputationToNew(GameStateModel& state) { state.reputationLevel = 3; }

private:
    const GameBalances& _gameBalances;
    Property<int> _reputationLevel{0};
    Property<int> _uncollectedReputation{0};
    ReputationBonuses _reputationBonuses;
    Subject<int, glm::vec3> _playReputationAnimation;
    Subscriptions _subscriptions;
};

/// The player level and its experience. Reaching a level is announced once per level; the rows of the
/// designer data say how much each needs and where the levels end.
class PlayerLevelDataProxy : public IDataProxy {
public:
    explicit PlayerLevelDataProxy(const GameBalances& balances) : _gameBalances(balances) {}

    void SetGameState(GameStateModel& state) override;

    const Property<PlayerLevelData>& LevelData() const { return _levelData; }
    int PlayerLevel() const { return _levelData.Value().Level; }
    /// Experience from the current level to the next.
    std::int64_t RequiredExperience() const { return _requiredExperience; }
    bool IsMaxLevel() const { return _isMaxLevel; }
    const Subject<int>& NewLevelReached() const { return _newLevelReached; }
    const Subject<std::int64_t, glm::vec3>& PlayExperienceAnimation() const { return _playExperienceAnimation; }

    /// Credits experience, reaching as many levels as it pays for.
    void AddExperience(std::int64_t experience);
    void AddExperienceWithAnimation(std::int64_t experience, glm::vec3 start);
    void FulfillLevelExperience();
    bool UpdateDataForNextLevel(int currentLevel);

private:
    const GameBalances& _gameBalances;
    Property<PlayerLevelData> _levelData;
    Subject<int> _newLevelReached;
    Subject<std::int64_t, glm::vec3> _playExperienceAnimation;
    std::int64_t _requiredExperience = 0;
    bool _isMaxLevel = false;
    Subscription _writeBack;
};

/// The marketing room's income multiplier of a location; it has no state.
class MarketingDataProxy {
public:
    explicit MarketingDataProxy(const GameBalances& balances) : _gameBalances(balances) {}

    /// 1 while the room is not bought, else 1 + the bonus percent / 100.
    double GetMarketingIncomeMultiplier(GameLevelId level, int marketingRoomLevel) const;
    double GetPercentsIncomeBonus(GameLevelId level, int roomLevel) const;

private:
    const GameBalances& _gameBalances;
};
