/*
 * Loads used and available energy and the shortage flag for each location, then saves their
 * changes through subscriptions. SetGameState creates the entries that the other methods look up
 * with at(), so it must run before them.
 */
#include "data/proxies/energy_data_proxy.h"

#include "data/balances/game_balances.h"
#include "data/state/game_state_model.h"
#include "engine/log/log.h"

void EnergyDataProxy::SetGameState(GameStateModel& state) {
    for (auto level : EnumValues<GameLevelId>()) {
        auto& model = state.energy[level];
        auto& energy = _energyData[level];
        energy.Set({model.used, model.available});
        _subscriptions += energy.Subscribe([&model](const EnergyData& value) {
            model.used = value.used;
            model.available = value.available;
        });
        auto& limit = _limitReached[level];
        limit.Set(model.limitReached);
        _subscriptions += limit.Subscribe([&model](bool value) { model.limitReached = value; });
    }
}

bool EnergyDataProxy::HasRequiredEnergy(GameLevelId level, const BigAmount& energy) const {
    // A cost of zero passes even when Free() is zero or below.
    return energy == BigAmount(0) || _energyData.at(level).Value().Free() >= energy;
}

void EnergyDataProxy::UseEnergy(GameLevelId level, const BigAmount& energy) {
    auto data = _energyData.at(level).Value();
    data.used += energy;
    _energyData.at(level).Set(data);
}

void EnergyDataProxy::UpgradeEnergyLimits(GameLevelId level, int roomLevel) {
    auto added = GetEnergyForRoomLevel(level, roomLevel);
    auto data = _energyData.at(level).Value();
    // The grant is added to the total, so a room level is to be applied once: 100 available and 80
    // used with a grant of 50 give 150 available and 70 free.
    data.available += added;
    _energyData.at(level).Set(data);
    _limitReached.at(level).Set(false);
    Log::Info("new energy values: new {} {}e{} used {} {}e{}, total {} {}e{}", added, added.Coefficient(),
              added.Magnitude(), data.used, data.used.Coefficient(), data.used.Magnitude(), data.available,
              data.available.Coefficient(), data.available.Magnitude());
}

BigAmount EnergyDataProxy::GetEnergyForRoomLevel(GameLevelId level, int roomLevel) const {
    return _gameBalances.GetEnergyForLevel(level, roomLevel);
}
