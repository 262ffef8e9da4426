/*
 * Shows a loader's load, look and progress, and decides when within a collect or unload the
 * handed-in action moves the value. The plain view runs the action from a timer at the end of the
 * duration. The crane view passes it to its active look, whose tween sequences run it when the
 * hook reaches its lowest point. Those tweens change the carriage and a stored hook height, from
 * which the hook and the product are placed every frame.
 */
#include "factory/loaders/loader_view.h"

#include <algorithm>

#include "engine/time/time.h"

// Null when the milestone view keeps no looks, when none is active, or when the active one is of
// another kind or has no stack, so callers test the result.
StorageView* LoaderView::Storage() const {
    const auto* looks = dynamic_cast<const MilestoneVisualsView*>(&_milestones);
    const auto* visual = looks ? dynamic_cast<const LoaderMilestoneVisual*>(looks->ActiveVisual()) : nullptr;
    return visual ? visual->storageView : nullptr;
}

void LoaderView::SetCapacity(const BigAmount& collected, const BigAmount& capacity) {
    // 50 of 200 gives 0.25 and shows the amount; 200 of 200 gives 1 and shows MAX. A load of 200
    // over a capacity cut to 100 gives 2, which also reads MAX.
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
    // The action's answer is dropped, as this view shows nothing that depends on it.
    _timer = Time::After(duration, [action = std::move(collectAction)] { action(); });
}

void LoaderView::PlayUnloadAnimation(double duration, std::function<bool()> unloadAction) {
    _ring.PlayProgressAnimation(duration);
    _timer = Time::After(duration, [action = std::move(unloadAction)] { action(); });
}

void LoaderView::StopAnyWork() {
    _ring.ClearProgressAnimation();
    // The pending action is dropped with the timer, so a step stopped early moves no value.
    _timer.Cancel();
}

void GantryLoaderMilestoneVisual::OnAwake() {
    // The offsets are measured once, in the rest pose, so this has to run before a tween moves the
    // carriage or the hook.
    _hookHeight = _parts.hook.LocalPosition().y;
    _hookOffset = _parts.hook.LocalPosition() - _parts.carriage.LocalPosition();
    _planeOffset = _parts.planeObject.LocalPosition() - _parts.carriage.LocalPosition();
    _parts.planeObject.SetActive(false);
}

void GantryLoaderMilestoneVisual::LateUpdate(double) {
    // The hook hangs below the carriage wherever it has slid; the product hangs from the hook.
    const glm::vec3 carriage = _parts.carriage.LocalPosition();
    _parts.hook.SetLocalPosition({carriage.x + _hookOffset.x, _hookHeight, carriage.z + _hookOffset.z});
    // Zero while the hook is level with its start marker. With the marker at 5 and the hook at 2
    // it is -3, and the product hangs 3 lower.
    const float drop = _hookHeight - _parts.hookStart.LocalPosition().y;
    _parts.planeObject.SetLocalPosition(carriage + _planeOffset + glm::vec3(0, drop, 0));
}

// Only the markers' heights count. The tween writes the stored height and not the node, whose
// position LateUpdate sets anew each frame.
Tween GantryLoaderMilestoneVisual::MoveHook(const Node& from, const Node& to, double seconds) {
    return Tween::Value<float>(from.LocalPosition().y, to.LocalPosition().y, seconds,
                               [this](float y) { _hookHeight = y; });
}

void GantryLoaderMilestoneVisual::PlayCollectAnimation(double duration, bool carriedBefore,
                                                       std::function<bool()> collectAction) {
    const auto T = static_cast<float>(duration);
    const double hook = hookMovePercents * T;
    // With a duration of 4 and shares of 0.2, the slide and each hook move take 0.8 and so does
    // each half of the rest: slide from 0.8 to 1.6, action at 2.4, hook up at 3.2, end at 4. Each
    // half is at least 0.05, even if the shares use up the whole time.
    const double halfRest = std::max(T - boxMovePercents * T - 2 * hookMovePercents * T, 0.1f) * 0.5f;
    // A crane that already carries cargo slides from wherever its carriage stands.
    if (!carriedBefore) _parts.carriage.SetLocalPosition(_parts.carriageStart.LocalPosition());
    auto slide = Tween::Sequence();
    slide.AppendInterval(halfRest);
    slide.Append(Tween::Move(_parts.carriage, _parts.carriageEnd.LocalPosition(), boxMovePercents * T));
    slide.AppendCallback([this, hook, halfRest, action = std::move(collectAction)] {
        auto pick = Tween::Sequence();
        pick.Append(MoveHook(_parts.hookStart, _parts.hookEnd, hook));
        pick.AppendCallback([this, action] {
            SetPlaneActive(true);
            action();
        });
        pick.Append(MoveHook(_parts.hookEnd, _parts.hookStart, hook));
        pick.AppendInterval(halfRest);
        // Kept apart from the carriage's tween, whose callback is running at this moment.
        _hookMove = std::move(pick);
    });
    _carriageMove = std::move(slide);
}

void GantryLoaderMilestoneVisual::PlayUnloadAnimation(double duration, std::function<bool()> unloadAction) {
    const auto T = static_cast<float>(duration);
    const double carriage = boxMovePercents * T;
    const double hook = hookMovePercents * T;
    // With a duration of 4 and shares of 0.2 the action runs at 0.8, the hook is up at 1.6, the
    // carriage home at 2.4 and the rest over at 3.2; the delay share is left out of the sequence.
    const double rest = std::max(T - boxMovePercents * T - collectDelayPercents * T - 2 * hookMovePercents * T, 0.0f);
    // The previous slide is let go first, so that it does not keep moving the carriage after it is
    // put at its end.
    _carriageMove = {};
    _parts.carriage.SetLocalPosition(_parts.carriageEnd.LocalPosition());
    auto lower = Tween::Sequence();
    lower.Append(MoveHook(_parts.hookStart, _parts.hookUnloadEnd, hook));
    lower.AppendCallback([this, carriage, hook, rest, action = std::move(unloadAction)] {
        // Runs first, because its answer decides both whether the product stays visible and
        // whether the carriage goes home.
        const bool cargoLeft = action();
        SetPlaneActive(cargoLeft);
        auto raise = Tween::Sequence();
        raise.Append(MoveHook(_parts.hookUnloadEnd, _parts.hookStart, hook));
        if (!cargoLeft) raise.Append(Tween::Move(_parts.carriage, _parts.carriageStart.LocalPosition(), carriage));
        raise.AppendInterval(rest);
        // Stored in the carriage's slot, as the hook's slot holds the sequence that is running
        // this callback.
        _carriageMove = std::move(raise);
    });
    _hookMove = std::move(lower);
}

GantryLoaderMilestoneVisual* GantryCraneLoaderView::ActiveLook() const {
    const auto* looks = dynamic_cast<const MilestoneVisualsView*>(&_milestones);
    return looks ? dynamic_cast<GantryLoaderMilestoneVisual*>(looks->ActiveVisual()) : nullptr;
}

void GantryCraneLoaderView::SetMilestone(VisualMilestone milestone, bool withAnimation) {
    const GantryLoaderMilestoneVisual* before = ActiveLook();
    // Read before the switch, after which ActiveLook() may return a different look with its own
    // product.
    const bool carrying = before && before->IsPlaneActive();
    LoaderView::SetMilestone(milestone, withAnimation);
    if (auto* look = ActiveLook()) look->SetPlaneActive(carrying);
}

// A crane with no look shown still works, on the forklift's timing, so that its loader never stalls.
void GantryCraneLoaderView::PlayCollectAnimation(double duration, bool hasAnyItems,
                                                 std::function<bool()> collectAction) {
    auto* look = ActiveLook();
    if (!look) return LoaderView::PlayCollectAnimation(duration, hasAnyItems, std::move(collectAction));
    _ring.PlayProgressAnimation(duration);
    look->PlayCollectAnimation(duration, hasAnyItems, std::move(collectAction));
}

void GantryCraneLoaderView::PlayUnloadAnimation(double duration, std::function<bool()> unloadAction) {
    auto* look = ActiveLook();
    if (!look) return LoaderView::PlayUnloadAnimation(duration, std::move(unloadAction));
    _ring.PlayProgressAnimation(duration);
    look->PlayUnloadAnimation(duration, std::move(unloadAction));
}

void GantryCraneLoaderView::StopAnyWork() {
    _ring.ClearProgressAnimation();
}
