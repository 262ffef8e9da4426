/*
 * Carries products along a belt by tweening them and, after each step, measures how far each has
 * come to find the stations it has just passed. An item leaves the list before its arrival is
 * published, so subscribers already see the reduced count.
 */
#include "factory/conveyors/conveyor_line.h"

#include <glm/geometric.hpp>

void ConveyorLineView::AddItem(ProductView& item) {
    Handle<ProductView> held(item);
    item.ConfigureAsConveyorItem(_productsParent, _startPoint, _endPoint, speed, [this, held] {
        std::erase_if(_items, [&](const Item& entry) { return entry.product == held || !entry.product; });
        if (held) ItemReachedEnd.Publish(held.Get());
    });
    _items.push_back({held, 0});
}

void ConveyorLineView::SetSpeed(double newSpeed) {
    // Rescales rides under way by the ratio of durations: 4 s to 2 s gives 0.5. An old value of 0
    // has no ratio.
    double old = speed;
    speed = newSpeed;
    if (old <= 0) return;
    for (auto& item : _items)
        if (item.product) item.product->RefreshConveyorItem(newSpeed / old);
}

float ConveyorLineView::Along(glm::vec3 position) const {
    // Projection onto the belt over its squared length: 4 m along a 10 m belt is 40 / 100 = 0.4.
    glm::vec3 belt = _endPoint.WorldPosition() - _startPoint.WorldPosition();
    float length = glm::dot(belt, belt);
    return length > 0 ? glm::dot(position - _startPoint.WorldPosition(), belt) / length : 1.0f;
}

void ConveyorLineView::Update(double) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Handle<ProductView> product = _items[i].product;
        if (!product) continue;
        float before = _items[i].along;
        float now = Along(product->Position());
        _items[i].along = now;
        for (ProductLineIncrementerView* station : stations) {
            float at = Along(station->GetNode().WorldPosition());
            // Half-open, so a station exactly at `now` fires once, not again next step.
            if (before < at && at <= now && product) station->OnProductEntered(*product);
        }
    }
}
