/*
 * Shows tutorial steps over the game and reports the player's next and skip presses. The presenter
 * passes calls from outside on to the view, and the view's click events travel back through the
 * presenter's own. Background visibility and step content are separate: ConfigureStep fills in the
 * message and moves the boss, while ShowBackground fades the whole layer in or out.
 */
#include "ui/screens/tutorial_overlay/tutorial_overlay_view.h"

#include "core/utils/throttle.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "engine/ui/visibility_group.h"

namespace {
/// Where each slot holds the boss and his message, as a point of the screen that is also the content's own
/// pivot: bottom, middle and top, each on the left and on the right. The top slots sit low enough that the
/// message stays below the skip button on a short phone (540x960) and a tablet (768x1024).
constexpr std::array<glm::vec2, TutorialOverlayView::SlotCount> Slots{{
    {0.02f, 0.04f},
    {0.98f, 0.04f},
    {0.02f, 0.42f},
    {0.98f, 0.42f},
    {0.02f, 0.72f},
    {0.98f, 0.72f},
}};
}  // namespace

void TutorialOverlayView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.nextButton.Clicked, [this] { NextClicked.Publish(); });
    _subscriptions += ActionWithThrottle(_widgets.skipButton.Clicked, [this] { SkipClicked.Publish(); });
}

void TutorialOverlayView::ShowBackground(bool isShow, bool isInstant) {
    VisibilityGroup& group = _widgets.backgroundCanvasGroup;
    // Touch handling switches at once, even when the alpha still needs FadeSeconds to follow, so a
    // layer fading out no longer takes input.
    group.interactable = isShow;
    group.blocksTouches = isShow;
    const float target = isShow ? 1.0f : 0.0f;
    // The previous fade is dropped first, so it can't go on changing alpha after an instant
    // switch.
    _fade = Tween();
    if (isInstant) {
        group.alpha = target;
        return;
    }
    // Starts from the current alpha: hiding a layer that has only reached 0.4 fades from 0.4 to 0,
    // without a jump.
    _fade = Tween::Value<float>(group.alpha, target, FadeSeconds, [&group](float alpha) { group.alpha = alpha; });
}

// The slot indexes Slots directly, so it must lie between 0 and SlotCount - 1.
void TutorialOverlayView::PlaceBossAt(int slot, bool animated) {
    Widget& content = _widgets.bossContent;
    const glm::vec2 target = Slots[static_cast<std::size_t>(slot)];
    _move = Tween();
    // Using one point for anchors and pivot keeps the content inside its parent: at {0.98, 0.04}
    // the spot 98% across the content sits 98% across the parent, leaving a small margin on the
    // right.
    const auto set = [&content](glm::vec2 point) { content.anchorMin = content.anchorMax = content.pivot = point; };
    // _slot is -1 until the first placement, which therefore jumps into place, as there is no
    // earlier slot to move from.
    if (!animated || _slot < 0) {
        set(target);
    } else {
        _move = Tween::Value<glm::vec2>(content.pivot, target, MoveSeconds, set);
    }
    _slot = slot;
}

void TutorialOverlayView::ConfigureStep(const TutorialStepViewInfo& info) {
    _widgets.tutorialCanvas.sortOrder = info.SortOrder;
    _widgets.bossImage.sprite = info.BossSprite;
    _widgets.bossImage.GetNode().SetActive(info.BossSprite != nullptr);
    _widgets.messageText.SetText(info.Text);
    PlaceBossAt(static_cast<int>(info.StepBossPosition), true);
    _widgets.messageBox.SetActive(!info.Text.empty());
    // Only Click steps can be ended by tapping the bubble. The button has to be disabled as well
    // as the hint hidden, because it covers the bubble independently of the hint text.
    const bool byClick = info.stepFinishLogic == StepFinishLogic::Click;
    _widgets.continueText.SetActive(byClick);
    _widgets.nextButtonGameObject.SetActive(byClick);
    _widgets.nextButton.interactable = byClick;
}

void TutorialOverlayView::SetSkipVisible(bool visible) {
    _widgets.skipObject.SetActive(visible);
}

void TutorialOverlayPresenter::OnAwake() {
    _view = GetNode().Get<TutorialOverlayView>();
    _subscriptions += _view->NextClicked.Subscribe([this] {
        if (StepFinished.SubscriberCount() > 0) StepFinished.Publish();
    });
    _subscriptions += _view->SkipClicked.Subscribe([this] {
        if (SkipClicked.SubscriberCount() > 0) SkipClicked.Publish();
    });
    // Starts hidden without a fade, so the overlay doesn't flash up before the first step.
    ClearOverlay(true);
}

void TutorialOverlayPresenter::ShowOverlay() {
    _view->ShowBackground(true, false);
}

void TutorialOverlayPresenter::ClearOverlay(bool isInstant) {
    _view->ShowBackground(false, isInstant);
}

void TutorialOverlayPresenter::PrepareStepToShow(const TutorialStepViewInfo& viewInfo) {
    _view->ConfigureStep(viewInfo);
}

void TutorialOverlayPresenter::IsSkipActive(bool canSkip) {
    _view->SetSkipVisible(canSkip);
}
