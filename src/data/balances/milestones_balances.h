#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ids/currency.h"
#include "core/ids/effect_type.h"
#include "core/ids/level_ids.h"
#include "core/ids/milestones.h"
#include "core/ids/object_ids.h"
#include "core/value_by_key.h"

/// A range of levels, both ends included.
struct LevelRange {
    std::int32_t startLevel = 0;
    std::int32_t endLevel = 0;

    std::int32_t StartLevel() const { return startLevel; }
    bool IsWithinRange(int level) const { return startLevel <= level && level <= endLevel; }
};

/// The two milestones of one object level.
struct MilestonesData {
    VisualMilestone visualMilestone = VisualMilestone::Null;
    DataMilestone dataMilestone = DataMilestone::Null;
    bool operator==(const MilestonesData&) const = default;
};

/// Which levels form which milestone, shared by every object and location. Each array covers levels 1 to 500
/// once, and each milestone but `Null` appears once at most; a level or milestone without its single entry
/// throws.
struct MilestonesBalancesSo {
    std::vector<ValueByKey<LevelRange, VisualMilestone>> visualMilestones;
    std::vector<ValueByKey<LevelRange, DataMilestone>> dataMilestones;

    VisualMilestone GetVisualMilestonesByLevel(int level) const;
    DataMilestone GetDataMilestonesByLevel(int level) const;
    int GetLevelForMilestone(VisualMilestone milestone) const;
    int GetLevelForMilestone(DataMilestone milestone) const;
    MilestonesData GetDataForLevel(int level) const;
};

/// One milestone of one object, as the gold price of a new location counts them.
struct MilestoneObject {
    AllGameObjects RelatedObject = AllGameObjects::Null;
    DataMilestone Milestone = DataMilestone::Null;

    /// "{object} {milestone}".
    std::string ToString() const;
};

struct AutoMilestoneObjects {
    std::vector<MilestoneObject> milestones;

    const std::vector<MilestoneObject>& Milestones() const { return milestones; }
    /// Logs every row; a check for the designers.
    void Test() const;
};
