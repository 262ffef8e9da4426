#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/big_amount.h"
#include "core/ids/currency.h"
#include "core/ids/effect_type.h"
#include "core/ids/level_ids.h"
#include "core/ids/milestones.h"
#include "core/ids/object_ids.h"
#include "core/value_by_key.h"
#include "data/balances/contract_balances.h"
#include "data/balances/event_data.h"
#include "data/balances/milestones_balances.h"
#include "data/balances/production_balances.h"
#include "data/balances/task_definitions.h"
#include "data/balances/tutorial_data.h"

struct EventModel;

/// A step table keyed by the player level: the value of the greatest key not above the level, or 1.
using StepTable = std::vector<ValueByKey<std::int32_t, double>>;

/// The row of one player level.
struct PlayerLevelBalances {
    std::int64_t RequiredExperienceLevelMultiplier = 100;  // experience to reach the level: this times the level
    double InstantCashMultiplier = 1;                      // of the instant-cash reward, as the level-up reward
    std::int32_t GoldBard = 0;                             // gold bars granted on reaching the level
    bool UnlocksLevel = false;
    GameLevelId GameLevelToUnlock = GameLevelId::Level1;
    std::vector<AllGameObjects> ObjectsToUnlock;
    GameLevelId ObjectsLevel = GameLevelId::Level1;  // the location of `ObjectsToUnlock`
};

struct LevelRewardsSo {
    using Row = ValueByKey<std::int32_t, PlayerLevelBalances>;  // keyed by the player level
    std::vector<Row> levelsBalances;

    /// None past the last level, which makes that level the highest.
    const PlayerLevelBalances* GetLevelInfo(int playerLevel) const;
    int GetLevelInfoByReward(GameLevelId level) const;
    int GetLevelInfoByReward(GameLevelId level, const ObjectId& object) const;
};

/// Player experience granted on a location for milestones, purchases and hired managers; 0 where none is set.
struct ExperienceBalancesSo {
    using MilestoneRow = ValueByKey<DataMilestone, std::int64_t>;
    using ObjectRow = ValueByKey<AllGameObjects, std::int64_t>;
    std::vector<MilestoneRow> experienceForMilestones;
    std::vector<ObjectRow> experienceForPurchase;
    std::vector<ObjectRow> experienceForManagers;

    std::int64_t GetExperienceForMilestone(DataMilestone milestone) const;
    std::int64_t GetPurchaseExperience(const ObjectId& object) const;
    std::int64_t GetManagerPurchaseExperience(const ObjectId& object) const;
};

struct ReputationBonuses {
    double IncomeMultiplier = 1;  // of every truck, idle and offline income
    double EpicContractChance = 0;
    double LegendaryContractChance = 0;
};

struct ReputationBonusesBalances {
    using Row = ValueByKey<std::int32_t, ReputationBonuses>;  // keyed by the reputation level
    std::vector<Row> reputationBonuses{Row{}};

    /// The row of the level; a later row of the same key wins. Throws for a level without a row.
    const ReputationBonuses& GetReputationBonuses(int reputationLevel) const;
};

/// The designer data of one location.
struct LevelDependBalances {
    GameLevelId GameLevel = GameLevelId::Level1;
    std::string Icon;     // sprite of the locations card
    std::string BigIcon;  // sprite of the level-up screen
    LoadersBalances loadersBalances;
    TrucksBalances trucksBalances;
    ConveyorsBalances conveyorsBalances;
    RoomsBalances roomsBalances;
    EnergyBalances energyBalances;
    ContractsBalances contractsBalances;
    MarketingBalances marketingBalances;
    TasksData tasks;
    ExperienceBalancesSo ExperienceBalances;

    const LoaderBalanceSo& GetLoaderBalance(LoaderId id) const { return loadersBalances.GetLoaderBalance(id); }
    const TruckBalanceSo& GetTruckBalance(TruckId id) const { return trucksBalances.GetTruckBalance(id); }
    const ConveyorBalanceSo& GetConveyorBalance(ConveyorId id) const {
        return conveyorsBalances.GetConveyorBalance(id);
    }
    const RoomBalance& GetRoomBalance(RoomId id) const { return roomsBalances.GetRoomBalance(id); }
    BigAmount GetEnergyByLevel(int level) const { return energyBalances.GetEnergy(level); }
    BigAmount GetEnergyUpgradePrice(int level) const {
        return GetRoomBalance(RoomId::PowerRoom).GetUpgradePrice(level);
    }
    const ContractBalance& GetContractDataById(ContractId id) const { return contractsBalances.GetContractData(id); }
    BigAmount GetMarketingIncomeBonus(int level) const { return marketingBalances.GetIncomeMultiplier(level); }
    std::pair<double, double> GetMarketingBalances(int level) const {
        return marketingBalances.GetContractChanceBalances(level);
    }
    std::vector<ContractId> GetContractsByRarity(ContractRarity rarity) const {
        return contractsBalances.GetContractsByRarity(rarity);
    }
    const TasksData& GetTasksData() const { return tasks; }
    std::int64_t GetExperienceForMilestone(DataMilestone milestone) const {
        return ExperienceBalances.GetExperienceForMilestone(milestone);
    }
    std::int64_t GetPurchaseExperience(const ObjectId& id) const {
        return ExperienceBalances.GetPurchaseExperience(id);
    }
    std::int64_t GetManagerPurchaseExperience(const ObjectId& id) const {
        return ExperienceBalances.GetManagerPurchaseExperience(id);
    }
};

/// The root of the designer data, one for the whole run, read-only once loaded (see `BalancesLoader`).
class GameBalances {
public:
    ReputationBonusesBalances reputationBonusesBalances;
    MilestonesBalancesSo milestonesBalances;
    LevelRewardsSo levelRewards;
    AutoMilestoneObjects autoUpgradeList;
    EventsData eventsData;
    TutorialsScenarios tutorialsData;
    BigAmount StartGold = BigAmount(100.0);
    BigAmount StartDollars = BigAmount(1000.0);
    std::vector<ValueByKey<GameLevelId, BigAmount>> PriceForLevel{{GameLevelId::Level1, BigAmount(10.0)}};
    std::int32_t MaxOfflineMinutes = 240;
    std::int32_t MinOfflineMinutes = 10;
    std::int32_t PopupShowDelayMinutes = 5;
    double OfflineIncomeReduction = 10;
    double IdleIncomeReduction = 3;
    double BaseGoldBarCost = 20;
    std::int32_t HalfEmptyTrackTime = 20;  // seconds a managed truck waits while less than half full
    std::int32_t HalfFullTrackTime = 15;   // seconds it waits once at least half full
    StepTable SpeedUpRatingModifier{{0, 2}};
    double InstantCashToGoldDependency = static_cast<double>(0.01f);
    StepTable InstantCashRatingBonus{{100, 1}};
    double ShopFreeCashToGoldDependency = static_cast<double>(0.01f);
    StepTable ShopFreeCashRatingBonus{{100, 1}};
    StepTable ShopFreeGoldByReputation{{1, 1}};
    StepTable EventRatingBonus{{100, 1}};
    std::vector<LevelDependBalances> levelDependBalances;
    std::int32_t TrackingTimeAmount = 60;  // seconds of the wallet's income-rate window

    std::int32_t MaxOfflineTime() const { return MaxOfflineMinutes * 60; }
    std::int32_t MinOfflineTime() const { return MinOfflineMinutes * 60; }
    std::int32_t PopupDelayTime() const { return PopupShowDelayMinutes * 60; }

    /// The single record of the location; none or two throw.
    const LevelDependBalances& GetLevelBalances(GameLevelId level) const;
    const LoaderBalanceSo& GetLoaderBalance(GameLevelId level, LoaderId id) const;
    const TruckBalanceSo& GetTruckBalance(GameLevelId level, TruckId id) const;
    const ConveyorBalanceSo& GetConveyorBalance(GameLevelId level, ConveyorId id) const;
    const RoomBalance& GetRoomBalance(GameLevelId level, RoomId id) const;
    BigAmount GetEnergyForLevel(GameLevelId level, int levelValue) const;
    BigAmount GetEnergyUpgradePrice(GameLevelId level, int levelValue) const;
    BigAmount GetMarketingIncomeBonus(GameLevelId level, int marketingLevel) const;
    std::pair<double, double> GetMarketingBalances(GameLevelId level, int marketingLevel) const;
    const ContractBalance& GetContractData(GameLevelId level, ContractId id) const;
    std::vector<ContractId> GetContractsByRarity(GameLevelId level, ContractRarity rarity) const;
    const TasksData& GetTasksData(GameLevelId level) const;
    const std::string& GetLevelIcon(GameLevelId level) const;
    const std::string& GetBigLevelIcon(GameLevelId level) const;
    std::int64_t GetExperienceForMilestone(GameLevelId level, DataMilestone milestone) const;
    std::int64_t GetPurchaseExperience(GameLevelId level, const ObjectId& id) const;
    std::int64_t GetManagerPurchaseExperience(GameLevelId level, const ObjectId& id) const;
    VisualMilestone GetVisualMilestonesByLevel(int level) const;
    DataMilestone GetDataMilestonesByLevel(int level) const;
    int GetLevelForMilestone(DataMilestone milestone) const;
    int GetLevelForMilestone(VisualMilestone milestone) const;
    const PlayerLevelBalances* GetLevelInfo(int playerLevel) const;
    int GetRequiredPlayerLevelForLevel(GameLevelId level) const;
    int GetRequiredPlayerLevelForObject(GameLevelId level, const ObjectId& id) const;
    const std::vector<SingleEventData>& GetEvents() const { return eventsData.Events; }
    /// The single event of the id; none or two throw.
    const SingleEventData& GetEvent(EventId id) const;
    /// The single event of the id, or none.
    const SingleEventData* FindEvent(EventId id) const;
    /// The answer variant that a saved event's choice points at; none without a choice or when the index
    /// points past the designer data.
    const EventAnswerVariant* GetEventVariantData(const EventModel& model) const;
    const EventChoiceData* GetChoiceData(const EventModel& model) const;
    const TutorialScenarioData& GetTutorialData(TutorialScenarioId id) const;
    const TutorialScenarioData* FindTutorialData(TutorialScenarioId id) const;
    static double GetMaxCoefficientByRating(const StepTable& table, int rating);
    double GetSpeedUpRatingModifier(int playerLevel) const;
    double GetInstantCashRatingBonus(int playerLevel) const;
    double GetShopCashRatingBonus(int playerLevel) const;
    double GetShopFreeGoldByReputationModifier(int playerLevel) const;
    double GetEventRatingBonusBonus(int playerLevel) const;
};
