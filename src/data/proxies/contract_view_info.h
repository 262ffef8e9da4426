#pragma once

#include <string>

#include "data/balances/contract_balances.h"
#include "data/state/game_state_model.h"

/// The run-time view of one truck's contract. Its times are copied when it is made, so a later change of the
/// model shows only in a new view. The regular contract always counts as finished.
class ContractViewInfo {
public:
    ContractViewInfo(const ContractModel& model, const ContractBalance& balance)
        : Model(model), Balance(&balance), StartTime(model.startTime), FinishTime(model.finishTime) {}

    ContractModel Model;
    const ContractBalance* Balance;
    std::int32_t StartTime;
    std::int32_t FinishTime;

    ContractId GetContractId() const { return Balance->Id; }
    bool IsRegular() const { return Balance->Id == ContractId::Default; }
    /// Seconds left; negative once the time is up, 0 for the regular contract.
    double GetRemainSeconds() const;
    bool IsFinished() const { return GetRemainSeconds() <= 0; }
    double GetRemainMinutes() const { return GetRemainSeconds() / 60; }
    std::int32_t GetDuration() const { return FinishTime - StartTime; }
    double ValueMultiplier() const { return Balance->Multiplier(); }
    const std::string& Title() const { return Balance->Title; }
    const std::string& Description() const { return Balance->Description; }
    const std::string& Icon() const { return Balance->Icon; }
    GradeType Grade() const { return Balance->Grade; }
    ContractRarity Rarity() const { return Balance->Rarity; }
    glm::vec4 MainColor() const { return Balance->MainColor; }
    glm::vec4 SecondaryColor() const { return Balance->SecondaryColor; }

    /// A new view is a change even when it shows the same contract: it carries fresh times.
    bool operator==(const ContractViewInfo&) const { return false; }
};
