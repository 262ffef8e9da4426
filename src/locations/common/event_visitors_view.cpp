/*
 * Brings event visitors from the street to a door and sends them away again, using pooled
 * characters. LocationVisitors prepares the looks, the walks and the character factory once from
 * the scene; Create then picks a walk, has the factory set a character on it and returns a
 * PooledVisitor as the caller's hold on him. A walk is a pair with its street start as key and its
 * door as value. All doors share one street walk and part ways at its end.
 */
#include "locations/common/event_visitors_view.h"

#include <fmt/core.h>

#include <stdexcept>

#include "art/models/people.h"
#include "engine/ui/canvas.h"

#include "engine/scene/handle.h"
#include "factory/movement/waypoint.h"

namespace {

/// One visitor as the events controller holds him: dropping him sends him back to the pool, through a
/// handle, so a visitor the scene has already taken back is not disposed of twice.
class PooledVisitor final : public IEventVisitor {
public:
    // The walks are held by reference and must outlive every visitor handed out.
    PooledVisitor(EventCharacterView& view, const EventVisitorsView::Walks& walks) : _view(view), _walks(walks) {}
    ~PooledVisitor() override {
        if (auto* view = _view.Get()) view->Dispose();
    }

    EventId ConnectedEventId() const override {
        auto* view = _view.Get();
        // Once the scene has taken the visitor back, he belongs to no event.
        return view ? view->ConnectedEventId() : EventId::None;
    }
    void SetWarningVisible(bool visible) override {
        if (auto* view = _view.Get()) view->Emotions().SetIsWarningVisible(visible);
    }
    void GoAway(int exitPair, const Sprite* emotion, std::function<void()> gone) override {
        auto* view = _view.Get();
        if (!view) return;
        // He leaves towards a street start, not a door. The pair number wraps round: with 3 walks,
        // pair 4 uses walk 1. Create throws when there are no walks, so the divisor is never 0
        // here.
        Waypoint* exit = _walks.at(static_cast<std::size_t>(exitPair) % _walks.size()).key;
        view->GoAway(*exit, emotion, std::move(gone));
    }
    ICameraFocusTarget* FocusTarget() override { return _view.Get(); }

private:
    Handle<EventCharacterView> _view;
    const EventVisitorsView::Walks& _walks;
};

}  // namespace

std::unique_ptr<IEventVisitor> EventVisitorsView::Create(EventVisitorRequest request) {
    if (_walks.empty()) throw std::logic_error("The scene has no visitor walk");
    const auto& pair = _walks.at(static_cast<std::size_t>(request.pointsPair) % _walks.size());
    Waypoint* door = pair.value;
    // A visitor who starts at the door has the door as start, target and check point alike. The
    // check point is also the door when no waypoint comes before it.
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
                // The arrival callback is optional.
                if (arrived) arrived();
            },
        .onClicked = std::move(request.onTap),
        .onDispose = {},
        .onReachedTutorialCallback = std::move(request.onCheckPoint),
    });
    return std::make_unique<PooledVisitor>(view, _walks);
}

namespace {

std::vector<Model> VisitorLooks() {
    std::vector<Model> looks;
    // Makes one look per job, in enum order, by reading the job's number as a VisitorKind, so the
    // two enums must keep matching numbers.
    for (JobType job : EnumValues<JobType>())
        looks.push_back(People::Person(People::Visitor(static_cast<VisitorKind>(static_cast<int>(job)))));
    return looks;
}

/// The visitors' walk, street first, and a way from its end to every door.
EventVisitorsView::Walks LinkVisitorWalks(Node& scene) {
    EventVisitorsView::Walks walks;
    Node* waypoints = scene.Find("Waypoints");
    // Without waypoints or a street walk the result is empty, and the first Create throws.
    if (!waypoints) return walks;
    std::vector<Waypoint*> walk;
    // Numbering starts at 1 and stops at the first gap: with VisitorWalk1, 2 and 4 in the scene,
    // only 1 and 2 are used.
    for (int i = 1; Node* node = waypoints->Find(fmt::format("VisitorWalk{}", i)); ++i) {
        walk.push_back(&node->Add<Waypoint>());
        if (walk.size() > 1) Waypoint::Chain(*walk[walk.size() - 2], *walk.back());
    }
    if (walk.empty()) return walks;
    Waypoint& end = *walk.back();
    for (int i = 1; Node* node = waypoints->Find(fmt::format("VisitorDoor{}", i)); ++i) {
        auto& door = node->Add<Waypoint>();
        // The first door continues the walk as the end's next waypoint; later ones become
        // branches. Their previousWaypoint is set by hand, since Create needs it to stop a visitor
        // short of the door.
        if (!end.nextWaypoint) {
            Waypoint::Chain(end, door);
        } else {
            end.branches.push_back(&door);
            door.previousWaypoint = &end;
        }
        walks.push_back({walk.front(), &door});
    }
    return walks;
}

}  // namespace

// LinkVisitorWalks adds Waypoint components to the scene's nodes, so it should run only once per
// scene.
LocationVisitors::LocationVisitors(Node& scene, const Sprite& warning)
    : _looks(VisitorLooks()),
      _walks(LinkVisitorWalks(scene)),
      _signs(scene.AddChild("VisitorSigns")),
      _factory(
          [this, &scene, &warning]() -> EventCharacterView& {
              // The scene must have a "City" node. The looks and the signs node are read through
              // this, so both must be set up before the first character is made.
              return EventCharacterView::Make(*scene.Find("City"), _signs, _looks, warning);
          },
          EventVisitorsView::PoolSize),
      _visitors(_factory, _walks) {
    auto& canvas = _signs.Add<Canvas>();
    canvas.Fill();
    canvas.sortOrder = SignsOrder;
}
