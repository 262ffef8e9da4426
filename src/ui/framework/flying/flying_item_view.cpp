/*
 * Flies pooled icons from one canvas point to another and reports each landing.
 * `FlyingItemsFactory::Create` takes an icon from the pool and `Launch` sets it up and builds one
 * tween sequence: an optional scatter, the flight, then the callback. The end of that sequence
 * sends the icon back to the pool, so the caller need not dispose of it. `Dispose` can also end a
 * flight early, and then the landing is not reported.
 */
#include "ui/framework/flying/flying_item_view.h"

#include <glm/gtc/constants.hpp>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"

FlyingItemView& FlyingItemView::Make(Node& holder) {
    Node& node = holder.AddChild("FlyingItem");
    auto& canvas = node.Add<Canvas>();
    canvas.size = {IconSize, IconSize};
    canvas.ignoreLayout = true;
    auto& image = node.AddChild("icon").Add<ImageWidget>();
    image.Fill();
    auto& view = node.Add<FlyingItemView>();
    view._holder = &holder;
    view._canvas = &canvas;
    view._image = &image;
    node.SetActive(false);
    return view;
}

void FlyingItemView::Launch(FlyingItemViewInfo info) {
    Node& node = GetNode();
    _image->sprite = info.icon;
    _canvas->sortOrder = info.sortingOrder;
    // Without a parent the icon flies under the holder, where `OnDespawned` left it.
    if (info.parent) node.SetParent(info.parent->GetNode());
    _canvas->SetCanvasPosition(info.startPosition);
    node.SetLocalScale(0);

    Random& random = Engine::Current().GetRandom();
    const float angle = random.Range(0.0f, glm::two_pi<float>());
    // A random direction at 0.8 to 1.3 times the radius of 150 puts the scatter point 120 to 195
    // units from the start, so icons launched together spread out.
    const glm::vec2 scatter = glm::vec2{std::cos(angle), std::sin(angle)} * CircleRadius * random.Range(0.8f, 1.3f);

    // The handle is checked at each step because the canvas may be gone while the tween still
    // runs.
    const auto moveTo = [canvas = Handle<Canvas>(_canvas)](glm::vec2 point) {
        if (canvas) canvas->SetCanvasPosition(point);
    };
    _sequence = Tween::Sequence({.link = node});
    // With the scatter an icon takes 0.25 s to spread and grow, rests 0.25 s and flies 0.8 s, 1.3
    // s in all; without it, it grows in place and lands after 1.05 s.
    if (info.animateOnStart) {
        _sequence.Append(Tween::Value<glm::vec2>(info.startPosition, info.startPosition + scatter, ScatterSeconds,
                                                 moveTo, {.ease = Ease::InExpo}));
        _sequence.Join(Tween::Scale(node, glm::vec3(1), ScatterSeconds));
        _sequence.AppendInterval(ScatterSeconds);
        // The flight below starts from this value, so it must be moved to where the scatter ends.
        info.startPosition += scatter;
    } else {
        _sequence.Append(Tween::Scale(node, glm::vec3(1), ScatterSeconds));
    }
    _sequence.Append(
        Tween::Value<glm::vec2>(info.startPosition, info.endPosition, FlightSeconds, moveTo, {.ease = Ease::InQuart}));
    _sequence.AppendCallback([this, landed = std::move(info.onFinishPosition), index = info.index] {
        // The owner is told first, while the icon is still in place; only then does the icon
        // return to the pool.
        if (landed) landed(index);
        Dispose();
    });
}

void FlyingItemView::Dispose() {
    ReturnToPool();
}

// Dropping the sequence also lets go of the landing action it holds, and the holder takes the icon
// back from the launch's parent.
void FlyingItemView::OnDespawned() {
    _sequence = Tween();
    GetNode().SetParent(*_holder);
}

// The pool's maker keeps a reference to the holder for icons made later, so the holder must
// outlive the factory.
FlyingItemsFactory::FlyingItemsFactory(Node& holder)
    : _pool([&holder]() -> FlyingItemView& { return FlyingItemView::Make(holder); }, InitialSize) {}

FlyingItemView& FlyingItemsFactory::Create(FlyingItemViewInfo info) {
    FlyingItemView& view = _pool.Spawn();
    view.Launch(std::move(info));
    return view;
}
