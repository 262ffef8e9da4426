#include "locations/common/event_visitors_view.h"

#include <stdexcept>

#include "engine/scene/handle.h"
#include "factory/movement/waypoint.h"

namespace {

/// One visitor as the events controller holds him: dropping him sends him back to the pool, through a
/// handle, so a visitor the scene has already taken back is not disposed of twice.
class PooledVisitor final : public IEventVisitor {
public:
    PooledVisitor(EventCharacterView& view, const CityCoordinatorView& city) : _view(view), _city(city) {}
    ~PooledVisitor() override {
        if (auto* view = _view.Get()) view->Dispose();
    }

    EventId ConnectedEventId() const override {
        auto* view = _view.Get();
        return view ? view->ConnectedEventId() : EventId::None;
    }
    void SetWarningVisible(bool visible) override {
        if (auto* view = _view.Get()) view->Emotions().SetIsWarningVisible(visible);
    }
    void GoAway(int exitPair, const Sprite* emotion, std::function<void()> gone) override {
        auto* view = _view.Get();
        if (!view) return;
        const auto& pairs = _city.eventCharactersPoints;
        Waypoint* exit = pairs.at(static_cast<std::size_t>(exitPair)).key;
        view->GoAway(*exit, emotion, std::move(gone));
    }
    ICameraFocusTarget* FocusTarget() override { return _view.Get(); }

private:
    Handle<EventCharacterView> _view;
    const CityCoordinatorView& _city;
};

}  // namespace

std::unique_ptr<IEventVisitor> EventVisitorsView::Create(EventVisitorRequest request) {
    const auto& pairs = _city.eventCharactersPoints;
    if (pairs.empty()) throw std::logic_error("The scene has no visitor walk");
    const auto& pair = pairs.at(static_cast<std::size_t>(request.pointsPair) % pairs.size());
    Waypoint* door = pair.value;
    Waypoint* start = request.startAtDoor ? door : pair.key;
    // The events tutorial stops him a step short of the door, where the camera shows him coming.
    Waypoint* checkPoint =
        request.checkPointBeforeDoor && door->previousWaypoint && !request.startAtDoor ? door->previousWaypoint : door;
    EventCharacterView& view = _factory.Create({
        .connectedEventId = request.connectedEventId,
        .job = request.job,
        .startPoint = start,
        .targetPoint = door,
        .tutorialCheckPoint = checkPoint,
        .onFinished =
            [arrived = std::move(request.onArrived)](EventCharacterView&) {
                if (arrived) arrived();
            },
        .onClicked = std::move(request.onTap),
        .onDispose = {},
        .onReachedTutorialCallback = std::move(request.onCheckPoint),
    });
    return std::make_unique<PooledVisitor>(view, _city);
}
