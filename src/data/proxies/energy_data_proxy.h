#pragma once

#include <map>
#include <utility>

#include "core/big_amount.h"
#include "core/ids/level_ids.h"
#include "data/state/data_proxy.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subscription.h"

class GameBalances;

/// Energy used and available on one location.
struct EnergyData {
    BigAmount used;
    BigAmount available;
    BigAmount Free() const { return available - used; }
};
template <>
struct SameValue<EnergyData> {
    bool operator()(const EnergyData& a, const EnergyData& b) const {
        return a.used.IsExactly(b.used) && a.available.IsExactly(b.available);
    }
};

/// Per location, the energy the power room has granted and the energy upgrades have used, which never
/// comes back, and the flag that the player ran short.
class EnergyDataProxy : public IDataProxy {
public:
    explicit EnergyDataProxy(const GameBalances& balances) : _gameBalances(balances) {}

    void SetGameState(GameStateModel& state) override;

    const Property<EnergyData>& GetEnergyData(GameLevelId level) const { return _energyData.at(level); }
    const Property<bool>& GetEnergyLimitStatus(GameLevelId level) const { return _limitReached.at(level); }
    BigAmount GetUsedEnergy(GameLevelId level) const { return _energyData.at(level).Value().used; }
    BigAmount GetAvailableEnergy(GameLevelId level) const { return _energyData.at(level).Value().available; }
    bool HasRequiredEnergy(GameLevelId level, const BigAmount& energy) const;
    /// Uses energy without a check; callers ask `HasRequiredEnergy` first.
    void UseEnergy(GameLevelId level, const BigAmount& energy);
    /// Adds what one power-room level grants and clears the limit flag.
    void UpgradeEnergyLimits(GameLevelId level, int roomLevel);
    void SetIsLimitReached(GameLevelId level, bool reached) { _limitReached.at(level).Set(reached); }
    BigAmount GetEnergyForRoomLevel(GameLevelId level, int roomLevel) const;
    BigAmount GetUpgradePrice(GameLevelId level, int roomLevel) const {
        return GetEnergyForRoomLevel(level, roomLevel);
    }

private:
    const GameBalances& _gameBalances;
    std::map<GameLevelId, Property<EnergyData>> _energyData;
    std::map<GameLevelId, Property<bool>> _limitReached;
    Subscriptions _subscriptions;
};
