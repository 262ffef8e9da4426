#pragma once

#include <memory>

#include "factory/city/city_coordinator_view.h"
#include "factory/city/event_character_view.h"
#include "factory/city/view_factory.h"
#include "progression/events/event_visitors.h"

/// The scene's event visitors: pooled people who walk one of the city's visitor walks to the factory door.
/// A visitor handed out goes back to the pool when its owner drops it, and with the scene.
class EventVisitorsView final : public IEventVisitors {
public:
    static constexpr int PoolSize = 10;
    using Factory = ViewFactory<EventCharacterView, EventCharacterViewInfo>;

    EventVisitorsView(Factory& factory, const CityCoordinatorView& city) : _factory(factory), _city(city) {}
    ~EventVisitorsView() override { _factory.GetPool().ReturnAll(); }

    int PointsCount() const override { return static_cast<int>(_city.eventCharactersPoints.size()); }
    std::unique_ptr<IEventVisitor> Create(EventVisitorRequest request) override;

private:
    Factory& _factory;
    const CityCoordinatorView& _city;
};
