/*
 * Shows a text over a world point, lifts and fades it, then returns it to its pool. Show starts
 * two things of equal length: a tween for the looks and a timer that ends the toast. Both are
 * dropped on despawn, so each showing starts afresh.
 */
#include "ui/framework/toasts/toast_view.h"

#include "engine/engine.h"
#include "engine/ui/text_widget.h"
#include "engine/ui/visibility_group.h"
#include "engine/ui/world_label.h"
#include "ui/framework/theme/theme.h"

namespace {
constexpr float RiseUnits = 60;  // reference units the text climbs over its life
}

ToastView& ToastView::Make(Node& canvas, const Theme& theme) {
    auto& text = theme.Label(canvas, "Toast", "", TextSize::Body, TextMaterialType::Green);
    Node& node = text.GetNode();
    node.Add<VisibilityGroup>().blocksTouches = false;
    auto& view = node.Add<ToastView>();
    view._text = &text;
    view._label = &node.Add<WorldLabel>();
    node.SetActive(false);
    return view;
}

void ToastView::Show(const ToastViewInfo& info) {
    _text->SetText(info.text);
    _label->point = info.position + Lift;
    _label->screenOffset = {0, 0};
    auto* group = GetNode().Get<VisibilityGroup>();
    // A reused toast comes back with the alpha its last fade left, so it is made opaque again
    // here.
    group->alpha = 1;
    const float seconds = info.liveTime;
    _rise = Tween::Value<float>(0, 1, seconds,
                                [label = _label, group](float t) {
                                    label->screenOffset.y = RiseUnits * t;
                                    // Opaque for the first 60% of its life, then fades linearly to
                                    // 0: at t = 0.8 alpha is 0.5 and the text is 48 units up.
                                    group->alpha = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
                                },
                                {.ease = Ease::Linear, .link = GetNode()});
    _lifetime = Engine::Current().ScaledTimers().After(seconds, [this] { Dispose(); });
}

void ToastView::OnDespawned() {
    // Without this, a timer left from an earlier showing could dispose of the toast during its
    // next one.
    _lifetime = Subscription();
    _rise = Tween();
}

ToastsFactory::ToastsFactory(Node& canvas, const Theme& theme)
    : _pool([&canvas, &theme]() -> ToastView& { return ToastView::Make(canvas, theme); }, InitialSize) {}

ToastView& ToastsFactory::Create(const ToastViewInfo& info) {
    ToastView& toast = _pool.Spawn();
    toast.Show(info);
    return toast;
}
