#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/ids/milestones.h"
#include "core/ids/object_ids.h"
#include "core/value_by_key.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class IMilestoneProvider;
class LevelsDataProxy;

/// A scene object whose look follows the visual milestone of one or more objects.
class IMilestoneDependable {
public:
    virtual ~IMilestoneDependable() = default;
    virtual std::vector<ObjectId> MilestoneDependencies() const = 0;
    virtual void SetMilestone(VisualMilestone milestone, bool withAnimation) = 0;
};

/// Gives every milestone-dependent view its milestone when the scene starts, and the new one, animated,
/// whenever an object it depends on reaches one. A view of several objects shows their mean milestone.
class MilestonesController {
public:
    MilestonesController(std::vector<IMilestoneDependable*> dependables,
                         std::vector<const IMilestoneProvider*> providers, const LevelsDataProxy& levels)
        : _dependables(std::move(dependables)), _providers(std::move(providers)), _levels(levels) {}

    void Activate();
    void Dispose() { _subscriptions.Clear(); }
    void SetMilestone(IMilestoneDependable& dependable, bool withAnimation) const;

private:
    VisualMilestone Lookup(const ObjectId& id) const;

    std::vector<IMilestoneDependable*> _dependables;
    std::vector<const IMilestoneProvider*> _providers;
    const LevelsDataProxy& _levels;
    Subscriptions _subscriptions;
};

/// One milestone's look of an object: a node shown or hidden as a whole.
class MilestoneVisual : public Component {
public:
    void SetIsActive(bool isActive) { GetNode().SetActive(isActive); }
    bool IsActiveSelf() const { return GetNode().IsActiveSelf(); }
};

/// Shows one look per milestone, growing the new look in and flattening the old one away.
class MilestoneView : public Component {
public:
    double inTransitionDuration = 1;
    double outTransitionDuration = 0.25;
    glm::vec3 targetStateScale{1, 1, 1};
    glm::vec3 disabledStateScale{1, 0, 1};

    virtual void ConfigureViewByMilestone(VisualMilestone milestone, bool withAnimation) = 0;
    void DefaultShowHidePart(bool show, MilestoneVisual* visual, bool withAnimation);

private:
    std::vector<Tween> _tweens;
};

/// The looks of an object, one per milestone; the one of the current milestone is shown.
class MilestoneVisualsView : public MilestoneView {
public:
    std::vector<ValueByKey<VisualMilestone, Handle<MilestoneVisual>>> visuals;
    /// A look stays shown at higher milestones too.
    bool lowerIsActiveToo = false;
    /// Shows every look before any milestone is set (rooms whose props stand from the start).
    bool startWithFirst = false;

    void ConfigureViewByMilestone(VisualMilestone milestone, bool withAnimation) override;
    MilestoneVisual* ActiveVisual() const { return _active.Get(); }

protected:
    void OnStart() override;

private:
    Handle<MilestoneVisual> _active;
};

/// A component whose own behaviour follows a milestone handed to it by a scene or a template.
class MilestoneDependView : public Component {
public:
    VisualMilestone ActiveVisualMilestone = VisualMilestone::Null;
    void SetMilestone(VisualMilestone milestone) {
        ActiveVisualMilestone = milestone;
        OnMilestoneChanged();
    }

protected:
    virtual void OnMilestoneChanged() = 0;
};

/// Plays the particle of the milestone it is given.
class MilestoneDependParticleView : public MilestoneDependView {
public:
    std::vector<ValueByKey<VisualMilestone, Handle<Node>>> particles;

protected:
    void OnMilestoneChanged() override;
};

/// The ring that fills during a loader's collect or unload, then hides.
class CircularProgressView : public Component {
public:
    float fill = 0;
    bool IsVisible() const { return _visible; }
    void PlayProgressAnimation(double seconds);
    void ClearProgressAnimation();

protected:
    void OnDestroy() override { _animation = {}; }

private:
    bool _visible = false;
    Tween _animation;
};
