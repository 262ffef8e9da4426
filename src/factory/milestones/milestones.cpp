/*
 * Turns the milestones of objects into visible looks. The controller resolves a dependable's ids
 * through the providers, reduces them to one milestone and hands it over; the views then switch
 * their parts on or off, by a scale tween when animated. `Activate` makes one unanimated pass, and
 * later provider events repeat the work, animated, for the dependables that list the changed id.
 */
#include "factory/milestones/milestones.h"

#include <algorithm>
#include <stdexcept>

#include "data/proxies/game_objects_group_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"

void MilestonesController::Activate() {
    for (IMilestoneDependable* dependable : _dependables) SetMilestone(*dependable, false);
    for (const IMilestoneProvider* provider : _providers) {
        _subscriptions += provider->MilestoneChanged().Subscribe([this](const ObjectId& id) {
            for (IMilestoneDependable* dependable : _dependables) {
                auto deps = dependable->MilestoneDependencies();
                if (std::find(deps.begin(), deps.end(), id) != deps.end()) SetMilestone(*dependable, true);
            }
        });
    }
}

// The first provider in list order that presents the id answers. An id that no provider presents
// throws, which would also cut `Activate` short.
VisualMilestone MilestonesController::Lookup(const ObjectId& id) const {
    for (const IMilestoneProvider* provider : _providers) {
        auto presented = provider->PresentingMilestoneDependency();
        if (std::find(presented.begin(), presented.end(), id) != presented.end())
            return provider->GetCurrentVisualMilestone(_levels.CurrentGameLevel(), id);
    }
    throw std::out_of_range(fmt::format("No milestone provider for {}", id));
}

void MilestonesController::SetMilestone(IMilestoneDependable& dependable, bool withAnimation) const {
    auto deps = dependable.MilestoneDependencies();
    if (deps.empty()) return;
    if (deps.size() == 1) {
        dependable.SetMilestone(Lookup(deps.front()), withAnimation);
        return;
    }
    // Objects at value 0 are left out of the mean, and integer division rounds it down: values 0,
    // 2 and 3 give 5 / 2 = 2.
    int sum = 0;
    int nonZero = 0;
    for (const auto& id : deps) {
        int value = static_cast<int>(Lookup(id));
        sum += value;
        nonZero += value != 0;
    }
    dependable.SetMilestone(nonZero == 0 ? VisualMilestone::Null : static_cast<VisualMilestone>(sum / nonZero),
                            withAnimation);
}

void MilestoneView::DefaultShowHidePart(bool show, MilestoneVisual* visual, bool withAnimation) {
    if (!visual || visual->IsActiveSelf() == show) return;
    Node& node = visual->GetNode();
    if (!withAnimation) {
        visual->SetIsActive(show);
        node.SetLocalScale(show ? targetStateScale : disabledStateScale);
        return;
    }
    // Finished tweens are dropped here so that the list does not grow with each change.
    std::erase_if(_tweens, [](const Tween& tween) { return !tween.IsActive(); });
    if (show) {
        visual->SetIsActive(true);
        node.SetLocalScale(disabledStateScale);
        _tweens.push_back(Tween::Scale(node, targetStateScale, inTransitionDuration, {.ease = Ease::OutBack}));
        return;
    }
    node.SetLocalScale(targetStateScale);
    // The visual may be destroyed while its tween still runs; the handle lets the callback notice
    // that.
    Handle<MilestoneVisual> hidden(visual);
    _tweens.push_back(
        Tween::Scale(node, disabledStateScale, outTransitionDuration, {.ease = Ease::Linear, .onComplete = [hidden] {
                                                                           if (hidden) hidden->SetIsActive(false);
                                                                       }}));
}

void MilestoneVisualsView::ConfigureViewByMilestone(VisualMilestone milestone, bool withAnimation) {
    for (auto& [key, visual] : visuals) {
        // For looks keyed 1, 2 and 3 and a milestone of 2, `lowerIsActiveToo` shows 1 and 2;
        // without it only 2 is shown.
        bool show = key == milestone || (lowerIsActiveToo && milestone >= key);
        DefaultShowHidePart(show, visual.Get(), withAnimation);
        if (key == milestone) _active = visual;
    }
}

// Applies the starting look only if no milestone has picked a visual yet, since it would otherwise
// overwrite that choice.
void MilestoneVisualsView::OnStart() {
    if (_active) return;  // a milestone was set already
    for (auto& [key, visual] : visuals) {
        if (!visual) continue;
        visual->SetIsActive(startWithFirst);
        visual->GetNode().SetLocalScale(startWithFirst ? 1.0f : 0.0f);
    }
}

void MilestoneDependParticleView::OnMilestoneChanged() {
    for (auto& [key, particle] : particles) {
        if (key == ActiveVisualMilestone) {
            if (particle) particle->SetActive(true);
            return;
        }
    }
}

// The old tween is dropped before `fill` is reset, so it cannot write over the new run. With 4
// seconds, `fill` is 0.25 after one second.
void CircularProgressView::PlayProgressAnimation(double seconds) {
    _animation = {};
    _visible = true;
    fill = 0;
    _animation = Tween::Value<float>(0, 1, seconds, [this](float value) { fill = value; },
                                     {.ease = Ease::Linear, .onComplete = [this] { ClearProgressAnimation(); }});
}

void CircularProgressView::ClearProgressAnimation() {
    _animation = {};
    _visible = false;
    fill = 0;
}
