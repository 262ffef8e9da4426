#pragma once

#include <memory>
#include <vector>

#include "art/models/model.h"

#include "factory/city/city_coordinator_view.h"
#include "factory/city/event_character_view.h"
#include "factory/city/view_factory.h"
#include "progression/events/event_visitors.h"

/// The scene's event visitors: pooled people who walk one of the visitors' walks (entry, door) to the factory
/// door. A visitor handed out goes back to the pool when its owner drops it, and with the scene.
class EventVisitorsView final : public IEventVisitors {
public:
    static constexpr int PoolSize = 10;
    using Factory = ViewFactory<EventCharacterView, EventCharacterViewInfo>;
    using Walks = std::vector<CityCoordinatorView::WaypointPair>;

    /// The walks must outlive the visitors.
    EventVisitorsView(Factory& factory, const Walks& walks) : _factory(factory), _walks(walks) {}
    ~EventVisitorsView() override { _factory.GetPool().ReturnAll(); }

    int PointsCount() const override { return static_cast<int>(_walks.size()); }
    std::unique_ptr<IEventVisitor> Create(EventVisitorRequest request) override;

private:
    Factory& _factory;
    const Walks& _walks;
};

/// The visitors of a location scene, ready for its events: the visitors' walk linked from the scene's
/// waypoints (`Waypoints/VisitorWalk1…`, then each `VisitorDoor…` off its end), a canvas for their signs, one
/// look per job and the pool, under the scene's `City`. Made with the scene and ended before its nodes.
class LocationVisitors {
public:
    static constexpr int SignsOrder = -2;  // under the world's toasts and every screen

    /// `scene` holds the `Waypoints` and `City` nodes.
    LocationVisitors(Node& scene, const Sprite& warning);

    IEventVisitors& Visitors() { return _visitors; }

private:
    std::vector<Model> _looks;  // by job
    EventVisitorsView::Walks _walks;
    Node& _signs;
    EventVisitorsView::Factory _factory;
    EventVisitorsView _visitors;
};
