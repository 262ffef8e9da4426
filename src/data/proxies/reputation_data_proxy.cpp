/*
 * Applies gains and losses to reputation and player experience, and turns the marketing bonus into
 * a multiplier. Animated gains are first stored as uncollected, so a saved game can still credit
 * them on the next load.
 */
#include "data/proxies/reputation_data_proxy.h"

#include <algorithm>

void NewReputationDataProxy::SetGameState(GameStateModel& state) {
    // A nonzero gameRating marks a save to convert; zeroing it keeps the conversion from resetting
    // the level to 3 on every load.
    if (state.gameRating != BigAmount(0)) {
        ConvertOldReputationToNew(state);
        state.gameRating = 0;
    }
    _uncollectedReputation.Set(state.uncollectedReputation);
    _subscriptions += _uncollectedReputation.Subscribe([&state](int value) { state.uncollectedReputation = value; });
    // Stars still flying when the game closed land now.
    _reputationLevel.Set(std::clamp(state.reputationLevel + _uncollectedReputation.Value(), MinLevel, MaxLevel));
    // Comes after the write-back is subscribed, so the zero reaches the state and the same stars
    // are not added again next time.
    _uncollectedReputation.Set(0);
    _subscriptions += _reputationLevel.Subscribe([this, &state](int level) {
        state.reputationLevel = level;
        _reputationBonuses = _gameBalances.reputationBonusesBalances.GetReputationBonuses(level);
    });
}

void NewReputationDataProxy::ChangeReputation(int value) {
    _reputationLevel.Set(std::clamp(_reputationLevel.Value() + value, MinLevel, MaxLevel));
    // The floor of 0 covers gains that were never pending.
    if (value > 0) _uncollectedReputation.Set(std::max(0, _uncollectedReputation.Value() - value));
}

void NewReputationDataProxy::AddReputationWithAnimation(int reputation, glm::vec3 start) {
    if (reputation <= 0) {
        ChangeReputation(reputation);
        return;
    }
    _playReputationAnimation.Publish(reputation, start);
    _uncollectedReputation.Set(_uncollectedReputation.Value() + reputation);
}

void PlayerLevelDataProxy::SetGameState(GameStateModel& state) {
    _levelData.Set(state.playerLevelData);
    // The requirement must be loaded before AddExperience compares against it.
    if (UpdateDataForNextLevel(_levelData.Value().Level)) AddExperience(_levelData.Value().UncollectedExperience);
    _writeBack = _levelData.Subscribe([&state](const PlayerLevelData& data) { state.playerLevelData = data; });
}

void PlayerLevelDataProxy::AddExperience(std::int64_t experience) {
    // Example: with 270 gathered at level 1 and requirements of 100 and then 150, the loop reaches
    // level 3 with 20 left.
    auto data = _levelData.Value().AddExperience(experience);
    int level = data.Level;
    std::int64_t gathered = data.Experience;
    if (gathered >= _requiredExperience) {
        while (!_isMaxLevel) {
            ++level;
            // Sent before _levelData is set, so handlers should use the argument and not
            // PlayerLevel().
            _newLevelReached.Publish(level);
            // Saved because the next call overwrites it with the following level's requirement.
            auto required = _requiredExperience;
            UpdateDataForNextLevel(level);
            gathered -= required;
            if (gathered < _requiredExperience) break;
        }
    }
    _levelData.Set({level, gathered, data.UncollectedExperience});
}

void PlayerLevelDataProxy::AddExperienceWithAnimation(std::int64_t experience, glm::vec3 start) {
    if (experience <= 0) return;
    _playExperienceAnimation.Publish(experience, start);
    _levelData.Set(_levelData.Value().AddUncollectedExperience(experience));
}

void PlayerLevelDataProxy::FulfillLevelExperience() {
    if (!_isMaxLevel) AddExperience(_requiredExperience - _levelData.Value().Experience);
}

bool PlayerLevelDataProxy::UpdateDataForNextLevel(int currentLevel) {
    const auto* row = _gameBalances.GetLevelInfo(currentLevel + 1);
    _isMaxLevel = row == nullptr;
    // From level 4 it reads row 5, and a multiplier of 100 gives 500. Without a row the old
    // requirement stays and _isMaxLevel ends the loop.
    if (row) _requiredExperience = row->RequiredExperienceLevelMultiplier * (currentLevel + 1);
    return row != nullptr;
}

double MarketingDataProxy::GetMarketingIncomeMultiplier(GameLevelId level, int marketingRoomLevel) const {
    // Level 0 returns before any balance lookup.
    if (marketingRoomLevel == 0) return 1;
    return 1 + GetPercentsIncomeBonus(level, marketingRoomLevel) / 100;
}

double MarketingDataProxy::GetPercentsIncomeBonus(GameLevelId level, int roomLevel) const {
    return _gameBalances.GetMarketingIncomeBonus(level, roomLevel).ToDouble();
}
