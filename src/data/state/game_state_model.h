/*
 * Declares the plain records that make up a save, nested by value under one root that splits
 * production, contracts, income and tasks by game level. Each record hands its fields to a visitor
 * as pairs of a saved name and a reference, so code that walks the save needs no knowledge of the
 * single records. The records for production objects share a base and pass its fields on before
 * their own. Optional records, lists and maps reach the visitor whole, so the visitor has to
 * handle those shapes itself.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "core/big_amount.h"
#include "core/ids/currency.h"
#include "core/ids/effect_type.h"
#include "core/ids/level_ids.h"
#include "core/ids/milestones.h"
#include "core/ids/object_ids.h"
#include "data/state/game_enums.h"

// A forward declaration is enough, as this header only takes the type by reference.
class GameBalances;

// The saved game: one object graph, loaded at boot and written whenever the game loses focus. The field names
// are the saved keys, misspellings included, and each record lists its fields once in `Fields`, which serves
// reading, writing and comparing. Times are whole seconds of UTC Unix time.

/// What a counter of `GameActionsModel` is keyed by: an object id or a good, which keeps its type in the save.
using CountedKey = std::variant<ConveyorId, LoaderId, TruckId, RoomId, GoodType>;

// The order of the three fields matters: CreateEmptyGameStateModel fills them by position with {1,
// 0, 0}, so swapping two of them would silently put the starting level elsewhere.
struct PlayerLevelData {
    std::int32_t Level = 1;
    std::int64_t Experience = 0;
    std::int64_t UncollectedExperience = 0;

    /// Counts collected experience; a positive amount also comes off the uncollected part, never below zero.
    PlayerLevelData AddExperience(std::int64_t experience) const;
    // Raises only the pending part. Adding 40 here and later passing 40 to AddExperience brings
    // the pending part back to where it was and Experience up by 40.
    PlayerLevelData AddUncollectedExperience(std::int64_t experience) const;

    // Self is deduced as const or non-const from the argument, so this one list gives a writer
    // const references and a reader references it can assign through.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Level", self.Level);
        visit("Experience", self.Experience);
        visit("UncollectedExperience", self.UncollectedExperience);
    }
    // Compares the members directly and does not go through Fields, so a member left out of that
    // list still counts here.
    bool operator==(const PlayerLevelData&) const = default;
};

/// The part every production object saves. Level 0 is not bought; the level never passes 500.
struct GameObjectModel {
    std::int32_t level = 0;
    bool hasManager = false;
    // Kept apart from the level, so an object can be unlocked and still not bought, with level 0.
    bool isUnlocked = false;

    // Derived records call this with themselves as Self, which works because the three fields are
    // inherited under the same names.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("level", self.level);
        visit("hasManager", self.hasManager);
        visit("isUnlocked", self.isUnlocked);
    }
    bool operator==(const GameObjectModel&) const = default;
};

struct LoaderModel : GameObjectModel {
    LoaderId loaderId{};

    // The saved id field has a different name in each of the four object records; this shared
    // accessor lets templates read the id of any of them.
    LoaderId Id() const { return loaderId; }
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        // The base fields are visited on the same object, so the visitor sees level, hasManager,
        // isUnlocked and loaderId as one flat list and not as a nested record. The visitor is
        // passed on by name, not forwarded, because it is used again on the next line.
        GameObjectModel::Fields(self, visit);
        visit("loaderId", self.loaderId);
    }
    // Covers the base part and then loaderId. Without this line two loaders could still be
    // compared, through the operator of the base, and the ids would be ignored; the other object
    // records need theirs for the same reason.
    bool operator==(const LoaderModel&) const = default;
};

struct ConveyorsModel : GameObjectModel {
    BigAmount productsInStorage;  // value produced and not yet collected
    ConveyorId conveyorId{};

    ConveyorId Id() const { return conveyorId; }
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        GameObjectModel::Fields(self, visit);
        visit("productsInStorage", self.productsInStorage);
        visit("conveyorId", self.conveyorId);
    }
    bool operator==(const ConveyorsModel&) const = default;
};

struct TruckModel : GameObjectModel {
    TruckId truckId{};
    std::int32_t truckLeaveTime = 0;  // last departure, 0 = never

    TruckId Id() const { return truckId; }
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        GameObjectModel::Fields(self, visit);
        visit("truckId", self.truckId);
        visit("truckLeaveTime", self.truckLeaveTime);
    }
    bool operator==(const TruckModel&) const = default;
};

struct RoomModel : GameObjectModel {
    RoomId roomId{};

    RoomId Id() const { return roomId; }
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        GameObjectModel::Fields(self, visit);
        visit("roomId", self.roomId);
    }
    bool operator==(const RoomModel&) const = default;
};

struct EnergyModel {
    BigAmount available;
    BigAmount used;
    // Saved as a flag of its own; nothing in this record works it out from the two amounts.
    bool limitReached = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("available", self.available);
        visit("used", self.used);
        visit("limitReached", self.limitReached);
    }
    bool operator==(const EnergyModel&) const = default;
};

struct ContractModel {
    ContractId contractId = ContractId::Default;
    // Both ends are stored as moments, so the length is their difference: a start of 1000 and a
    // finish of 1600 make a contract of 600 seconds, which needs no updating while the game is
    // closed.
    std::int32_t startTime = 0;
    std::int32_t finishTime = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("contractId", self.contractId);
        visit("startTime", self.startTime);
        visit("finishTime", self.finishTime);
    }
    bool operator==(const ContractModel&) const = default;
};

struct ContractsModel {
    // Keyed by truck, so a truck holds at most one active contract.
    std::map<TruckId, ContractModel> activeContracts;
    // A list keeps its order and would also keep the same contract twice; uniqueness is up to the
    // code that fills it.
    std::vector<ContractId> availablePool;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("activeContracts", self.activeContracts);
        visit("availablePool", self.availablePool);
    }
    bool operator==(const ContractsModel&) const = default;
};

struct IncomeModel {
    std::int32_t minutesFromLastVisit = 0;  // seconds, despite the saved name
    BigAmount uncollectedIncome;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("minutesFromLastVisit", self.minutesFromLastVisit);
        visit("uncollectedIncome", self.uncollectedIncome);
    }
    bool operator==(const IncomeModel&) const = default;
};

struct ActiveTaskData {
    // Two separate flags, so a task that is finished but not yet collected stays in that state
    // across a restart.
    bool isFinished = false;
    bool isCollected = false;
    BigAmount savedSteps;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("isFinished", self.isFinished);
        visit("isCollected", self.isCollected);
        visit("savedSteps", self.savedSteps);
    }
    bool operator==(const ActiveTaskData&) const = default;
};

struct ActiveTasksGroupData {
    std::int32_t groupId = 0;  // index of the task group
    // The entries carry no id, so a task can be told from its neighbours only by its position;
    // reordering or removing entries would hand progress to another task.
    std::vector<ActiveTaskData> savedTasks;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("groupId", self.groupId);
        visit("savedTasks", self.savedTasks);
    }
    bool operator==(const ActiveTasksGroupData&) const = default;
};

struct ShortTasksModel {
    std::optional<ActiveTasksGroupData> activeTasksGroup;  // none until the tasks proxy makes one

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("activeTasksGroup", self.activeTasksGroup);
    }
    bool operator==(const ShortTasksModel&) const = default;
};

// One set of counters; the root keeps a separate one for each game level.
struct GameActionsModel {
    BigAmount totalUpgrades;
    BigAmount rewardedWathced;
    BigAmount totalDeliveries;
    BigAmount collectedCash;
    BigAmount speedUps;
    BigAmount signedContracts;
    BigAmount eventsCompleted;
    BigAmount spend;
    // The variant key orders first by the type it holds and then by the value, so a conveyor and a
    // truck with the same number are two different entries.
    std::map<CountedKey, BigAmount> upgradesPerObject;
    std::map<CountedKey, BigAmount> uses;
    std::map<TruckId, BigAmount> contractsPerTruck;
    std::map<ContractRarity, BigAmount> contractsPerRarity;
    // A stored false and a missing key are different states to the comparison and to a writer.
    // Looking a key up with the index operator would add a false entry, so reading code should use
    // find.
    std::map<CountedKey, bool> managersPerObject;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("totalUpgrades", self.totalUpgrades);
        visit("rewardedWathced", self.rewardedWathced);
        visit("totalDeliveries", self.totalDeliveries);
        visit("collectedCash", self.collectedCash);
        visit("speedUps", self.speedUps);
        visit("signedContracts", self.signedContracts);
        visit("eventsCompleted", self.eventsCompleted);
        visit("spend", self.spend);
        visit("upgradesPerObject", self.upgradesPerObject);
        visit("uses", self.uses);
        visit("contractsPerTruck", self.contractsPerTruck);
        visit("contractsPerRarity", self.contractsPerRarity);
        visit("managersPerObject", self.managersPerObject);
    }
    bool operator==(const GameActionsModel&) const = default;
};

struct FreeShopModel {
    std::int32_t watchedAmount = 0;  // free offers taken
    std::int32_t lastVideoTime = 0;  // end of the waiting time, 0 = none

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("watchedAmount", self.watchedAmount);
        visit("lastVideoTime", self.lastVideoTime);
    }
    bool operator==(const FreeShopModel&) const = default;
};

struct EffectModel {
    // The default of 0 would wipe out whatever it multiplies, so an effect needs its value set
    // before it is used.
    double value = 0;  // the multiplier
    // Holds the time left and not an end moment, unlike the events below, so it stands still until
    // some code lowers it. With 30 here and 120 in totalSeconds, a quarter of the effect remains.
    std::int32_t remainSeconds = 0;
    std::int32_t totalSeconds = 0;
    EventId eventId = EventId::None;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("value", self.value);
        visit("remainSeconds", self.remainSeconds);
        visit("totalSeconds", self.totalSeconds);
        visit("eventId", self.eventId);
    }
    bool operator==(const EffectModel&) const = default;
};

/// The player's answer to an event. A result of 0 in `additionalResult` means there is no follow-up.
struct ChoiceModel {
    // The braces start this at 0; without them a new choice would hold an indeterminate value and
    // could seem to have a follow-up.
    EventResult additionalResult{};
    std::int32_t additionalVariantIndex = 0;
    EventResult mainResult{};
    std::int32_t choiceIndex = 0;
    std::int32_t variantIndex = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("additionalResult", self.additionalResult);
        visit("additionalVariantIndex", self.additionalVariantIndex);
        visit("mainResult", self.mainResult);
        visit("choiceIndex", self.choiceIndex);
        visit("variantIndex", self.variantIndex);
    }
    bool operator==(const ChoiceModel&) const = default;
};

struct EventModel {
    EventId eventId = EventId::None;
    BigAmount priceToPay;
    std::int32_t startTime = 0;
    std::int32_t endTime = 0;
    bool tutorialEvent = false;         // the tutorial's event has no countdown
    // An empty optional is needed because a default ChoiceModel, with choiceIndex 0, could not be
    // told from a real answer with the first index.
    std::optional<ChoiceModel> choice;  // none until the player answered

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("eventId", self.eventId);
        visit("priceToPay", self.priceToPay);
        visit("startTime", self.startTime);
        visit("endTime", self.endTime);
        visit("tutorialEvent", self.tutorialEvent);
        visit("choice", self.choice);
    }
    bool operator==(const EventModel&) const = default;
};

struct TutorialProgress {
    bool passed = false;
    std::int32_t lastStep = 0;  // step index to resume at

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("passed", self.passed);
        visit("lastStep", self.lastStep);
    }
    bool operator==(const TutorialProgress&) const = default;
};

struct TutorialsData {
    // Holds at most one progress record for each scenario; a scenario can also have no entry at
    // all, which differs from an entry with default progress.
    std::map<TutorialScenarioId, TutorialProgress> tutorialsProgress;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("tutorialsProgress", self.tutorialsProgress);
    }
    bool operator==(const TutorialsData&) const = default;
};

/// The save root. Reading a save turns an absent dictionary into an empty one and drops an absent list
/// (see `GameStateJson`), so the model itself never holds "absent" but for the optional records.
struct GameStateModel {
    PlayerLevelData playerLevelData;
    GameLevelId currentGameLevel = GameLevelId::Level1;
    GameLevelId lastUnlockedGameLevel = GameLevelId::Level1;
    std::vector<GameActionId> completedActions;
    // A default-made model has version 0, while a first start gets 1 from
    // CreateEmptyGameStateModel, so the two can be told apart.
    std::int32_t stateVersion = 0;
    std::int32_t lastSeenAt = 0;
    std::int32_t showWelcomeBackPopupAt = 0;
    BigAmount dollars;
    BigAmount gameRating;
    std::map<CurrencyType, BigAmount> uncollectedCurrencies;
    BigAmount gold;
    BigAmount goldBarPrice;
    BigAmount lastRateUsLevel;
    // The outer key is the game level and each record in the list carries its own id. The list
    // does not enforce one record per id, so code that adds a record has to look for an existing
    // one first.
    std::map<GameLevelId, std::vector<LoaderModel>> loaders;
    std::map<GameLevelId, std::vector<ConveyorsModel>> conveyors;
    std::map<GameLevelId, std::vector<TruckModel>> trucks;
    std::map<GameLevelId, std::vector<RoomModel>> rooms;
    // Energy has a single record per level, so the map holds it directly and not in a list.
    std::map<GameLevelId, EnergyModel> energy;
    std::map<GameLevelId, ContractsModel> contracts;
    std::map<CurrencyType, FreeShopModel> freeShopModels;
    std::map<GameLevelId, IncomeModel> passiveIncome;
    std::map<GameLevelId, ShortTasksModel> shortTasks;
    std::map<GameLevelId, GameActionsModel> gameActionsData;
    // Effects are kept by type and not by game level, and the list lets several of one type run
    // side by side.
    std::map<EffectType, std::vector<EffectModel>> activeEffects;
    // Keyed by event id, so the same event cannot be active twice.
    std::map<EventId, EventModel> activeEvents;
    // This and the next field hold full copies of an event. A change to the entry in activeEvents
    // does not reach them, nor the other way round.
    std::optional<EventModel> awaitedModel;
    std::optional<EventModel> notificationModel;
    TutorialsData tutorialsData;
    // CreateEmptyGameStateModel does not set this, so a new game starts at the 3 given here.
    std::int32_t reputationLevel = 3;
    std::int32_t uncollectedReputation = 0;
    float lastOrthographicSize = 0;

    /// The state of a first start: version 1, seen now, with the designers' starting money.
    static GameStateModel CreateEmptyGameStateModel(const GameBalances& balances);

    // A member added to the root has to be listed here too. Otherwise it would compare and copy as
    // usual but never reach the visitor, and its value would be missing from what is written.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("playerLevelData", self.playerLevelData);
        visit("currentGameLevel", self.currentGameLevel);
        visit("lastUnlockedGameLevel", self.lastUnlockedGameLevel);
        visit("completedActions", self.completedActions);
        visit("stateVersion", self.stateVersion);
        visit("lastSeenAt", self.lastSeenAt);
        visit("showWelcomeBackPopupAt", self.showWelcomeBackPopupAt);
        visit("dollars", self.dollars);
        visit("gameRating", self.gameRating);
        visit("uncollectedCurrencies", self.uncollectedCurrencies);
        visit("gold", self.gold);
        visit("goldBarPrice", self.goldBarPrice);
        visit("lastRateUsLevel", self.lastRateUsLevel);
        visit("loaders", self.loaders);
        visit("conveyors", self.conveyors);
        visit("trucks", self.trucks);
        visit("rooms", self.rooms);
        visit("energy", self.energy);
        visit("contracts", self.contracts);
        visit("freeShopModels", self.freeShopModels);
        visit("passiveIncome", self.passiveIncome);
        visit("shortTasks", self.shortTasks);
        visit("gameActionsData", self.gameActionsData);
        visit("activeEffects", self.activeEffects);
        visit("activeEvents", self.activeEvents);
        visit("awaitedModel", self.awaitedModel);
        visit("notificationModel", self.notificationModel);
        visit("tutorialsData", self.tutorialsData);
        visit("reputationLevel", self.reputationLevel);
        visit("uncollectedReputation", self.uncollectedReputation);
        visit("lastOrthographicSize", self.lastOrthographicSize);
    }
    // Goes down through all the nested maps, lists and optionals, so its cost grows with the size
    // of the save. The floating-point fields are compared exactly, without a tolerance.
    bool operator==(const GameStateModel&) const = default;
};
