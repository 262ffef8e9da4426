/*
 * Fixes the three chances once, in the constructor, and then turns uniform random numbers into
 * rarities by laying the chances end to end: rare first, then epic, then legendary.
 */
#include "progression/contracts/contracts_chances_data.h"

#include <algorithm>

#include "data/balances/game_balances.h"
#include "data/proxies/effects_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "engine/random/random.h"

ContractsChancesData::ContractsChancesData(GameLevelId level, int marketingLevel, const GameBalances& balances,
                                           const EffectsDataProxy& effects, const NewReputationDataProxy& reputation) {
    if (marketingLevel != 0) {
        std::tie(_epic, _legendary) = balances.GetMarketingBalances(level, marketingLevel);
    } else {
        _epic = BaseEpicChance;
        _legendary = BaseLegendaryChance;
    }
    // Added before the multiplier, so an effect scales the reputation's share too: 0.002 with
    // 0.001 added and a multiplier of 2 gives 0.006.
    _epic += reputation.AdditionalReputationEpicContractChance();
    _legendary += reputation.AdditionalReputationLegendaryContractChance();
    const double multiplier = effects.GetEffectBonus(EffectType::ContractsChanceMultiplier, 1);
    _epic *= multiplier;
    _legendary *= multiplier;
    _rare = 1 - (_epic + _legendary);
}

ContractRarity ContractsChancesData::RarityFor(double r) const {
    if (r < _rare) return ContractRarity::Rare;
    if (r < _rare + _epic) return ContractRarity::Epic;
    return ContractRarity::Legendary;
}

std::vector<ContractRarity> ContractsChancesData::GenerateRarityList(int count) const {
    std::vector<ContractRarity> rarities;
    rarities.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) rarities.push_back(RarityFor(Random::Shared().Value()));
    return rarities;
}
