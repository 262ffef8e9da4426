#pragma once

#include <functional>

#include "engine/tween/tween.h"

class VisibilityGroup;
class Node;

/// A screen's show or hide movement. `KillAnim` stops it without its callback and snaps to the end state,
/// also after it has completed on its own, so that a screen stopped half-way is whole again.
class IScreenTransitionAnimation {
public:
    virtual ~IScreenTransitionAnimation() = default;
    /// Sets the start state and plays; `onEnd` runs when the movement completes.
    virtual void PerformAnimation(std::function<void()> onEnd) = 0;
    bool IsPlaying() const { return _anim.IsPlaying(); }
    void KillAnim() {
        if (!_held) return;
        _held = false;
        _anim = Tween();
        SnapToEnd();
    }

protected:
    void Hold(Tween anim) {
        _anim = std::move(anim);
        _held = true;
    }
    virtual void SnapToEnd() = 0;

private:
    Tween _anim;
    bool _held = false;  // stays set after the tween completes, until `KillAnim`
};

/// Fades a screen's visibility group.
class AlphaTransition final : public IScreenTransitionAnimation {
public:
    AlphaTransition(VisibilityGroup& group, float fromAlpha, float toAlpha, double seconds);
    void PerformAnimation(std::function<void()> onEnd) override;

private:
    void SnapToEnd() override;

    VisibilityGroup& _group;
    float _from;
    float _to;
    double _seconds;
};

/// Scales a screen's content uniformly, with the group shown at once.
class ScaleTransition final : public IScreenTransitionAnimation {
public:
    /// `animated` is the node that scales; none means the group's own node.
    ScaleTransition(VisibilityGroup& group, float fromScale, float toScale, double seconds, Node* animated = nullptr);
    void PerformAnimation(std::function<void()> onEnd) override;

private:
    void SnapToEnd() override;
    Node& Target() const;

    VisibilityGroup& _group;
    Handle<Node> _animated;
    float _from;
    float _to;
    double _seconds;
};

/// Slides a screen in from one screen width to the side (or out that way, reversed).
class SlideTransition final : public IScreenTransitionAnimation {
public:
    enum class From { Left, Right };
    SlideTransition(VisibilityGroup& group, From side, bool reverse, double seconds = 0.2);
    void PerformAnimation(std::function<void()> onEnd) override;

private:
    void SnapToEnd() override;

    VisibilityGroup& _group;
    From _side;
    bool _reverse;
    double _seconds;
    float _endX = 0;
};
