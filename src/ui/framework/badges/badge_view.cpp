/*
 * Builds pooled event badges and fills them from a `BadgeViewInfo`. `Make` creates the nodes and
 * wires the tap once per badge; `BadgeFactory::Create` then takes a badge from the pool and `Show`
 * gives it a parent, a click action and its content. `ConfigureView` can run again on a badge
 * already shown, to take in a changed record. `Dispose` returns the badge to the pool, where
 * `OnDespawned` cuts its ties to the last event and parent.
 */
#include "ui/framework/badges/badge_view.h"

#include "core/sound/sounds_manager.h"
#include "core/utils/throttle.h"
#include "core/utils/time_texts.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/buttons/positions_view.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/tutorial/tutorial_target_view.h"

BadgeView& BadgeView::Make(Node& holder, const Theme& theme, TutorialDataProxy& tutorial) {
    Button& button = theme.IconButton(holder, "Badge", ButtonLook::Navigation, theme.Icons().clock, {150, 150});
    Node& node = button.GetNode();
    node.Add<TutorialTargetView>(tutorial, UiTargetId::EventBadge);
    // The icon and the countdown sit in one of two slots: the badge's middle, or raised over its mark.
    auto& middle = node.AddChild("slot1").Add<Widget>();
    middle.Fill();
    auto& raised = node.AddChild("slot2").Add<Widget>();
    raised.Fill({0, 20, 0, 0});
    // The button's own content node moves into the first slot, so that `PositionsView` can later
    // carry it between the two. The marks and the time text stay on the badge's node and do not
    // move with it.
    Node& content = *node.Find("content");
    content.SetParent(middle.GetNode());
    auto& time = theme.Label(node, "timeText", "", TextSize::Small);
    time.ignoreLayout = true;
    time.Fit(false, false);
    time.Anchor({0.5f, 0}, {0.5f, 0.5f}, {0, 0});
    time.size = {150, 44};
    auto& positive = theme.Icon(node, "positiveIcon", theme.Icons().arrowUp, 56);
    auto& negative = theme.Icon(node, "negativeIcon", theme.Icons().close, 56);
    for (ImageWidget* mark : {&positive, &negative}) {
        mark->ignoreLayout = true;
        mark->Anchor({1, 1}, {0.7f, 0.7f});
    }
    auto& view = node.Add<BadgeView>();
    view._holder = &holder;
    view._positionsView = &node.Add<PositionsView>(
        std::vector<PositionsView::Slot>{{ViewPositionId::Position1, middle}, {ViewPositionId::Position2, raised}},
        *content.Get<Widget>());
    view._icon = content.Find("iconRow/icon")->Get<ImageWidget>();
    view._positiveIcon = &positive.GetNode();
    view._negativeIcon = &negative.GetNode();
    view._timeText = &time;
    // The tap is bound once and looks up `_clicked` when it fires. A reused badge therefore runs
    // only the action of its latest `Show`, and subscriptions do not pile up with each reuse.
    view._tap = ActionWithThrottle(button.Clicked, [&view] {
        SoundsManager::PlaySound(AudioKey::ButtonTap, 1);
        if (view._clicked) view._clicked();
    });
    node.SetActive(false);
    return view;
}

void BadgeView::Show(const BadgeViewInfo& info, Widget& parent, std::function<void()> clicked) {
    GetNode().SetParent(parent.GetNode());
    GetNode().SetLocalScale(1);
    _clicked = std::move(clicked);
    ConfigureView(info);
}

void BadgeView::ConfigureView(const BadgeViewInfo& info) {
    // Both marks are set every time, so a result that is neither positive nor negative hides both,
    // and a reused badge does not keep an old mark.
    _positiveIcon->SetActive(info.eventResult == EventResult::Positive);
    _negativeIcon->SetActive(info.eventResult == EventResult::Negative);
    // A record without an icon leaves the current picture in place.
    if (info.Icon) _icon->sprite = info.Icon;
    // Only two slots exist and `PlaceContentAt` throws on an id it does not know, so every id
    // other than `Position2` falls back to `Position1`.
    const auto slot =
        info.viewPositionId == ViewPositionId::Position2 ? ViewPositionId::Position2 : ViewPositionId::Position1;
    _positionsView->PlaceContentAt(slot, false);
    // The old countdown is dropped even when the new record has none; otherwise the last event
    // would go on writing its time into this badge.
    _countdown = Subscription();
    if (info.RemainTime) {
        _countdown =
            info.RemainTime->Subscribe([this](int seconds) { _timeText->SetText(GenerateSimpleTimeText(seconds)); });
    }
}

void BadgeView::Dispose() {
    _countdown = Subscription();
    ReturnToPool();
}

// The countdown captures `this` and the click action may hold its owner's objects, so neither is
// kept while the badge waits in the pool. Going back to the holder takes the badge out of the
// parent's tree.
void BadgeView::OnDespawned() {
    _countdown = Subscription();
    _clicked = {};
    GetNode().SetParent(*_holder);
}

// The maker keeps references to the holder, the theme and the tutorial proxy for later badges, so
// all three must outlive the factory.
BadgeFactory::BadgeFactory(Node& holder, const Theme& theme, TutorialDataProxy& tutorial)
    : _pool([&holder, &theme, &tutorial]() -> BadgeView& { return BadgeView::Make(holder, theme, tutorial); },
            InitialSize) {}

BadgeView& BadgeFactory::Create(const BadgeViewInfo& info, Widget& parent, std::function<void()> clicked) {
    BadgeView& badge = _pool.Spawn();
    badge.Show(info, parent, std::move(clicked));
    return badge;
}
