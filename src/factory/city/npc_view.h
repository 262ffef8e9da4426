#pragma once

#include <vector>

#include "core/named_enum.h"
#include "core/value_by_key.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "factory/city/appearances.h"
#include "factory/movement/waypoint.h"

class HumanAi;

NAMED_ENUM(NpcActionType, int, Idle = 0, Hello = 1, Sitting = 2, Standing = 3, Waiting = 4, Writing = 5, TypingPC = 6);

/// One thing an office worker does at a desk, for a fixed or a random time.
struct NpcActionSo {
    NpcActionType action = NpcActionType::Idle;
    bool fixedDuration = false;
    float fixedDurationSeconds = 2;
    float minDuration = 0.5f;
    float maxDuration = 3;

    /// Seconds; a random one is drawn at every use.
    float Duration() const;
};

/// An office worker's round: go to the waypoint of each id in turn and do its action there.
struct NpcBehaviourSo {
    std::vector<ValueByKey<NpcWaypointId, NpcActionSo>> actions;
};

/// An office worker inside a room, who goes from desk to desk, typing or writing a while at each. It lives
/// inside the room's milestone look, which switches it on and off. The node carries the `HumanAi`.
class NpcView : public Component {
public:
    const NpcBehaviourSo* behaviour = nullptr;  // designer data, outlives the scene
    std::vector<NpcWaypoint*> waypoints;
    std::vector<CitizenAppearance*> appearances;
    CitizenAppearanceType targetType = CitizenAppearanceType::OfficeWorker;
    Handle<Node> tabletObject;  // shown while writing
    bool randomStartPoint = false;
    bool activateOnAwake = true;

    void SetIsActive(bool isActive);

    /// What the worker's model shows now: `Writing`, `TypingPC` or `Idle`.
    NpcActionType CurrentAnimation() const { return _animation; }
    std::size_t ActiveIndex() const { return _activeIndex; }

protected:
    void OnStart() override;

private:
    HumanAi& Walker() const;
    void NextAction();
    void DoAction(const NpcActionSo& action);
    NpcWaypoint* FindWaypoint(NpcWaypointId id) const;

    std::size_t _activeIndex = 0;
    NpcActionType _animation = NpcActionType::Idle;
    Subscription _actionTimer;
};
