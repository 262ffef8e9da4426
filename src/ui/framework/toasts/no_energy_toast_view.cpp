/*
 * Builds the pill that pops up where a press lacked energy and plays its short life as a single
 * tween sequence. The factory spawns a toast from its pool and calls Show, whose sequence ends by
 * calling Dispose; that hands the toast back, and despawning drops the sequence.
 */
#include "ui/framework/toasts/no_energy_toast_view.h"

#include "engine/ui/text_widget.h"
#include "engine/ui/visibility_group.h"
#include "ui/framework/theme/theme.h"

NoEnergyToastView& NoEnergyToastView::Make(Node& canvas, const Theme& theme) {
    Row& pill = theme.Pill(canvas, "NoEnergyToast");
    pill.ignoreLayout = true;
    pill.Anchor({0, 0}, {0.5f, 0.5f});
    theme.Icon(pill.GetNode(), "icon", theme.Icons().energy, 80);
    theme.Label(pill.GetNode(), "text", theme.Text("NoEnergy"), TextSize::Small, TextMaterialType::Red);
    Node& node = pill.GetNode();
    auto& group = node.Add<VisibilityGroup>();
    group.blocksTouches = false;
    group.alpha = 0;
    auto& view = node.Add<NoEnergyToastView>();
    view._rect = &pill;
    view._canvasGroup = &group;
    node.SetActive(false);
    return view;
}

void NoEnergyToastView::Show(const NoEnergyViewInfo& info) {
    Node& node = GetNode();
    const glm::vec2 start = info.position + Offset;
    _rect->SetCanvasPosition(start);
    // Read back only after SetCanvasPosition, because the rise below works on the rect's own
    // position and needs its starting value.
    const float startY = _rect->position.y;
    node.SetLocalScale(0);
    VisibilityGroup* group = _canvasGroup;
    group->alpha = 0;
    const auto fade = [group](float alpha) { group->alpha = alpha; };
    _sequence = Tween::Sequence({.link = node});
    // Fade-in takes 0.15 s while growth to 1.75 takes 0.3 s; the rise spans the full 2 s and the
    // fade-out fills the second from 1 to 2, so the closing callback runs at 2 s.
    _sequence.Append(Tween::Value<float>(0, 1, 0.15, fade));
    _sequence.Join(Tween::Scale(node, glm::vec3(1.75f), 0.3));
    _sequence.Insert(0, Tween::Value<float>(0, 1, LifeSeconds,
                                            [rect = Handle<Widget>(_rect), startY, shift = shiftY](float t) {
                                                // With OutQuad, half the time gives t = 0.75, so the
                                                // toast is already 90 of its 120 units up when it
                                                // starts to fade out.
                                                if (rect) rect->position.y = startY + shift * t;
                                            },
                                            {.ease = Ease::OutQuad}));
    _sequence.Insert(1, Tween::Value<float>(1, 0, 1, fade));
    _sequence.AppendCallback([this] { Dispose(); });
}

void NoEnergyToastView::Dispose() {
    ReturnToPool();
}

// The maker lambda keeps references to the canvas and the theme, so both must outlive the pool.
NoEnergyToastsFactory::NoEnergyToastsFactory(Node& canvas, const Theme& theme)
    : _pool([&canvas, &theme]() -> NoEnergyToastView& { return NoEnergyToastView::Make(canvas, theme); }, InitialSize) {
}

NoEnergyToastView& NoEnergyToastsFactory::Create(const NoEnergyViewInfo& info) {
    NoEnergyToastView& toast = _pool.Spawn();
    toast.Show(info);
    return toast;
}
