#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>
#include "core/named_enum.h"

#include "core/big_amount.h"
#include "core/ids/currency.h"
#include "core/ids/effect_type.h"
#include "core/ids/level_ids.h"
#include "core/ids/milestones.h"
#include "core/ids/object_ids.h"
#include "data/state/game_enums.h"

// Short tasks as the designers write them, and the selectors (sets of ids) that tasks, tutorial steps and
// rooms name their objects with.

/// Yields nothing.
struct NullSelector {
    bool Any = false;
    std::vector<ObjectId> GetObjects(bool) const { return {}; }
    std::string ToString() const { return "None"; }
    bool operator==(const NullSelector&) const = default;
};

/// A set of ids of one kind: the listed ones, or every member when `Any` is set. A list never set yields nothing.
template <class Id>
struct KindSelector {
    bool Any = false;
    std::optional<std::vector<Id>> ids;

    std::vector<Id> GetObjects(bool allForced) const;
    std::string ToString() const;
    bool operator==(const KindSelector&) const = default;
};
using AnyConveyorSelector = KindSelector<ConveyorId>;
using AnyLoaderSelector = KindSelector<LoaderId>;
using AnyRoomSelector = KindSelector<RoomId>;
using AnyTruckSelector = KindSelector<TruckId>;

/// A contract or a rarity, as a contract selector yields them.
using ContractTerm = std::variant<ContractId, ContractRarity>;

struct ContractSelector {
    bool Any = false;
    std::vector<ContractId> Contract;
    std::vector<ContractRarity> contractRarity;

    /// The contract ids, then the rarities.
    std::vector<ContractTerm> GetObjects(bool allForced) const;
    std::string ToString() const;
    bool operator==(const ContractSelector&) const = default;
};

/// Bit flags of the kinds an objects selector yields; `All` (no bit) yields every kind.
NAMED_ENUM(GameObjectsFilter, int, All = 0, Loaders = 1, Conveyors = 2, Trucks = 4, Rooms = 8);

/// Objects of every kind, yielded rooms first, then conveyors, loaders and trucks.
struct AnyGameObjectsSelector {
    bool Any = false;
    std::int32_t filter = 0;  // `GameObjectsFilter` bits
    AnyRoomSelector Rooms;
    AnyConveyorSelector Conveyors;
    AnyLoaderSelector Loaders;
    AnyTruckSelector Trucks;

    /// Each kind is asked with this selector's `Any`; `allForced` is not read.
    std::vector<ObjectId> GetObjects(bool allForced = false) const;
    bool Contains(const ObjectId& id) const;
    std::string ToString() const;
    bool IsNotRoomsFilter() const { return Lacks(GameObjectsFilter::Rooms); }
    bool IsNotConveyorsFilter() const { return Lacks(GameObjectsFilter::Conveyors); }
    bool IsNotLoadersFilter() const { return Lacks(GameObjectsFilter::Loaders); }
    bool IsNotTrucksFilter() const { return Lacks(GameObjectsFilter::Trucks); }
    bool operator==(const AnyGameObjectsSelector&) const = default;

private:
    bool Has(GameObjectsFilter kind) const { return filter == 0 || (filter & static_cast<std::int32_t>(kind)) != 0; }
    bool Lacks(GameObjectsFilter kind) const { return filter != 0 && (filter & static_cast<std::int32_t>(kind)) == 0; }
};

NAMED_ENUM(TaskProgressLogic, int, Background = 0, Appearance = 1);

/// The part every kind of task shares: how progress counts and how much it needs.
struct TaskBehaviour {
    TaskProgressLogic taskProgressLogic = TaskProgressLogic::Background;
    BigAmount amountCount;

    TaskProgressLogic GetTaskProgressLogic() const { return taskProgressLogic; }
    const BigAmount& AmountCount() const { return amountCount; }
};

/// A behaviour's two parameters; `NullSelector` stands for "no parameter".
template <class First, class Second>
struct TaskParameters : TaskBehaviour {
    First firstParameter{};
    Second secondParameter{};

    const First& FirstParameter() const { return firstParameter; }
    const Second& SecondParameter() const { return secondParameter; }
    static constexpr bool IsFirstParameterExits() { return !std::is_same_v<First, NullSelector>; }
    static constexpr bool IsSecondParameterExits() { return !std::is_same_v<Second, NullSelector>; }

protected:
    /// A copy whose progress logic is `Background`, as a fresh copy of a designer asset starts.
    template <class Self>
    static Self Fresh(const Self& self) {
        auto clone = self;
        clone.taskProgressLogic = TaskProgressLogic::Background;
        return clone;
    }
};

/// The behaviour of one kind of task.
template <TaskAction Kind, class First, class Second>
struct RootTaskBehaviour : TaskParameters<First, Second> {
    static constexpr TaskAction Action = Kind;

    std::string GeneratePreview() const;
    RootTaskBehaviour Clone() const { return TaskParameters<First, Second>::Fresh(*this); }
};

/// An amount of one currency taken free from the shop. No kind of task holds it, so no task uses it yet.
struct FreeCurrencyFromShopTaskBehaviour : TaskParameters<CurrencyType, NullSelector> {
    std::string GeneratePreview() const;
    FreeCurrencyFromShopTaskBehaviour Clone() const { return Fresh(*this); }
};

using UpgradeTaskBehaviour = RootTaskBehaviour<TaskAction::Upgrade, AnyGameObjectsSelector, NullSelector>;
using BuyTaskBehaviour = RootTaskBehaviour<TaskAction::BuyObject, AnyGameObjectsSelector, NullSelector>;
using HireManagerTaskBehaviour = RootTaskBehaviour<TaskAction::HireManager, AnyGameObjectsSelector, NullSelector>;
using CompleteDeliveryTaskBehaviour = RootTaskBehaviour<TaskAction::CompleteDelivery, NullSelector, NullSelector>;
using SignContractTaskBehaviour = RootTaskBehaviour<TaskAction::SignContract, ContractSelector, AnyTruckSelector>;
using SpeedUpContractTaskBehaviour = RootTaskBehaviour<TaskAction::SpeedUpContract, NullSelector, NullSelector>;
using CompleteEventTaskBehaviour = RootTaskBehaviour<TaskAction::CompleteEvent, NullSelector, NullSelector>;
using UseTaskBehaviour = RootTaskBehaviour<TaskAction::Use, GoodType, NullSelector>;
using EarnTaskBehaviour = RootTaskBehaviour<TaskAction::Earn, EarnSource, NullSelector>;
using SpendTaskBehaviour = RootTaskBehaviour<TaskAction::Spend, CurrencyType, NullSelector>;
using WatchRewardedTaskBehaviour = RootTaskBehaviour<TaskAction::WatchRewardedInTotal, NullSelector, NullSelector>;
using ReachMilestoneTaskBehaviour =
    RootTaskBehaviour<TaskAction::ReachMilestone, VisualMilestone, AnyGameObjectsSelector>;

/// Whether a signed contract of that rarity on that truck counts for the task.
bool IsFitsRequirements(const SignContractTaskBehaviour& behaviour, ContractRarity rarity, TruckId truckId);

/// A task's behaviour, one alternative per `TaskAction` in its order.
using AnyTaskBehaviour =
    std::variant<UpgradeTaskBehaviour, BuyTaskBehaviour, HireManagerTaskBehaviour, CompleteDeliveryTaskBehaviour,
                 SignContractTaskBehaviour, SpeedUpContractTaskBehaviour, CompleteEventTaskBehaviour, UseTaskBehaviour,
                 EarnTaskBehaviour, SpendTaskBehaviour, WatchRewardedTaskBehaviour, ReachMilestoneTaskBehaviour>;

struct TaskBalance {
    AnyTaskBehaviour behaviour;  // its alternative is the task's kind
    BigAmount reward;
    CurrencyType rewardCurrency{};
    std::string description;  // shown on the card; the behaviour's preview when empty
    std::string Preview;      // kept with the designer data, never shown

    TaskAction GetTaskAction() const { return static_cast<TaskAction>(behaviour.index()); }
    const TaskBehaviour& GetBehaviour() const;
    std::string GenerateDescription() const;
    /// The preview and the reward, for logs.
    std::string ToString() const;
    TaskBalance Copy() const;
};

struct TasksGroup {
    static constexpr std::size_t TaskCount = 3;
    std::vector<TaskBalance> tasks;

    const TaskBalance& Get(int index) const { return tasks.at(static_cast<std::size_t>(index)); }
};

/// A location's task groups, in the order they are played.
struct TasksData {
    std::vector<TasksGroup> tasks;

    const TasksGroup& GetGroupBalances(int index) const { return tasks.at(static_cast<std::size_t>(index)); }
};
