#pragma once

#include <cstdint>

#include "core/ids/level_ids.h"
#include "core/ids/object_ids.h"
#include "data/balances/contract_balances.h"
#include "engine/reactive/property.h"
#include "engine/time/time.h"

/// The contract a truck carries now: its client's row and when it runs. Without a row it is the regular
/// contract, which never runs out and multiplies nothing.
struct ContractViewInfo {
    const ContractBalance* balance = nullptr;
    std::int32_t startTime = 0;  // UTC seconds
    std::int32_t finishTime = 0;

    ContractId Id() const { return balance ? balance->Id : ContractId::Default; }
    bool IsRegular() const { return Id() == ContractId::Default; }
    /// Negative once the time is up; 0 for the regular contract.
    double GetRemainSeconds() const { return IsRegular() ? 0 : static_cast<double>(finishTime) - Time::UtcNow(); }
    bool IsFinished() const { return GetRemainSeconds() <= 0; }
    /// A client's contract that still runs; only such a contract changes income or looks.
    bool IsRunningClientContract() const { return !IsRegular() && !IsFinished(); }
    double ValueMultiplier() const { return balance ? balance->Multiplier() : 1; }

    bool operator==(const ContractViewInfo&) const = default;
};

/// The contracts the trucks of each location carry, as the contracts data keeps them.
class IActiveTruckContracts {
public:
    virtual ~IActiveTruckContracts() = default;
    virtual const Property<ContractViewInfo>& GetActiveTruckContract(GameLevelId level, TruckId truck) const = 0;
};
