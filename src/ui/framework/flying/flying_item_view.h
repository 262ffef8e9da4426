#pragma once

#include <functional>

#include "engine/scene/pool.h"
#include "engine/tween/tween.h"

class Canvas;
class ImageWidget;
class Widget;
struct Sprite;

/// What one flying icon does: where it starts and lands (reference units of the canvases), the anchor it
/// flies under, its picture and draw order, and whom to tell when it lands.
struct FlyingItemViewInfo {
    bool animateOnStart = false;  // scatter from the start point before the flight
    glm::vec2 startPosition{0};
    glm::vec2 endPosition{0};
    Widget* parent = nullptr;
    const Sprite* icon = nullptr;
    std::function<void(int)> onFinishPosition;  // given `index`
    int sortingOrder = 9999;
    int index = 0;
};

/// One pooled icon in flight, on a canvas of its own so that it draws above every screen.
class FlyingItemView final : public Poolable {
public:
    static constexpr float CircleRadius = 150;
    static constexpr double ScatterSeconds = 0.25;
    static constexpr double FlightSeconds = 0.8;
    static constexpr float IconSize = 110;

    /// Builds the icon's node under `holder`, inactive until spawned.
    static FlyingItemView& Make(Node& holder);

    void Launch(FlyingItemViewInfo info);
    /// Back to the pool; its flight stops. Safe to call again or through a stale handle: nothing happens.
    void Dispose();

private:
    void OnDespawned() override;

    Node* _holder = nullptr;
    Canvas* _canvas = nullptr;
    ImageWidget* _image = nullptr;
    Tween _sequence;
};

/// The pool of flying icons, 10 made at start; more in flight make it grow.
class FlyingItemsFactory {
public:
    static constexpr int InitialSize = 10;
    explicit FlyingItemsFactory(Node& holder);
    FlyingItemView& Create(FlyingItemViewInfo info);
    const Pool<FlyingItemView>& GetPool() const { return _pool; }

private:
    Pool<FlyingItemView> _pool;
};
