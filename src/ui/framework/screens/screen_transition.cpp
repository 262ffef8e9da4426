/*
 * Plays a screen's show and hide movements as tweens: a fade, a uniform scale and a sideways
 * slide. PerformAnimation writes the start state, then gives the tween to Hold; SnapToEnd writes
 * the end state onto the same target without a tween when KillAnim stops the movement. The tweens
 * share their options through Linked, which ties them to a node of the screen.
 */
#include "ui/framework/screens/screen_transition.h"

#include "engine/scene/node.h"
#include "engine/ui/visibility_group.h"
#include "engine/ui/widget.h"

namespace {
TweenOptions Linked(Node& node, std::function<void()> onEnd) {
    TweenOptions options;
    options.link = node;
    options.unscaled = true;  // screens move at their pace whatever the game's speed
    options.onComplete = std::move(onEnd);
    return options;
}
}  // namespace

AlphaTransition::AlphaTransition(VisibilityGroup& group, float fromAlpha, float toAlpha, double seconds)
    : _group(group), _from(fromAlpha), _to(toAlpha), _seconds(seconds) {}

void AlphaTransition::PerformAnimation(std::function<void()> onEnd) {
    // Written at once, so the group leaves its old alpha without waiting for the tween's first
    // step.
    _group.alpha = _from;
    Hold(Tween::Value<float>(
        _from, _to, _seconds, [this](float alpha) { _group.alpha = alpha; },
        Linked(_group.GetNode(), std::move(onEnd))));
}

void AlphaTransition::SnapToEnd() {
    _group.alpha = _to;
}

ScaleTransition::ScaleTransition(VisibilityGroup& group, float fromScale, float toScale, double seconds, Node* animated)
    : _group(group), _animated(animated), _from(fromScale), _to(toScale), _seconds(seconds) {}

Node& ScaleTransition::Target() const {
    return _animated ? *_animated : _group.GetNode();
}

void ScaleTransition::PerformAnimation(std::function<void()> onEnd) {
    // Nothing here fades the group in, so one left transparent by an earlier fade would scale
    // unseen.
    _group.alpha = 1;
    Target().SetLocalScale(_from);
    Hold(Tween::Scale(Target(), glm::vec3(_to), _seconds, Linked(Target(), std::move(onEnd))));
}

void ScaleTransition::SnapToEnd() {
    Target().SetLocalScale(_to);
}

SlideTransition::SlideTransition(VisibilityGroup& group, From side, bool reverse, double seconds)
    : _group(group), _side(side), _reverse(reverse), _seconds(seconds) {}

void SlideTransition::PerformAnimation(std::function<void()> onEnd) {
    Widget* widget = FindWidget(_group.GetNode());
    if (!widget) return;
    const float width = widget->GetRect().Size().x;
    float start = _side == From::Left ? -width : width;
    float end = 0;
    // With a width of 1080, From::Left runs from -1080 to 0, and reversed from 0 to -1080.
    if (_reverse) std::swap(start, end);
    // Kept for SnapToEnd, which runs later and does not measure the width again.
    _endX = end;
    _group.alpha = 1;
    widget->position.x = start;
    Hold(Tween::Value<float>(
        start, end, _seconds,
        [widget = Handle<Widget>(widget)](float x) {
            if (widget) widget->position.x = x;
        },
        Linked(_group.GetNode(), std::move(onEnd))));
}

void SlideTransition::SnapToEnd() {
    if (Widget* widget = FindWidget(_group.GetNode())) widget->position.x = _endX;
}
