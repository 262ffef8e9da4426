#pragma once

#include <functional>
#include <memory>

#include "data/balances/event_data.h"

class ICameraFocusTarget;
struct Sprite;

/// A visitor of a random event, walking between one of the scene's pairs of waypoints: where he comes in
/// (and leaves) and the factory door.
class IEventVisitor {
public:
    virtual ~IEventVisitor() = default;
    virtual EventId ConnectedEventId() const = 0;
    virtual void SetWarningVisible(bool visible) = 0;
    /// Walks to the entry of the pair, showing the emotion, then calls `gone`.
    virtual void GoAway(int exitPair, const Sprite* emotion, std::function<void()> gone) = 0;
    virtual ICameraFocusTarget* FocusTarget() = 0;
};

/// What a new visitor does. The check point is the door, or for the events tutorial the waypoint before it;
/// reaching it asks `onCheckPoint`, which calls its continuation once he may walk on.
struct EventVisitorRequest {
    EventId connectedEventId = EventId::None;
    JobType job = JobType::TaxInspection;
    int pointsPair = 0;
    bool startAtDoor = false;
    bool checkPointBeforeDoor = false;
    std::function<void(std::function<void(bool)>)> onCheckPoint;
    std::function<void()> onArrived;
    std::function<void()> onTap;
};

/// The pooled visitors of the scene. The returned visitor goes back to the pool when dropped.
class IEventVisitors {
public:
    virtual ~IEventVisitors() = default;
    virtual int PointsCount() const = 0;
    virtual std::unique_ptr<IEventVisitor> Create(EventVisitorRequest request) = 0;
};
