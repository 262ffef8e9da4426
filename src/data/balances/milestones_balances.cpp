/*
 * Maps a level to its visual or data milestone, and a milestone back to the level it starts at, by
 * scanning the range tables of `MilestonesBalancesSo`. Both directions walk the whole table, so a
 * duplicate is noticed as well as a gap: a gap throws `std::out_of_range`, a duplicate
 * `std::logic_error`. Levels of 0 and below, and the milestone `Null`, are answered without
 * touching the tables.
 */
#include "data/balances/milestones_balances.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/named_enum.h"
#include "engine/log/log.h"

namespace {

// Both ends of a range count, so neighbours must not share a level: ranges 1-10 and 10-20 throw
// for level 10, while 1-9 and 10-20 give the second.
template <class Entry>
auto SingleByLevel(const std::vector<Entry>& entries, int level) {
    const Entry* found = nullptr;
    for (const auto& entry : entries) {
        if (!entry.key.IsWithinRange(level)) continue;
        if (found) throw std::logic_error(fmt::format("level {} lies in two milestone ranges", level));
        found = &entry;
    }
    if (!found) throw std::out_of_range(fmt::format("level {} lies in no milestone range", level));
    return found->value;
}

template <class Entry, class Milestone>
int StartOf(const std::vector<Entry>& entries, Milestone milestone) {
    // Mirrors the level lookups, where level 0 gives `Null`; the table needs no row for it.
    if (milestone == Milestone::Null) return 0;
    const Entry* found = nullptr;
    for (const auto& entry : entries) {
        if (entry.value != milestone) continue;
        if (found) throw std::logic_error(fmt::format("milestone {} has two ranges", ToString(milestone)));
        found = &entry;
    }
    if (!found) throw std::out_of_range(fmt::format("milestone {} has no range", ToString(milestone)));
    return found->key.StartLevel();
}

}  // namespace

VisualMilestone MilestonesBalancesSo::GetVisualMilestonesByLevel(int level) const {
    // The tables start at level 1, so an object at level 0 would otherwise throw.
    return level <= 0 ? VisualMilestone::Null : SingleByLevel(visualMilestones, level);
}

DataMilestone MilestonesBalancesSo::GetDataMilestonesByLevel(int level) const {
    return level <= 0 ? DataMilestone::Null : SingleByLevel(dataMilestones, level);
}

int MilestonesBalancesSo::GetLevelForMilestone(VisualMilestone milestone) const {
    return StartOf(visualMilestones, milestone);
}

int MilestonesBalancesSo::GetLevelForMilestone(DataMilestone milestone) const {
    return StartOf(dataMilestones, milestone);
}

MilestonesData MilestonesBalancesSo::GetDataForLevel(int level) const {
    return {GetVisualMilestonesByLevel(level), GetDataMilestonesByLevel(level)};
}

std::string MilestoneObject::ToString() const {
    return fmt::format("{} {}", ::ToString(RelatedObject), ::ToString(Milestone));
}

void AutoMilestoneObjects::Test() const {
    for (const auto& milestone : milestones) Log::Info("{}", milestone.ToString());
}
