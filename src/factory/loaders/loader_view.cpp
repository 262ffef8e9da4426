#include "factory/loaders/loader_view.h"

#include <algorithm>

#include "engine/time/time.h"

StorageView* LoaderView::Storage() const {
    const auto* looks = dynamic_cast<const MilestoneVisualsView*>(&_milestones);
    const auto* visual = looks ? dynamic_cast<const LoaderMilestoneVisual*>(looks->ActiveVisual()) : nullptr;
    return visual ? visual->storageView : nullptr;
}

void LoaderView::SetCapacity(const BigAmount& collected, const BigAmount& capacity) {
    float fill = static_cast<float>((collected / capacity).ToDouble());
    capacityProgress = fill;
    capacityText = fill >= 1 ? "MAX" : collected.ToText();
}

void LoaderView::SetMilestone(VisualMilestone milestone, bool withAnimation) {
    if (withAnimation) {
        ++updateParticlePlays;
        if (milestone > VisualMilestone::Milestone0) ++levelUpParticlePlays;
    }
    _milestones.ConfigureViewByMilestone(milestone, withAnimation);
}

void LoaderView::PlayCollectAnimation(double duration, bool, std::function<bool()> collectAction) {
    _ring.PlayProgressAnimation(duration);
    _timer = Time::After(duration, [action = std::move(collectAction)] { action(); });
}

void LoaderView::PlayUnloadAnimation(double duration, std::function<bool()> unloadAction) {
    _ring.PlayProgressAnimation(duration);
    _timer = Time::After(duration, [action = std::move(unloadAction)] { action(); });
}

void LoaderView::StopAnyWork() {
    _ring.ClearProgressAnimation();
    _timer.Cancel();
}

void GantryCraneLoaderView::PlayCollectAnimation(double duration, bool, std::function<bool()> collectAction) {
    _ring.PlayProgressAnimation(duration);
    double hook = hookMovePercents * duration;
    double halfRest = std::max(duration - boxMovePercents * duration - 2 * hook, 0.1) * 0.5;
    // Wait, slide the carriage over, lower the hook: the value moves as the hook takes the product.
    double at = halfRest + boxMovePercents * duration + hook;
    _craneTimer = Time::After(at, [this, action = std::move(collectAction)] {
        isPlaneActive = true;
        action();
    });
}

void GantryCraneLoaderView::PlayUnloadAnimation(double duration, std::function<bool()> unloadAction) {
    _ring.PlayProgressAnimation(duration);
    // The hook goes down over the truck first; the cargo moves when it arrives.
    _craneTimer = Time::After(hookMovePercents * duration,
                              [this, action = std::move(unloadAction)] { isPlaneActive = action(); });
}

void GantryCraneLoaderView::StopAnyWork() {
    _ring.ClearProgressAnimation();
}
