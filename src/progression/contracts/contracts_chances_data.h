#pragma once

#include <vector>

#include "core/ids/level_ids.h"
#include "data/balances/contract_balances.h"

class EffectsDataProxy;
class GameBalances;
class NewReputationDataProxy;

/// The chances of a drawn contract being rare, epic or legendary: the marketing room's table, raised by the
/// reputation and by running contract-chance effects. Rare takes what the other two leave.
class ContractsChancesData {
public:
    /// Without a marketing room the chances are these small fixed ones.
    static constexpr float BaseEpicChance = 0.002f;
    static constexpr float BaseLegendaryChance = 0.0005f;

    ContractsChancesData(GameLevelId level, int marketingLevel, const GameBalances& balances,
                         const EffectsDataProxy& effects, const NewReputationDataProxy& reputation);

    /// `count` rarities drawn one after the other with the engine's random numbers; never `Common`.
    std::vector<ContractRarity> GenerateRarityList(int count) const;
    /// The rarity a draw of `r` (0 to 1) gives.
    ContractRarity RarityFor(double r) const;

    double Rare() const { return _rare; }
    double Epic() const { return _epic; }
    double Legendary() const { return _legendary; }

private:
    double _rare = 0;
    double _epic = 0;
    double _legendary = 0;
};
