#pragma once

#include <cstdint>
#include <utility>

#include "core/big_amount.h"
#include "core/ids/level_ids.h"
#include "core/ids/milestones.h"
#include "core/ids/object_ids.h"
#include "data/balances/milestones_balances.h"
#include "data/state/game_state_model.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

class GameBalances;

struct ChangedVisualMilestoneData {
    VisualMilestone NewMilestone = VisualMilestone::Null;
    ObjectId RelatedObject;
};

struct ChangedDataMilestoneData {
    DataMilestone NewMilestone = DataMilestone::Null;
    ObjectId RelatedObject;
    std::int64_t ExperienceForMilestone = 0;  // player experience the milestone grants
};

/// The price of reaching a level: dollars and energy.
struct UpgradePrice {
    BigAmount price;
    BigAmount energy;
};

/// What hires a manager for a production object.
class IManagerDataProvider {
public:
    virtual ~IManagerDataProvider() = default;
    virtual const Subject<ObjectId>& ManagerPurchased() const = 0;
    virtual ObjectId BelongId() const = 0;
    virtual bool HasManager() const = 0;
    virtual void PurchaseManager() = 0;
};

/// An object a manager can run.
class IControllableByManagerObject {
public:
    virtual ~IControllableByManagerObject() = default;
    virtual bool HasManager() const = 0;
    virtual BigAmount ManagerPrice() const = 0;
};

/// One production object or room of one location: its level (0 = not bought, never above 500), manager and
/// unlock flag, written straight into its saved model, and the milestones its upgrades cross. It charges
/// nothing: the caller has paid.
class GameFlowObjectDataProxy : public IManagerDataProvider, public IControllableByManagerObject {
public:
    static constexpr int MaxLevel = 500;

    ~GameFlowObjectDataProxy() override = default;
    GameFlowObjectDataProxy(const GameFlowObjectDataProxy&) = delete;
    GameFlowObjectDataProxy& operator=(const GameFlowObjectDataProxy&) = delete;

    const Property<int>& Level() const { return _level; }
    GameLevelId GameLevel() const { return _gameLevel; }
    VisualMilestone GetVisualMilestone() const;
    DataMilestone GetDataMilestone() const;
    MilestonesData Milestones() const;
    bool IsPurchased() const { return _level.Value() > 0; }
    bool IsUnlocked() const { return _model.isUnlocked || IsPurchased(); }
    bool HasManager() const override { return _model.hasManager; }
    ObjectId BelongId() const override { return _belongId; }

    /// Adds levels, never past 500; at 500 only warns.
    void UpgradeLevel(int upgradeLevels);
    void Purchase() { UpgradeLevel(1); }
    void Unlock();
    void PurchaseManager() override;

    /// The price of reaching `level`: for level 1 the purchase price and no energy.
    virtual UpgradePrice GetUpgradePrice(int level) const = 0;

    const Subject<ChangedVisualMilestoneData>& VisualMilestoneChanged() const { return _visualMilestoneChanged; }
    const Subject<ChangedDataMilestoneData>& DataMilestoneChanged() const { return _dataMilestoneChanged; }
    const Subject<GameFlowObjectDataProxy*>& Upgraded() const { return _upgraded; }
    const Subject<ObjectId>& Unlocked() const { return _unlocked; }
    const Subject<ObjectId>& ManagerPurchased() const override { return _managerPurchased; }

protected:
    GameFlowObjectDataProxy(GameLevelId gameLevel, ObjectId id, GameObjectModel& model, const GameBalances& balances);

    /// Publishes the saved level and starts writing it back; the last step of every kind's constructor.
    void Initialize();
    /// Recomputes the kind's values of a level; run for every published level.
    virtual void SetupValuesByLevel(int level) = 0;

    const GameBalances& _gameBalances;

private:
    GameLevelId _gameLevel;
    GameObjectModel& _model;  // part of the live state
    ObjectId _belongId;
    Property<int> _level{0};
    Subject<ObjectId> _managerPurchased;
    Subject<ObjectId> _unlocked;
    Subject<ChangedVisualMilestoneData> _visualMilestoneChanged;
    Subject<ChangedDataMilestoneData> _dataMilestoneChanged;
    Subject<GameFlowObjectDataProxy*> _upgraded;
    Subscription _writeBack;
};
