/*
 * Lookups over the balance tables, done by linear scans on each call. Location queries first find
 * the location's row through `GetLevelBalances` and then ask that row, while player levels,
 * events, tutorials, milestones and rating steps come from tables shared by all locations. Most
 * keyed lookups go through `Single` or `Require`, which treat a second matching row as an error in
 * the data. Missing rows are answered in different ways: an exception, a null pointer, or a
 * default of 0 or 1. Returned references and pointers lead into the tables themselves, so they
 * last only as long as the rows stay in place.
 */
#include "data/balances/game_balances.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/named_enum.h"
#include "data/state/game_state_model.h"

namespace {

// Returns a pointer to the one matching row, or null if there is none. The scan doesn't stop at
// the first match, because only a full pass can reveal a second one, which throws
// `std::logic_error`.
template <class Rows, class Match>
auto* Single(const Rows& rows, Match match, std::string_view what) {
    decltype(&*rows.begin()) found = nullptr;
    for (const auto& row : rows) {
        if (!match(row)) continue;
        if (found) throw std::logic_error(fmt::format("two {}", what));
        found = &row;
    }
    return found;
}

// Turns the null of `Single` into `std::out_of_range`. That type derives from `std::logic_error`,
// the type thrown for duplicates, so a caller that wants to tell the two apart must catch
// `std::out_of_range` first.
template <class Rows, class Match>
const auto& Require(const Rows& rows, Match match, std::string_view what) {
    auto* found = Single(rows, match, what);
    if (!found) throw std::out_of_range(fmt::format("no {}", what));
    return *found;
}

// Experience tables are keyed by `AllGameObjects`; an object that none of its rows names earns nothing.
std::int64_t ObjectExperience(const std::vector<ExperienceBalancesSo::ObjectRow>& rows, const ObjectId& object) {
    // Objects of different kinds are converted to one common key, so a single table can serve them
    // all.
    auto key = ObjectsIdsConverter::ConvertToAllType(object);
    // Runs over the whole table before the lookup, so a row without an object throws whichever
    // object was asked for.
    for (const auto& row : rows) {
        if (row.key == AllGameObjects::Null) throw std::logic_error("an experience row names no object");
    }
    auto* row = Single(
        rows, [&](const auto& row) { return row.key == key; }, "experience rows of one object");
    return row && key != AllGameObjects::Null ? row->value : 0;
}

}  // namespace

// A player level without a row gives null, so callers must test the result; two rows of one level
// throw.
const PlayerLevelBalances* LevelRewardsSo::GetLevelInfo(int playerLevel) const {
    auto* row = Single(
        levelsBalances, [&](const Row& row) { return row.key == playerLevel; },
        fmt::format("rows of player level {}", playerLevel));
    return row ? &row->value : nullptr;
}

// `GameLevelToUnlock` counts only in rows with `UnlocksLevel` set. Without that test, a row that
// unlocks no location could match by the value its field happens to hold.
int LevelRewardsSo::GetLevelInfoByReward(GameLevelId level) const {
    return Require(
               levelsBalances,
               [&](const Row& row) { return row.value.UnlocksLevel && row.value.GameLevelToUnlock == level; },
               fmt::format("player level that unlocks {}", ToString(level)))
        .key;
}

// Takes the first match in table order and, unlike the overload for locations, accepts further
// ones: if rows 3 and 7 both list the object and 3 comes first, the answer is 3. The location has
// to match as well, since the same key may be listed for another location.
int LevelRewardsSo::GetLevelInfoByReward(GameLevelId level, const ObjectId& object) const {
    auto key = ObjectsIdsConverter::ConvertToAllType(object);
    for (const auto& row : levelsBalances) {
        const auto& unlocks = row.value.ObjectsToUnlock;
        if (row.value.ObjectsLevel == level && std::find(unlocks.begin(), unlocks.end(), key) != unlocks.end()) {
            return row.key;
        }
    }
    throw std::out_of_range(fmt::format("no player level unlocks {} on {}", ToString(key), ToString(level)));
}

// A milestone without a row is worth 0, while two rows for it throw.
std::int64_t ExperienceBalancesSo::GetExperienceForMilestone(DataMilestone milestone) const {
    auto* row = Single(
        experienceForMilestones, [&](const auto& row) { return row.key == milestone; },
        "experience rows of one milestone");
    return row ? row->value : 0;
}

std::int64_t ExperienceBalancesSo::GetPurchaseExperience(const ObjectId& object) const {
    return ObjectExperience(experienceForPurchase, object);
}

std::int64_t ExperienceBalancesSo::GetManagerPurchaseExperience(const ObjectId& object) const {
    return ObjectExperience(experienceForManagers, object);
}

// Walks backwards, so among rows with the same key the last one wins. The match is exact: with
// rows for 1 and 3, level 2 throws rather than falling back to 1.
const ReputationBonuses& ReputationBonusesBalances::GetReputationBonuses(int reputationLevel) const {
    for (auto it = reputationBonuses.rbegin(); it != reputationBonuses.rend(); ++it) {
        if (it->key == reputationLevel) return it->value;
    }
    throw std::out_of_range(fmt::format("no reputation bonuses for level {}", reputationLevel));
}

const ContractBalance& ContractsBalances::GetContractData(ContractId id) const {
    return Require(
        contractBalances, [&](const ContractBalance& row) { return row.Id == id; },
        fmt::format("contract rows of {}", ToString(id)));
}

// Gives an empty list when no row has the rarity. `Default` gets no special treatment, so it is
// listed too if its row has that rarity.
std::vector<ContractId> ContractsBalances::GetContractsByRarity(ContractRarity rarity) const {
    std::vector<ContractId> ids;
    for (const auto& row : contractBalances) {
        if (row.Rarity == rarity) ids.push_back(row.Id);
    }
    return ids;
}

// The entry point for all queries by location below. An unknown location throws here, before the
// row's own lookup starts.
const LevelDependBalances& GameBalances::GetLevelBalances(GameLevelId level) const {
    return Require(
        levelDependBalances, [&](const LevelDependBalances& row) { return row.GameLevel == level; },
        fmt::format("balances of {}", ToString(level)));
}

const LoaderBalanceSo& GameBalances::GetLoaderBalance(GameLevelId level, LoaderId id) const {
    return GetLevelBalances(level).GetLoaderBalance(id);
}
const TruckBalanceSo& GameBalances::GetTruckBalance(GameLevelId level, TruckId id) const {
    return GetLevelBalances(level).GetTruckBalance(id);
}
const ConveyorBalanceSo& GameBalances::GetConveyorBalance(GameLevelId level, ConveyorId id) const {
    return GetLevelBalances(level).GetConveyorBalance(id);
}
const RoomBalance& GameBalances::GetRoomBalance(GameLevelId level, RoomId id) const {
    return GetLevelBalances(level).GetRoomBalance(id);
}
BigAmount GameBalances::GetEnergyForLevel(GameLevelId level, int levelValue) const {
    return GetLevelBalances(level).GetEnergyByLevel(levelValue);
}
BigAmount GameBalances::GetEnergyUpgradePrice(GameLevelId level, int levelValue) const {
    return GetLevelBalances(level).GetEnergyUpgradePrice(levelValue);
}
BigAmount GameBalances::GetMarketingIncomeBonus(GameLevelId level, int marketingLevel) const {
    return GetLevelBalances(level).GetMarketingIncomeBonus(marketingLevel);
}
std::pair<double, double> GameBalances::GetMarketingBalances(GameLevelId level, int marketingLevel) const {
    return GetLevelBalances(level).GetMarketingBalances(marketingLevel);
}
const ContractBalance& GameBalances::GetContractData(GameLevelId level, ContractId id) const {
    return GetLevelBalances(level).GetContractDataById(id);
}
std::vector<ContractId> GameBalances::GetContractsByRarity(GameLevelId level, ContractRarity rarity) const {
    return GetLevelBalances(level).GetContractsByRarity(rarity);
}
// Refers to data inside the location's row, as do the icon getters below, so no copy is made.
const TasksData& GameBalances::GetTasksData(GameLevelId level) const {
    return GetLevelBalances(level).tasks;
}
const std::string& GameBalances::GetLevelIcon(GameLevelId level) const {
    return GetLevelBalances(level).Icon;
}
const std::string& GameBalances::GetBigLevelIcon(GameLevelId level) const {
    return GetLevelBalances(level).BigIcon;
}
std::int64_t GameBalances::GetExperienceForMilestone(GameLevelId level, DataMilestone milestone) const {
    return GetLevelBalances(level).GetExperienceForMilestone(milestone);
}
std::int64_t GameBalances::GetPurchaseExperience(GameLevelId level, const ObjectId& id) const {
    return GetLevelBalances(level).GetPurchaseExperience(id);
}
std::int64_t GameBalances::GetManagerPurchaseExperience(GameLevelId level, const ObjectId& id) const {
    return GetLevelBalances(level).GetManagerPurchaseExperience(id);
}
// Milestones take no location: the same level thresholds hold for all of them.
VisualMilestone GameBalances::GetVisualMilestonesByLevel(int level) const {
    return milestonesBalances.GetVisualMilestonesByLevel(level);
}
DataMilestone GameBalances::GetDataMilestonesByLevel(int level) const {
    return milestonesBalances.GetDataMilestonesByLevel(level);
}
int GameBalances::GetLevelForMilestone(DataMilestone milestone) const {
    return milestonesBalances.GetLevelForMilestone(milestone);
}
int GameBalances::GetLevelForMilestone(VisualMilestone milestone) const {
    return milestonesBalances.GetLevelForMilestone(milestone);
}
const PlayerLevelBalances* GameBalances::GetLevelInfo(int playerLevel) const {
    return levelRewards.GetLevelInfo(playerLevel);
}
// Throws when no player level unlocks the location, so a caller can't read a missing row as "no
// requirement".
int GameBalances::GetRequiredPlayerLevelForLevel(GameLevelId level) const {
    return levelRewards.GetLevelInfoByReward(level);
}
int GameBalances::GetRequiredPlayerLevelForObject(GameLevelId level, const ObjectId& id) const {
    return levelRewards.GetLevelInfoByReward(level, id);
}

const SingleEventData& GameBalances::GetEvent(EventId id) const {
    return Require(
        eventsData.Events, [&](const SingleEventData& event) { return event.Id == id; },
        fmt::format("events {}", ToString(id)));
}

// For ids that may have no data: null where `GetEvent` throws. Two rows of one id still throw in
// both.
const SingleEventData* GameBalances::FindEvent(EventId id) const {
    return Single(
        eventsData.Events, [&](const SingleEventData& event) { return event.Id == id; }, "events of one id");
}

// Finds the outcome that a stored choice points to. Null means that no answer was given yet or
// that the index lies outside the array; an event id without data throws instead.
const EventAnswerVariant* GameBalances::GetEventVariantData(const EventModel& model) const {
    if (!model.choice) return nullptr;
    const auto& event = GetEvent(model.eventId);
    const auto& choice = *model.choice;
    bool positive = choice.mainResult == EventResult::Positive;
    // Any nonzero `additionalResult` marks a follow-up. Its value doesn't pick the side; that
    // still comes from `mainResult`.
    bool followUp = static_cast<int>(choice.additionalResult) != 0;
    // The same `choiceIndex` serves both stages, because post variant i follows variant i. A
    // positive choice with index 1 reads `PositiveVariants[1]` at first and
    // `PostPositiveVariants[1]` once there is a follow-up.
    const auto& variants = followUp ? (positive ? event.PostPositiveVariants : event.PostNegativeVariants)
                                    : (positive ? event.PositiveVariants : event.NegativeVariants);
    // The bound is that of the array just chosen, so an index valid for the main array gives null
    // if the follow-up array is shorter.
    if (choice.choiceIndex < 0 || choice.choiceIndex >= static_cast<int>(variants.size())) return nullptr;
    return &variants[static_cast<std::size_t>(choice.choiceIndex)];
}

const EventChoiceData* GameBalances::GetChoiceData(const EventModel& model) const {
    const auto* variant = GetEventVariantData(model);
    if (!variant) return nullptr;
    // `model.choice` is known to be set here, since `GetEventVariantData` returns null without it.
    const auto& choice = *model.choice;
    // Each stage has its own effect index. This test must agree with the one in
    // `GetEventVariantData`, or the index of one stage would be applied to the effects of the
    // other.
    int index = static_cast<int>(choice.additionalResult) != 0 ? choice.additionalVariantIndex : choice.variantIndex;
    // With two effects, index 2 or -1 gives null, as does any index into an empty list.
    if (index < 0 || index >= static_cast<int>(variant->Effects.size())) return nullptr;
    return &variant->Effects[static_cast<std::size_t>(index)];
}

const TutorialScenarioData& GameBalances::GetTutorialData(TutorialScenarioId id) const {
    return Require(
        tutorialsData.Scenarios, [&](const TutorialScenarioData& data) { return data.Id == id; },
        fmt::format("tutorials {}", ToString(id)));
}

// The lenient counterpart of `GetTutorialData`: null for a scenario without data, but still an
// exception for two.
const TutorialScenarioData* GameBalances::FindTutorialData(TutorialScenarioId id) const {
    return Single(
        tutorialsData.Scenarios, [&](const TutorialScenarioData& data) { return data.Id == id; },
        "tutorials of one id");
}

// Picks the row with the largest key not above the rating, so a value holds until the next step
// begins. With rows 1 to 1.0, 5 to 1.5 and 10 to 2.0, a rating of 7 gives 1.5 and a rating of 10
// gives 2.0.
double GameBalances::GetMaxCoefficientByRating(const StepTable& table, int rating) {
    const ValueByKey<std::int32_t, double>* best = nullptr;
    for (const auto& row : table) {
        // Comparing with the best key so far makes the order of the rows irrelevant. Of two rows
        // with equal keys, the first is kept.
        if (row.key <= rating && (!best || row.key > best->key)) best = &row;
    }
    // An empty table, or a rating below the lowest key, gives 1.
    return best ? best->value : 1;
}

// This getter and those below differ only in their table; the player level serves as the rating,
// and a level before the first step gets 1.
double GameBalances::GetSpeedUpRatingModifier(int playerLevel) const {
    return GetMaxCoefficientByRating(SpeedUpRatingModifier, playerLevel);
}
double GameBalances::GetInstantCashRatingBonus(int playerLevel) const {
    return GetMaxCoefficientByRating(InstantCashRatingBonus, playerLevel);
}
double GameBalances::GetShopCashRatingBonus(int playerLevel) const {
    return GetMaxCoefficientByRating(ShopFreeCashRatingBonus, playerLevel);
}
double GameBalances::GetShopFreeGoldByReputationModifier(int playerLevel) const {
    return GetMaxCoefficientByRating(ShopFreeGoldByReputation, playerLevel);
}
double GameBalances::GetEventRatingBonusBonus(int playerLevel) const {
    return GetMaxCoefficientByRating(EventRatingBonus, playerLevel);
}
