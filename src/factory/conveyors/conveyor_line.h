#pragma once

#include <vector>

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "factory/conveyors/products.h"

/// The belt of a conveyor: products ride from its start to its end in `speed` seconds, pausing at the build
/// stations they pass. Stations are swept along the belt each step, so a fast product cannot skip one.
class ConveyorLineView : public Component {
public:
    ConveyorLineView(Node& productsParent, Node& startPoint, Node& endPoint)
        : _productsParent(productsParent), _startPoint(startPoint), _endPoint(endPoint) {}

    /// Seconds from start to end, despite its name.
    double speed = 1;
    std::vector<ProductLineIncrementerView*> stations;

    Subject<ProductView*> ItemReachedEnd;

    int ItemsCount() const { return static_cast<int>(_items.size()); }
    void AddItem(ProductView& item);
    void SetSpeed(double newSpeed);
    Node& StartPoint() const { return _startPoint; }
    Node& EndPoint() const { return _endPoint; }

protected:
    void Update(double seconds) override;

private:
    struct Item {
        Handle<ProductView> product;
        float along = 0;  // fraction of the belt reached at the last sweep
    };
    float Along(glm::vec3 position) const;

    Node& _productsParent;
    Node& _startPoint;
    Node& _endPoint;
    std::vector<Item> _items;
};
