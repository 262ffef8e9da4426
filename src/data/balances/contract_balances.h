#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "data/state/game_enums.h"

/// One client of a location's contracts table.
struct ContractBalance {
    ContractId Id = ContractId::Default;
    ContractRarity Rarity = ContractRarity::Common;
    GradeType Grade = GradeType::D;
    glm::vec4 MainColor{1, 0, 0, 1};  // of the truck and the jet under this contract
    glm::vec4 SecondaryColor{1, 0, 1, 1};
    std::string Title;
    std::string Description;
    std::string Icon;  // the client's logo in the sprite catalogue
    std::int32_t PercentsMultiplier = 100;
    std::int32_t MinutesDuration = 0;

    /// Income factor: 150 percent gives 1.5.
    double Multiplier() const { return PercentsMultiplier / 100.0; }
    /// Running time in whole seconds.
    std::int32_t Duration() const { return MinutesDuration * 60; }
};

/// A location's contracts: one row per contract id, `Default` included.
struct ContractsBalances {
    std::vector<ContractBalance> contractBalances;

    /// The single row of the id; none or two throw.
    const ContractBalance& GetContractData(ContractId id) const;
    /// The ids of that rarity, in table order.
    std::vector<ContractId> GetContractsByRarity(ContractRarity rarity) const;
};

/// A pair of floats the designers keep beside the contracts.
struct FloatValuesPair {
    float Value1 = 0;
    float Value2 = 0;
};
