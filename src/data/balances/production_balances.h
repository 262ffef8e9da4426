#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/big_amount.h"
#include "core/ids/currency.h"
#include "core/ids/effect_type.h"
#include "core/ids/level_ids.h"
#include "core/ids/milestones.h"
#include "core/ids/object_ids.h"

// The curves of production objects and rooms. Each turns a level (0 to 500) into a number of the economy
// from a base value and coefficient rows, each row taking effect from its own `Level` on. The rows are read in
// list order; the designer data keeps them in rising `Level` (the loader checks it).
//
// Terms of every curve, for a level L: a row is *reached* when its Level <= L; the *anchor* is the last row
// passed when walking the rows up to the first one above L (the first row when even it is above L); a
// *growth product* of a coefficient is the product over reached rows of coefficient^(L - row Level).

struct ConveyorLevelCoefficients {
    std::int32_t Level = 0;
    double UpgradeCoefficient = 0;
    double ProductPriceFixedCoefficient = 0;
    double ProductPriceMultiplyCoefficient = 0;
    double AdditionalEnergyForLevel = 0;
};

/// A row of the things that carry: loaders and trucks.
struct CapacityLevelCoefficients {
    std::int32_t Level = 0;
    double UpgradeCoefficient = 0;
    double CapacityFixedCoefficient = 0;
    double CapacityMultiplyCoefficient = 0;
    double AdditionalEnergyForLevel = 0;
};
using LoaderLevelCoefficients = CapacityLevelCoefficients;
using TrucksLevelCoefficients = CapacityLevelCoefficients;

struct RoomLevelCoefficients {
    std::int32_t Level = 0;
    double UpgradeCoefficient = 0;
    double AdditionalEnergyForLevel = 0;
};

struct EnergyLevelCoefficients {
    std::int32_t Level = 0;
    double EnergyFixedCoefficient = 0;
    double EnergyMultiplyCoefficient = 0;
};

struct MarketingLevelCoefficients {
    std::int32_t Level = 0;
    double IncomeFixedCoefficient = 0;
    double IncomeMultiplyCoefficient = 0;
    double LegendaryFixedCoefficient = 0;
    double LegendaryMultiplyCoefficient = 0;
    double EpicFixedCoefficient = 0;
    double EpicMultiplyCoefficient = 0;
};

struct ConveyorBalanceSo {
    ConveyorId Id{};
    BigAmount PurchasePrice;
    BigAmount ManagerPriceDollars;
    BigAmount PurchaseEnergy;
    BigAmount baseUpgradePrice;
    BigAmount baseItemPrice;
    double baseProductionSpeed = 0;  // seconds one product takes at level 0
    std::int32_t baseEnergy = 1;
    double productionSpeedCoefficient = 0;
    std::vector<ConveyorLevelCoefficients> levelsCoefficients;

    BigAmount ManagerPrice() const { return ManagerPriceDollars; }
    BigAmount GetUpgradePrice(int level) const;
    BigAmount GetRequiredEnergy(int level) const;
    BigAmount GetItemPrice(int level) const;
    double GetProductCreationSpeed(int level) const;
    double CalculateNextLevelSpeed(double currentSpeed) const { return currentSpeed / productionSpeedCoefficient; }
    const ConveyorLevelCoefficients& GetCoefficientsByLevel(int level) const;

    // Designers' tools: set a coefficient on the row of that level, adding the row when there is none.
    void SetProductPriceConditionalCoefficients(int key, double value);
    void SetProductPriceAdditionalCoefficients(int key, double value);
    void SetUpgradeCoefficients(int milestone, double value);
};

struct LoaderBalanceSo {
    LoaderId Id{};
    BigAmount PurchasePrice;
    BigAmount PurchaseEnergy;
    BigAmount ManagerPriceDollars;
    double baseCollectSpeed = 0;  // seconds a collection takes at level 0
    double collectSpeedCoefficient = 0;
    BigAmount baseCapacity;
    BigAmount baseUpgradePrice;
    std::int32_t baseEnergy = 1;
    std::vector<LoaderLevelCoefficients> levelsCoefficients;

    BigAmount ManagerPrice() const { return ManagerPriceDollars; }
    BigAmount GetUpgradePrice(int level) const;
    BigAmount GetRequiredEnergy(int level) const;
    BigAmount GetCapacity(int level) const;
    double GetResourcesCollectSpeed(int level) const;
    const LoaderLevelCoefficients& GetCoefficientsByLevel(int level) const;
};

struct TruckBalanceSo {
    TruckId Id{};
    BigAmount PurchasePrice;
    BigAmount ManagerPriceDollars;
    BigAmount ManagerPriceGold;  // kept for the designers; the game prices managers in dollars
    BigAmount PurchaseEnergy;
    BigAmount baseUpgradePrice;
    BigAmount baseCapacity;
    double baseLoadingSpeed = 4;  // seconds a load takes at level 0
    std::int32_t baseEnergy = 1;
    double loadingSpeedCoefficient = 1.00138725571133;  // 2^(1/500): the load time halves by level 500
    std::vector<TrucksLevelCoefficients> levelsCoefficients;

    BigAmount ManagerPrice() const { return ManagerPriceDollars; }
    BigAmount GetUpgradePrice(int level) const;
    BigAmount GetRequiredEnergy(int level) const;
    BigAmount GetCapacity(int level) const;
    double GetLoadSpeed(int level) const;
    const TrucksLevelCoefficients& GetCoefficientsByLevel(int level) const;
};

struct RoomBalance {
    RoomId Id{};
    bool IsPurchasable = false;
    BigAmount price;
    BigAmount energy;
    std::int32_t baseEnergy = 1;
    BigAmount baseUpgradePrice;
    std::vector<RoomLevelCoefficients> levelsCoefficients;

    BigAmount PurchasePrice() const { return IsPurchasable ? price : BigAmount(); }
    BigAmount PurchaseEnergy() const { return IsPurchasable ? energy : BigAmount(); }
    BigAmount GetUpgradePrice(int level) const;
    BigAmount GetRequiredEnergy(int level) const;
    void SetCoefficientsForLevel(int level, double priceValue);
};

/// The energy the power room provides.
struct EnergyBalances {
    std::int32_t baseEnergy = 0;
    std::int32_t level1Energy = 0;
    std::vector<EnergyLevelCoefficients> levelsCoefficients;

    BigAmount GetEnergy(int level) const;
};

/// The marketing room's income bonus and contract chances, both in percent.
struct MarketingBalances {
    double baseIncomeMultiplier = 1;
    double baseEpicChange = 0.2;
    double baseLegendaryChange = 0.05;
    std::vector<MarketingLevelCoefficients> levelsCoefficients;

    BigAmount GetIncomeMultiplier(int level) const;
    double GetEpicChance(int level) const;
    double GetLegendaryChance(int level) const;
    /// (epic, legendary) as fractions.
    std::pair<double, double> GetContractChanceBalances(int level) const;
    double GetRateChange(int level) const;
    const MarketingLevelCoefficients& GetCoefficientsByLevel(int level) const;
};

struct ConveyorsBalances {
    std::vector<ConveyorBalanceSo> conveyorsBalances;
    const ConveyorBalanceSo& GetConveyorBalance(ConveyorId conveyor) const;
};

struct LoadersBalances {
    std::vector<LoaderBalanceSo> loaderBalances;
    const LoaderBalanceSo& GetLoaderBalance(LoaderId loader) const;
};

struct TrucksBalances {
    std::vector<TruckBalanceSo> truckBalance;
    const TruckBalanceSo& GetTruckBalance(TruckId truck) const;
};

struct RoomsBalances {
    std::vector<RoomBalance> roomsBalances;
    const RoomBalance& GetRoomBalance(RoomId room) const;
};
