#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/big_amount.h"
#include "core/ids/level_ids.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "factory/camera/camera_focus_target.h"
#include "factory/city/city_coordinator_view.h"

/// One look of a product, for one location's kind.
class ProductVisualView : public Component {
public:
    explicit ProductVisualView(ProductType type) : productType(type) {}

    ProductType productType;

    void SetIsActive(bool active) {
        GetNode().SetActive(active);
        if (active) OnActivated();
    }
    virtual void OnActivated() {}
};

/// A product that is assembled part by part: one more part shows at every build station it passes.
class StepByStepProductVisualView : public ProductVisualView {
public:
    using ProductVisualView::ProductVisualView;

    std::vector<Handle<Node>> parts;
    int currentPartIndex = 0;
    bool showOnlyOnePartAtATime = false;
    bool randomParts = false;
    std::vector<Handle<Node>> partToRandomize;

    void OnActivated() override;
    void IncrementViewIndex();
    void ShowParts();
};

struct ProductViewInfo {
    ProductType productType = ProductType::Engine;
    BigAmount price;
};

/// A product on a conveyor line: it travels to the line's end, drops into storage and goes back to its pool.
class ProductView : public Poolable, public ICameraFocusTarget {
public:
    std::vector<ProductVisualView*> visualViews;  // set by the template
    BigAmount Price;
    /// Counts the drop particle's plays, for the art and tests.
    int dropParticlePlays = 0;

    void Spawn(const ProductViewInfo& info);
    void ConfigureAsConveyorItem(Node& parent, const Node& start, const Node& end, double seconds,
                                 std::function<void()> action);
    /// The line changed speed: the rest of the way takes `speedChange` times as long; a pause stays.
    void RefreshConveyorItem(double speedChange);
    void MoveToPosition(glm::vec3 target, double seconds, std::function<void()> finished);
    void PauseMovement();
    void ResumeMovement();
    void TryToIncrementVisual();
    void DisposeWithAnimation();
    void Dispose() { ReturnToPool(); }
    bool IsMoving() const { return _movement.IsPlaying(); }

    Node& TargetCenter() const override { return GetNode(); }
    Node& AutoTargetPosition() const override { return GetNode(); }
    float TargetZoom() const override { return 10; }
    bool Follow() const override { return true; }
    glm::vec3 Position() const { return GetNode().WorldPosition(); }

protected:
    void OnDespawned() override { _movement = {}; }
    void OnDestroy() override { _movement = {}; }

private:
    ProductVisualView* _activeVisual = nullptr;
    Tween _movement;
    double _timeScale = 1;  // of the line move, after speed changes
};

/// The location's pool of products, which grows when it runs dry.
class ProductsFactory {
public:
    /// `makeProduct` builds one product node from the template, under the products parent.
    ProductsFactory(std::function<ProductView&()> makeProduct, int initialSize = 10)
        : _pool(std::move(makeProduct), initialSize) {}

    ProductView& Spawn(const ProductViewInfo& info) {
        auto& product = _pool.Spawn();
        product.Spawn(info);
        return product;
    }
    std::size_t SpawnedCount() const { return _pool.SpawnedCount(); }
    void ReturnAll() { _pool.ReturnAll(); }

private:
    Pool<ProductView> _pool;
};

/// A build station on a line: a passing product stops for `pauseDuration`, gains a part, and goes on.
class ProductLineIncrementerView : public Component {
public:
    float pauseDuration = 0.5f;  // seconds
    /// Raised for the station's animators ("Work").
    Subject<> Worked;

    void OnProductEntered(ProductView& product);

private:
    std::vector<Subscription> _pauses;
};
