/*
 * Runs an office worker's endless round of desks. `NextAction` chooses an entry and walks to its
 * desk, the arrival calls `DoAction`, and the timer set there moves the index on and calls
 * `NextAction` again. `_actionTimer` holds the one pending wait, and `SetIsActive` starts or
 * breaks the loop.
 */
#include "factory/city/npc_view.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/movement/human_ai.h"

namespace {
constexpr double MissingWaypointDelay = 1;  // seconds before an action whose desk is gone is done in place
}

float NpcActionSo::Duration() const {
    return fixedDuration ? fixedDurationSeconds : Random::Shared().Range(minDuration, maxDuration);
}

HumanAi& NpcView::Walker() const {
    auto* walker = GetNode().Get<HumanAi>();
    if (!walker) throw std::logic_error("No HumanAi on " + GetNode().Path());
    return *walker;
}

void NpcView::OnStart() {
    if (Node* tablet = tabletObject.Get()) tablet->SetActive(false);
    ShowOneOf(appearances, targetType);
    SetIsActive(activateOnAwake);
}

void NpcView::SetIsActive(bool isActive) {
    if (isActive) {
        NextAction();
        return;
    }
    _actionTimer.Cancel();
    // Taking the worker off his waypoint as well makes the next start put him straight at the
    // first desk instead of walking there.
    _activeIndex = 0;
    Walker().StopMovement(true);
    Walker().PlaceAt(nullptr);
}

NpcWaypoint* NpcView::FindWaypoint(NpcWaypointId id) const {
    for (NpcWaypoint* waypoint : waypoints) {
        if (waypoint && waypoint->waypoint == id) return waypoint;
    }
    return nullptr;
}

void NpcView::NextAction() {
    const std::size_t count = behaviour ? behaviour->actions.size() : 0;
    if (count == 0) {
        GetNode().SetActive(false);
        return;
    }
    if (count == 1) {
        // A single action is repeated where the worker stands: no desk is looked up and no walk is
        // made.
        DoAction(behaviour->actions.front().value);
        return;
    }
    // Drawn on each call and not just the first, so with this flag the step forward in `DoAction`
    // is overwritten and one desk may come up twice running.
    if (randomStartPoint) _activeIndex = static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(count)));
    const auto& entry = behaviour->actions[_activeIndex];
    const auto& id = entry.key;
    const auto& action = entry.value;  // copied into the handlers: a structured binding cannot be captured
    HumanAi& walker = Walker();
    NpcWaypoint* desk = FindWaypoint(id);
    // Without a waypoint there is nowhere to walk from, so the first desk must exist; later a
    // missing desk costs a short wait and the action is done on the spot.
    if (!walker.CurrentWaypoint()) {
        if (!desk) {
            Log::Error("Office worker {} has no waypoint {}", GetNode().Path(), id);
            GetNode().SetActive(false);
            return;
        }
        walker.PlaceAt(desk);
    }
    if (!desk) {
        _actionTimer = Time::After(MissingWaypointDelay, [this, action] { DoAction(action); });
        return;
    }
    walker.GoTo(*desk, desk->Rotation(), false, [this, action] { DoAction(action); });
}

void NpcView::DoAction(const NpcActionSo& action) {
    const bool played = action.action == NpcActionType::Idle || action.action == NpcActionType::Writing ||
                        action.action == NpcActionType::TypingPC;
    if (!played) Log::Error("Office workers do not play {}: {}", action.action, GetNode().Path());
    // An action that cannot be played is shown as `Idle` but still takes its full duration, so the
    // round goes on.
    _animation = played ? action.action : NpcActionType::Idle;
    if (action.action == NpcActionType::Writing) {
        if (Node* tablet = tabletObject.Get()) tablet->SetActive(true);
    }
    _actionTimer = Time::After(action.Duration(), [this] {
        _animation = NpcActionType::Idle;
        if (Node* tablet = tabletObject.Get()) tablet->SetActive(false);
        const std::size_t count = behaviour->actions.size();
        // Wraps at the end: with three entries, index 2 is followed by 0. The list must not be
        // emptied while a timer runs.
        _activeIndex = (_activeIndex + 1) % count;
        NextAction();
    });
}
