/*
 * Builds changed copies of the player's level data and the state of a first start; callers store
 * the returned value, as the original is left as it was.
 */
#include "data/state/game_state_model.h"

#include <algorithm>

#include "data/balances/game_balances.h"
#include "engine/time/time.h"

PlayerLevelData PlayerLevelData::AddExperience(std::int64_t experience) const {
    auto result = *this;
    if (experience > 0) {
        // Collecting 50 with 30 uncollected leaves 0 here, while Experience still grows by the
        // full 50.
        result.UncollectedExperience = std::max<std::int64_t>(0, UncollectedExperience - experience);
        result.Experience += experience;
    }
    return result;
}

PlayerLevelData PlayerLevelData::AddUncollectedExperience(std::int64_t experience) const {
    auto result = *this;
    result.UncollectedExperience += experience;
    return result;
}

GameStateModel GameStateModel::CreateEmptyGameStateModel(const GameBalances& balances) {
    GameStateModel state;
    state.stateVersion = 1;
    state.playerLevelData = {1, 0, 0};
    state.lastSeenAt = Time::UtcNow();
    state.gold = balances.StartGold;
    state.dollars = balances.StartDollars;
    return state;
}
