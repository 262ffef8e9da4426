/*
 * Handles a pooled product's looks and movement, and the stops it makes at build stations. A
 * single tween slot serves the ride, the drop and the closing shrink, so starting one replaces
 * another. A station pauses that tween, and a timer later adds a part and resumes it.
 */
#include "factory/conveyors/products.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/time/time.h"

void StepByStepProductVisualView::OnActivated() {
    currentPartIndex = 0;
    ShowParts();
    if (randomParts && !partToRandomize.empty()) {
        // Runs after ShowParts, so the random pick wins for a node that is in both lists.
        int chosen = Engine::Current().GetRandom().Range(0, static_cast<int>(partToRandomize.size()));
        for (std::size_t i = 0; i < partToRandomize.size(); ++i)
            if (partToRandomize[i]) partToRandomize[i]->SetActive(static_cast<int>(i) == chosen);
    }
}

void StepByStepProductVisualView::IncrementViewIndex() {
    ++currentPartIndex;
    ShowParts();
}

void StepByStepProductVisualView::ShowParts() {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        int index = static_cast<int>(i);
        // At index 2 this shows parts 0 to 2, or only part 2 in single mode. Past the last index,
        // all stay shown, or none in single mode.
        bool active = showOnlyOnePartAtATime ? index == currentPartIndex : index <= currentPartIndex;
        if (parts[i]) parts[i]->SetActive(active);
    }
}

void ProductView::Spawn(const ProductViewInfo& info) {
    // Stays null when no look matches, and then build stations add no part.
    _activeVisual = nullptr;
    for (ProductVisualView* visual : visualViews) {
        bool match = visual->productType == info.productType;
        visual->SetIsActive(match);
        if (match) _activeVisual = visual;
    }
    Price = info.price;
    // A reused product may still be shrunk to zero by DisposeWithAnimation.
    GetNode().SetLocalScale(1);
    GetNode().SetWorldRotation(glm::quat(glm::vec3(0, glm::radians(90.0f), 0)));
}

void ProductView::ConfigureAsConveyorItem(Node& parent, const Node& start, const Node& end, double seconds,
                                          std::function<void()> action) {
    GetNode().SetParent(parent, true);
    GetNode().SetWorldPosition(start.WorldPosition());
    MoveToPosition(end.WorldPosition(), seconds, [this, action = std::move(action)] {
        ++dropParticlePlays;
        action();
    });
}

void ProductView::MoveToPosition(glm::vec3 target, double seconds, std::function<void()> finished) {
    _movement = {};
    // A new tween runs at its own pace, so the scale left by earlier speed changes must not carry
    // over.
    _timeScale = 1;
    _movement = Tween::MoveWorld(GetNode(), target, seconds, {.ease = Ease::Linear, .onComplete = std::move(finished)});
}

void ProductView::RefreshConveyorItem(double speedChange) {
    if (!_movement.IsActive()) return;
    double remainingOwn = _movement.Duration() - _movement.Elapsed();
    // Tween time is turned into real time, then scaled. With 3 s left at scale 1, a change of 0.5
    // gives 1.5 s and a new scale of 2; a following change of 2 gives 3 / 2 * 2 = 3 s again.
    double remaining = remainingOwn / _timeScale * speedChange;
    if (remaining <= 0) return;
    _movement.Retime(remaining);
    _timeScale = remainingOwn / remaining;
}

void ProductView::PauseMovement() {
    if (_movement.IsActive()) _movement.Pause();
}

void ProductView::ResumeMovement() {
    if (_movement.IsActive()) _movement.Play();
}

void ProductView::TryToIncrementVisual() {
    if (auto* stepped = dynamic_cast<StepByStepProductVisualView*>(_activeVisual)) stepped->IncrementViewIndex();
}

void ProductView::DisposeWithAnimation() {
    _movement = Tween::Scale(GetNode(), glm::vec3(0), 0.5, {.ease = Ease::Linear, .onComplete = [this] { Dispose(); }});
}

void ProductLineIncrementerView::OnProductEntered(ProductView& product) {
    Worked.Publish();
    product.PauseMovement();
    Handle<ProductView> held(product);
    // Clears out finished timers, so the list does not grow with every product that passes.
    std::erase_if(_pauses, [](const Subscription& pause) { return !pause.IsActive(); });
    _pauses.push_back(Time::After(pauseDuration, [held] {
        if (!held) return;
        held->TryToIncrementVisual();
        held->ResumeMovement();
    }));
}
