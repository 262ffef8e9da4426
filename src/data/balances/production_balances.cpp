/*
 * Turns a level into prices, energy, capacities, durations and chances by applying coefficient
 * rows to a base value. The balance methods are thin: they choose the base and the coefficient and
 * leave the work to the shared templates at the top. Curves with a fixed coefficient first scale
 * the base by the anchor row, then multiply in the growth of every reached row. Nothing is cached,
 * so each call walks the rows again and sees a changed coefficient at once. The collections at the
 * end find a balance by its id and throw unless exactly one matches.
 */
#include "data/balances/production_balances.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace {

// Relies on rising `Level`, because the walk stops at the first row above the level: rows 0, 50,
// 25 would give row 0 for level 30. The result points into `rows` and lasts only as long as the
// vector is unchanged.
template <class Row>
const Row& Anchor(const std::vector<Row>& rows, int level) {
    // `Grow` and `RequiredEnergy` accept an empty list and return the base; a curve with a fixed
    // coefficient ends here instead.
    if (rows.empty()) throw std::out_of_range("a curve without rows has no anchor");
    const Row* anchor = &rows.front();
    for (const auto& row : rows) {
        if (row.Level > level) break;
        anchor = &row;
    }
    return *anchor;
}

// Applies coefficient^(level - row level) of every reached row, one row at a time.
template <class Value, class Row, class Coefficient>
Value Grow(Value value, const std::vector<Row>& rows, int level, Coefficient coefficient) {
    for (const auto& row : rows) {
        // Skips rather than stops, so row order does not matter here. Growth adds up across rows:
        // 100 with coefficients 1.1 from level 0 and 1.2 from level 10 becomes 100 * 1.1^12 *
        // 1.2^2, about 451.9, at level 12. At its own level a row contributes a power of 0, a
        // factor of 1, so its effect shows from the next level on.
        if (row.Level > level) continue;
        value = value * std::pow(coefficient(row), static_cast<double>(level - row.Level));
    }
    return value;
}

// Whole units, as prices are shown and paid. An amount past the range of a double cannot be floored through
// one and is kept as it is, rather than turning into zero.
BigAmount Floor(const BigAmount& amount) {
    double plain = amount.ToDouble();
    if (!std::isfinite(plain)) return amount;
    return BigAmount(std::floor(plain));
}

template <class Row>
BigAmount UpgradePrice(const BigAmount& base, const std::vector<Row>& rows, int level) {
    return Floor(Grow(base, rows, level, [](const Row& row) { return row.UpgradeCoefficient; }));
}

// Each reached row adds its energy once, whatever the distance to the level. With base 1 and rows
// adding 2 at level 0 and 5 at level 10, level 9 needs 3 and level 10 needs 8.
template <class Row>
BigAmount RequiredEnergy(std::int32_t base, const std::vector<Row>& rows, int level) {
    BigAmount energy(static_cast<double>(base));
    for (const auto& row : rows) {
        if (row.Level <= level) energy = energy + BigAmount(row.AdditionalEnergyForLevel);
    }
    return energy;
}

template <class Row>
BigAmount Capacity(const BigAmount& base, const std::vector<Row>& rows, int level) {
    const auto& anchor = Anchor(rows, level);
    // Only the anchor's fixed coefficient counts, raised to the anchor's own level and not to the
    // requested one; those of earlier rows drop out. With base 10 and a fixed coefficient of 2 on
    // an anchor at level 10, growth starts from 10 * 2^10 = 10240. An anchor at level 0 leaves the
    // base as it is.
    auto capacity = base * std::pow(anchor.CapacityFixedCoefficient, static_cast<double>(anchor.Level));
    return Grow(capacity, rows, level, [](const Row& row) { return row.CapacityMultiplyCoefficient; });
}

// The designers' tools set one coefficient on the row of a level and keep the rows sorted.
template <class Row, class Set>
void SetOnRow(std::vector<Row>& rows, int level, Set set) {
    // Duplicates are refused before anything changes, so a throw here leaves the rows untouched.
    auto matches = std::count_if(rows.begin(), rows.end(), [&](const Row& row) { return row.Level == level; });
    if (matches > 1) throw std::logic_error(fmt::format("more than one row of level {}", level));
    if (matches == 0) {
        Row row{};
        row.Level = level;
        // Can move the whole vector, which invalidates references handed out earlier by
        // `GetCoefficientsByLevel`.
        rows.push_back(row);
        // `Anchor` depends on this order. The new row may end up anywhere in the list, hence the
        // fresh search below.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Level < b.Level; });
    }
    set(*std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.Level == level; }));
}

// Keeps scanning after a match to catch a second balance of the same id. The returned reference
// points into the vector; `kind` only words the error.
template <class Balance, class Id>
const Balance& Find(const std::vector<Balance>& balances, Id id, std::string_view kind) {
    const Balance* found = nullptr;
    for (const auto& balance : balances) {
        if (balance.Id != id) continue;
        if (found) throw std::logic_error(fmt::format("two {} balances of id {}", kind, static_cast<int>(id)));
        found = &balance;
    }
    if (!found) throw std::out_of_range(fmt::format("no {} balance of id {}", kind, static_cast<int>(id)));
    return *found;
}

}  // namespace

BigAmount ConveyorBalanceSo::GetUpgradePrice(int level) const {
    return UpgradePrice(baseUpgradePrice, levelsCoefficients, level);
}
BigAmount ConveyorBalanceSo::GetRequiredEnergy(int level) const {
    return RequiredEnergy(baseEnergy, levelsCoefficients, level);
}
// Differs from `Capacity` for an anchor at level 0: base 10 with a fixed coefficient of 2 starts
// from 20 here and from 10 there. The price is not floored, unlike an upgrade price.
BigAmount ConveyorBalanceSo::GetItemPrice(int level) const {
    const auto& anchor = Anchor(levelsCoefficients, level);
    // An anchor at level 0 applies its fixed coefficient once rather than as the power 0.
    double fixed = anchor.Level == 0 ? anchor.ProductPriceFixedCoefficient
                                     : std::pow(anchor.ProductPriceFixedCoefficient, static_cast<double>(anchor.Level));
    return Grow(baseItemPrice * fixed, levelsCoefficients, level,
                [](const ConveyorLevelCoefficients& row) { return row.ProductPriceMultiplyCoefficient; });
}
double ConveyorBalanceSo::GetProductCreationSpeed(int level) const {
    double speed = baseProductionSpeed;
    // Divides once per level through the same step that callers can use on its own, so both give
    // the same number. The value is a duration, so a coefficient above 1 speeds production up: 8
    // seconds with coefficient 2 become 4, then 2 at level 2.
    for (int i = 0; i < level; ++i) speed = CalculateNextLevelSpeed(speed);
    return speed;
}
const ConveyorLevelCoefficients& ConveyorBalanceSo::GetCoefficientsByLevel(int level) const {
    return Anchor(levelsCoefficients, level);
}
// `key` is a row level. `GetItemPrice` reads this coefficient only while the row is the anchor, so
// the change ends where the next row begins.
void ConveyorBalanceSo::SetProductPriceConditionalCoefficients(int key, double value) {
    SetOnRow(levelsCoefficients, key, [&](auto& row) { row.ProductPriceFixedCoefficient = value; });
}
// Feeds the growth product, so the change reaches every level above `key`, later rows included.
void ConveyorBalanceSo::SetProductPriceAdditionalCoefficients(int key, double value) {
    SetOnRow(levelsCoefficients, key, [&](auto& row) { row.ProductPriceMultiplyCoefficient = value; });
}
// `milestone` is used as a plain row level, not as a milestone id.
void ConveyorBalanceSo::SetUpgradeCoefficients(int milestone, double value) {
    SetOnRow(levelsCoefficients, milestone, [&](auto& row) { row.UpgradeCoefficient = value; });
}

BigAmount LoaderBalanceSo::GetUpgradePrice(int level) const {
    return UpgradePrice(baseUpgradePrice, levelsCoefficients, level);
}
BigAmount LoaderBalanceSo::GetRequiredEnergy(int level) const {
    return RequiredEnergy(baseEnergy, levelsCoefficients, level);
}
BigAmount LoaderBalanceSo::GetCapacity(int level) const {
    return Capacity(baseCapacity, levelsCoefficients, level);
}
// Seconds, independent of the rows: base 4 with coefficient 2 gives 0.5 at level 3.
double LoaderBalanceSo::GetResourcesCollectSpeed(int level) const {
    return baseCollectSpeed / std::pow(collectSpeedCoefficient, static_cast<double>(level));
}
const LoaderLevelCoefficients& LoaderBalanceSo::GetCoefficientsByLevel(int level) const {
    return Anchor(levelsCoefficients, level);
}

BigAmount TruckBalanceSo::GetUpgradePrice(int level) const {
    return UpgradePrice(baseUpgradePrice, levelsCoefficients, level);
}
BigAmount TruckBalanceSo::GetRequiredEnergy(int level) const {
    return RequiredEnergy(baseEnergy, levelsCoefficients, level);
}
BigAmount TruckBalanceSo::GetCapacity(int level) const {
    auto capacity = Capacity(baseCapacity, levelsCoefficients, level);
    // Written on every call, so a loop over levels logs a line for each.
    Log::Info("Found capacity {} for {}", capacity.ToText(), level);
    return capacity;
}
// With the default base and coefficient, 4 seconds shrink to about 2.83 at level 250 and about 2
// at level 500.
double TruckBalanceSo::GetLoadSpeed(int level) const {
    return baseLoadingSpeed / std::pow(loadingSpeedCoefficient, static_cast<double>(level));
}
const TrucksLevelCoefficients& TruckBalanceSo::GetCoefficientsByLevel(int level) const {
    return Anchor(levelsCoefficients, level);
}

BigAmount RoomBalance::GetUpgradePrice(int level) const {
    return UpgradePrice(baseUpgradePrice, levelsCoefficients, level);
}
BigAmount RoomBalance::GetRequiredEnergy(int level) const {
    return RequiredEnergy(baseEnergy, levelsCoefficients, level);
}
// `priceValue` is the growth coefficient of the upgrade price, not an amount of money.
void RoomBalance::SetCoefficientsForLevel(int level, double priceValue) {
    SetOnRow(levelsCoefficients, level, [&](auto& row) { row.UpgradeCoefficient = priceValue; });
}

BigAmount EnergyBalances::GetEnergy(int level) const {
    // Level 1 has its own number and bypasses the curve, so it needs no rows; level 0 does go
    // through them.
    if (level == 1) return BigAmount(static_cast<double>(level1Energy));
    const auto& anchor = Anchor(levelsCoefficients, level);
    BigAmount energy = BigAmount(static_cast<double>(baseEnergy)) *
                       std::pow(anchor.EnergyFixedCoefficient, static_cast<double>(anchor.Level));
    energy = Grow(energy, levelsCoefficients, level,
                  [](const EnergyLevelCoefficients& row) { return row.EnergyMultiplyCoefficient; });
    // Floored only after both the fixed and the growth factors, so the provided energy is a whole
    // number.
    return Floor(energy);
}

// A percentage, left unrounded so that small bonuses keep their fraction.
BigAmount MarketingBalances::GetIncomeMultiplier(int level) const {
    const auto& anchor = Anchor(levelsCoefficients, level);
    BigAmount bonus =
        BigAmount(baseIncomeMultiplier) * std::pow(anchor.IncomeFixedCoefficient, static_cast<double>(anchor.Level));
    return Grow(bonus, levelsCoefficients, level,
                [](const MarketingLevelCoefficients& row) { return row.IncomeMultiplyCoefficient; });
}
// Same shape as the income curve with its own pair of coefficients, so one row can shape income,
// epic and legendary chances independently.
double MarketingBalances::GetEpicChance(int level) const {
    const auto& anchor = Anchor(levelsCoefficients, level);
    double chance = baseEpicChange * std::pow(anchor.EpicFixedCoefficient, static_cast<double>(anchor.Level));
    return Grow(chance, levelsCoefficients, level,
                [](const MarketingLevelCoefficients& row) { return row.EpicMultiplyCoefficient; });
}
double MarketingBalances::GetLegendaryChance(int level) const {
    const auto& anchor = Anchor(levelsCoefficients, level);
    double chance = baseLegendaryChange * std::pow(anchor.LegendaryFixedCoefficient, static_cast<double>(anchor.Level));
    return Grow(chance, levelsCoefficients, level,
                [](const MarketingLevelCoefficients& row) { return row.LegendaryMultiplyCoefficient; });
}
std::pair<double, double> MarketingBalances::GetContractChanceBalances(int level) const {
    // From percent to fractions: 0.2 and 0.05 become 0.002 and 0.0005.
    return {GetEpicChance(level) / 100, GetLegendaryChance(level) / 100};
}
double MarketingBalances::GetRateChange(int level) const {
    // What the two rarer chances leave, still in percent: 100 - 0.05 - 0.2 = 99.75.
    return 100 - GetLegendaryChance(level) - GetEpicChance(level);
}
const MarketingLevelCoefficients& MarketingBalances::GetCoefficientsByLevel(int level) const {
    return Anchor(levelsCoefficients, level);
}

const ConveyorBalanceSo& ConveyorsBalances::GetConveyorBalance(ConveyorId conveyor) const {
    return Find(conveyorsBalances, conveyor, "conveyor");
}
const LoaderBalanceSo& LoadersBalances::GetLoaderBalance(LoaderId loader) const {
    return Find(loaderBalances, loader, "loader");
}
const TruckBalanceSo& TrucksBalances::GetTruckBalance(TruckId truck) const {
    return Find(truckBalance, truck, "truck");
}
const RoomBalance& RoomsBalances::GetRoomBalance(RoomId room) const {
    return Find(roomsBalances, room, "room");
}
