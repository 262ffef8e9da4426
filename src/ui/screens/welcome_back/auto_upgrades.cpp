/*
 * Raises production objects along a configured list of milestones without the player buying each
 * step. UnlockContentForGoldLevel walks the list until the player level is high enough, and
 * TryToUnlockProductionObject takes one object to its milestone. Purchases, upgrades and hired
 * managers are reported as game actions, and the experience they bring raises the player level
 * that the walk checks. ObjectOf hides which data proxy an id belongs to.
 */
#include "ui/screens/welcome_back/auto_upgrades.h"

#include "core/utils/enum_steps.h"
#include "data/balances/game_balances.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/energy_data_proxy.h"
#include "data/proxies/game_actions_listener_data_proxy.h"
#include "data/proxies/loaders_data_proxy.h"
#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/rooms_data_proxy.h"
#include "data/proxies/truck_parkings_data_proxy.h"
#include "engine/log/log.h"

namespace {

/// The level at which a manager comes with the automatic upgrades.
constexpr DataMilestone AutoPurchaseManagerMilestone = DataMilestone::Milestone4;
constexpr int MaxLevel = GameFlowObjectDataProxy::MaxLevel;

ActionExtra ToExtra(const ObjectId& id) {
    return std::visit([](auto specific) { return ActionExtra(specific); }, id);
}

}  // namespace

// A required level of 0 means there is nothing to unlock. Otherwise the list is followed in order,
// and entries whose id can't be converted are skipped.
void AutoUpgrades::UnlockContentForGoldLevel(GameLevelId previous, int requiredLevel) {
    if (requiredLevel == 0) return;
    for (const auto& entry : _s.balances.autoUpgradeList.Milestones()) {
        const auto id = ObjectsIdsConverter::ConvertSpecificId(entry.RelatedObject);
        if (id) TryToUnlockProductionObject(previous, *id, entry.Milestone);
        // Checked after each entry, because the unlock above may have added experience. The entry
        // that reaches the required level is still completed in full.
        if (_s.playerLevel.PlayerLevel() >= requiredLevel) break;
    }
}

// Buys the object if needed, then raises it one milestone at a time. Returns true once the target
// is reached, including when it already was, and false if the level can't go up any further before
// that.
bool AutoUpgrades::TryToUnlockProductionObject(GameLevelId level, const ObjectId& id, DataMilestone target) {
    GameFlowObjectDataProxy& object = ObjectOf(level, id);
    // Levels of the power room bring their energy, as bought ones do.
    const bool isPowerRoom = id == ObjectId(RoomId::PowerRoom);
    // Grants energy for each level gained, not for the jump as a whole: from 10 with 15 added, it
    // runs for levels 11 to 25. Objects other than the power room are ignored.
    const auto grantEnergy = [&](int from, int added) {
        if (!isPowerRoom) return;
        for (int i = 1; i <= added; ++i) _s.energy.UpgradeEnergyLimits(level, from + i);
    };

    // These subscriptions must stay local. Their handlers capture this call's variables by
    // reference, and the experience is meant to be added only for changes made during this call.
    Subscriptions experience;
    experience += object.DataMilestoneChanged().Subscribe([&](const ChangedDataMilestoneData& data) {
        Log::Info("Add {} {} exp {}", data.NewMilestone, ToString(id), data.ExperienceForMilestone);
        _s.playerLevel.AddExperience(data.ExperienceForMilestone);
    });
    experience += object.ManagerPurchased().Subscribe([&](const ObjectId&) {
        const auto amount = _s.balances.GetManagerPurchaseExperience(level, id);
        Log::Info("Add manager {} exp {}", ToString(id), amount);
        _s.playerLevel.AddExperience(amount);
    });

    // Level 0 means not bought yet. The purchase comes before the milestone loop and is reported
    // as an action of its own.
    if (object.Level().Value() <= 0) {
        std::visit(
            [&](auto specific) {
                using Id = decltype(specific);
                // Each id type has its own proxy; whatever is not a conveyor, loader or truck is
                // treated as a room.
                if constexpr (std::is_same_v<Id, ConveyorId>) {
                    _s.conveyors.Purchase(level, specific);
                } else if constexpr (std::is_same_v<Id, LoaderId>) {
                    _s.loaders.Purchase(level, specific);
                } else if constexpr (std::is_same_v<Id, TruckId>) {
                    _s.trucks.Purchase(level, specific);
                } else {
                    _s.rooms.Purchase(level, specific);
                }
            },
            id);
        // The purchase itself counts as level 1.
        grantEnergy(0, 1);
        _s.actions.PerformActions(level, {GameActionData{.GameActionType = TaskAction::BuyObject,
                                                         .LargeAmount = BigAmount(1),
                                                         .Extra = ToExtra(id),
                                                         .Track = true,
                                                         .CurrentGameLevel = level}});
    }
    const int lastStart = _s.balances.GetLevelForMilestone(DataMilestone::Milestone15);
    while (object.GetDataMilestone() < target) {
        const int current = object.Level().Value();
        int goal = _s.balances.GetLevelForMilestone(Next(object.GetDataMilestone()));
        // From the start of Milestone15 on, there is no intermediate stop: a goal at or past that
        // level becomes MaxLevel.
        if (goal >= lastStart) goal = MaxLevel;
        // Without this exit the loop would never end for an object that can't rise: at MaxLevel
        // the goal is no higher than the current level.
        if (current >= goal) return false;
        // The step uses the level read before the upgrade. Going from 10 to 25 upgrades by 15, and
        // the action below reports 15 as its amount, not 1.
        object.UpgradeLevel(goal - current);
        grantEnergy(current, goal - current);
        _s.actions.PerformActions(level, {GameActionData{.GameActionType = TaskAction::Upgrade,
                                                         .LargeAmount = BigAmount(goal - current),
                                                         .Extra = ToExtra(id),
                                                         .CurrentGameLevel = level}});
        // Not every object can have a manager, so the cast may give null. The check runs after
        // each step, which hires the manager on the way to a higher target, and HasManager
        // prevents a second hire.
        const auto* managed = dynamic_cast<IManagerDataProvider*>(&object);
        if (managed && !managed->HasManager() &&
            object.Level().Value() >= _s.balances.GetLevelForMilestone(AutoPurchaseManagerMilestone)) {
            object.PurchaseManager();
            _s.actions.PerformActions(level, {GameActionData{.GameActionType = TaskAction::HireManager,
                                                             .LargeAmount = BigAmount(1),
                                                             .Extra = ToExtra(id),
                                                             .Track = true,
                                                             .CurrentGameLevel = level}});
        }
    }
    return true;
}

// Counts list entries, not objects: an object listed for two milestones adds 2 once it has reached
// the higher one. Nothing is changed here.
int AutoUpgrades::CalculateCompletedMilestones(GameLevelId level) const {
    int completed = 0;
    for (const auto& entry : _s.balances.autoUpgradeList.Milestones()) {
        const auto id = ObjectsIdsConverter::ConvertSpecificId(entry.RelatedObject);
        if (!id) continue;
        const DataMilestone reached = ObjectOf(level, *id).GetDataMilestone();
        if (reached >= entry.Milestone) ++completed;
    }
    return completed;
}

GameFlowObjectDataProxy& AutoUpgrades::ObjectOf(GameLevelId level, const ObjectId& id) const {
    // The explicit return type is needed because the branches return different proxies; it gives
    // them a common base and keeps the result a reference to the stored object.
    return std::visit(
        [&](auto specific) -> GameFlowObjectDataProxy& {
            using Id = decltype(specific);
            if constexpr (std::is_same_v<Id, ConveyorId>) {
                return _s.conveyors.GetObjectDataProxy(level, specific);
            } else if constexpr (std::is_same_v<Id, LoaderId>) {
                return _s.loaders.GetObjectDataProxy(level, specific);
            } else if constexpr (std::is_same_v<Id, TruckId>) {
                return _s.trucks.GetObjectDataProxy(level, specific);
            } else {
                return _s.rooms.GetObjectDataProxy(level, specific);
            }
        },
        id);
}
