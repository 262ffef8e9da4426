/*
 * Connects the progression services to the interface's tutorial hands and overlay. Hands for hints
 * are given out as tokens that return them when dropped, while the overlay adapter passes calls on
 * and relays its signals. The tutorial pointers match the current step's entries against the
 * controls registered so far, and keep a list of hands so that no entry gets two. Positions are
 * asked for again through listeners, so a hand follows its control or the camera.
 */
#include "app/installers/progression_adapters.h"

#include <algorithm>

#include "data/proxies/cameras_data_proxy.h"
#include "data/proxies/tutorial_data_proxy.h"
#include "engine/engine.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"
#include "factory/camera/camera_focus_target.h"
#include "factory/city/city_coordinator_view.h"
#include "progression/tutorials/tutorials_controller.h"
#include "ui/framework/navigation/ui_order_layer.h"
#include "ui/framework/screens/screen_presenter.h"
#include "ui/framework/tutorial/tutorial_target_view.h"
#include "ui/screens/tutorial_overlay/tutorial_overlay_view.h"

namespace {

/// Over the main screen, under every popup.
constexpr int UnderPopupsOrder = static_cast<int>(UIOrderLayer::Others) * UILayerConfigurator::LayerShift - 1;

/// Where a marked control shows now, in reference units of the canvases.
glm::vec2 ControlPosition(const Handle<TutorialTargetView>& view, glm::vec2 last) {
    // A control that has gone, or has no widget, leaves the hand where it last was instead of
    // sending it to a corner.
    if (!view) return last;
    const auto* widget = view->GetNode().Get<Widget>();
    if (!widget) return last;
    return Engine::Current().Ui().PixelsToUnits(widget->ScreenRect().Center());
}

HandPointerViewInfo FollowControl(TutorialTargetView& view, int canvasOrder) {
    // The listener may outlive the control, so it holds a handle and not the reference.
    Handle<TutorialTargetView> followed(view);
    return {.PositionListener = [followed](glm::vec2 last) { return ControlPosition(followed, last); },
            .Position = ControlPosition(followed, {0, 0}),
            .CanvasOrder = canvasOrder};
}

/// A hand that stays over a point of the factory as the camera moves; the point is the scene's and goes with it.
HandPointerViewInfo FollowPoint(const Node& point, const CamerasDataProxy& cameras, int canvasOrder) {
    Handle<const Node> followed(point);
    // The converter is copied at this moment, so one assigned to the cameras later is not seen by
    // this hand. When it is empty, the hand stays at its last position.
    auto convert = cameras.ConvertToScreenPosition;
    auto onScreen = [followed, convert](glm::vec2 last) {
        if (!followed || !convert) return last;
        return Engine::Current().Ui().PixelsToUnits(convert(followed->WorldPosition()));
    };
    return {.PositionListener = onScreen, .Position = onScreen({0, 0}), .CanvasOrder = canvasOrder};
}

/// Gives the hand back to its pool when the token goes, unless the pool has had it back already.
Subscription Given(const Handle<HandPointerView>& hand) {
    // The token carries a handle of its own, so the caller needs to keep only the token; dropping
    // it early takes the hand away.
    return Subscription([hand] {
        if (hand) hand->Dispose();
    });
}

}  // namespace

Subscription ScreenHandPointers::SpawnOn(TutorialTargetView& view) {
    return Given(_factory.Create(FollowControl(view, 0)));
}

Subscription ScreenHandPointers::SpawnOver(const Node& point) {
    return Given(_factory.Create(FollowPoint(point, _cameras, UnderPopupsOrder)));
}

TutorialOverlayAdapter::TutorialOverlayAdapter(TutorialOverlayPresenter& overlay) : _overlay(overlay) {
    // The relays capture this object, so the adapter must stay at one address while they live. The
    // published value is only a signal and is always true.
    _relays += _overlay.StepFinished.Subscribe([this] { _stepFinished.Publish(true); });
    _relays += _overlay.SkipClicked.Subscribe([this] { _skipClicked.Publish(true); });
}

void TutorialOverlayAdapter::ShowBackground() {
    _overlay.ShowOverlay();
}

void TutorialOverlayAdapter::ShowStep(const TutorialStepViewInfo& step) {
    _overlay.PrepareStepToShow(step);
}

void TutorialOverlayAdapter::Hide() {
    _overlay.ClearOverlay(false);
}

void TutorialOverlayAdapter::SetSkipVisible(bool visible) {
    _overlay.IsSkipActive(visible);
}

TutorialPointers::TutorialPointers(HandPointersFactory& factory, TutorialDataProxy& tutorial,
                                   const CityCoordinatorView& city, CamerasDataProxy& cameras)
    : _factory(factory), _tutorial(tutorial), _city(city), _cameras(cameras) {}

// Null covers three cases at once: no active tutorial, no step, or a step without pointers.
// Callers need a single test before they read the entries.
const TutorialStepSo* TutorialPointers::CurrentStep() const {
    const TutorialStepSo* step = _tutorial.CurrentStep().Value();
    if (!_tutorial.HasActiveTutorial() || !step || step->PointersInfo.empty()) return nullptr;
    return step;
}

bool TutorialPointers::IsHeld(const PointerInfo& entry) const {
    return std::ranges::any_of(_hands, [&](const Hand& hand) { return hand.entry == entry; });
}

// The control's id must match first. An entry that selects no objects then accepts any such
// control; one that selects A and B accepts a control whose data is B, but not one with C or with
// no data.
bool TutorialPointers::Matches(const PointerInfo& entry, const TutorialTargetView& view) {
    if (entry.uiTargetId != view.TargetId) return false;
    const auto objects = entry.DataSelector.GetObjects();
    return objects.empty() || (view.Data && std::ranges::find(objects, *view.Data) != objects.end());
}

// Runs for a newly registered control and again for each known one when a step is placed, so
// entries that already have a hand are passed over.
void TutorialPointers::CheckIsPointerNeeded(TutorialTargetView& view) {
    const TutorialStepSo* step = CurrentStep();
    if (!step) return;
    for (const PointerInfo& entry : step->PointersInfo) {
        if (!Matches(entry, view) || IsHeld(entry)) continue;
        Handle<TutorialTargetView> target(view);
        const int order = step->PointerCanvasDrawOrder;
        // The control settles into its place first.
        _spawns += Time::NextFrame([this, target, entry, order] {
            // Both conditions are tested again a frame later: the control may have gone, or
            // another control that matches the same entry may have received the hand first.
            if (!target || IsHeld(entry)) return;
            _hands.push_back({_factory.Create(FollowControl(*target, order)), entry});
        });
    }
}

void TutorialPointers::OnTargetRegistered(TutorialTargetView& view) {
    // Remembered even when no step needs it, so that PlaceStepPointers can find controls that
    // appeared before their step.
    _targets.push_back(&view);
    CheckIsPointerNeeded(view);
}

void TutorialPointers::OnTargetUnregistered(TutorialTargetView& view) {
    std::erase(_targets, &view);
    const TutorialStepSo* step = CurrentStep();
    if (!step) return;
    for (const PointerInfo& entry : step->PointersInfo) {
        if (!Matches(entry, view)) continue;
        auto held = std::ranges::find_if(_hands, [&](const Hand& hand) { return hand.entry == entry; });
        if (held == _hands.end()) continue;
        // The hand goes back to its pool before its record is erased, since the record holds the
        // handle to it. The entry is then free for another control.
        if (held->view) held->view->Dispose();
        _hands.erase(held);
    }
}

void TutorialPointers::PlaceStepPointers(const TutorialStepSo& step) {
    if (step.PointersInfo.empty()) {
        RemoveAll();
        return;
    }
    // Goes over a copy of the list, so a control that registers or leaves meanwhile cannot upset
    // the loop.
    for (TutorialTargetView* view : std::vector(_targets)) CheckIsPointerNeeded(*view);
    // Hands whose entry is also in the new step stay where they are; the others are given back as
    // they are removed.
    std::erase_if(_hands, [&](Hand& hand) {
        if (std::ranges::find(step.PointersInfo, hand.entry) != step.PointersInfo.end()) return false;
        if (hand.view) hand.view->Dispose();
        return true;
    });
    for (const PointerInfo& entry : step.PointersInfo) {
        // Entries with a control were handled above. Those left point at an object in the factory,
        // and only the first object selected is used.
        if (entry.uiTargetId != UiTargetId::None) continue;
        const auto objects = entry.DataSelector.GetObjects();
        if (objects.empty()) continue;
        const ICameraFocusTarget* target = FocusTarget(_city, step, objects.front());
        if (!target || IsHeld(entry)) continue;
        // The hand stays over the object's point as the camera moves.
        const Node& point = target->AutoTargetPosition();
        // The position is read once, here. The listener projects this fixed point anew, so the
        // hand follows the camera but not a later move of the object.
        const glm::vec3 world = point.WorldPosition();
        auto convert = _cameras.ConvertToScreenPosition;
        auto onScreen = [world, convert](glm::vec2 last) {
            return convert ? Engine::Current().Ui().PixelsToUnits(convert(world)) : last;
        };
        HandPointerViewInfo info{.PositionListener = onScreen, .Position = onScreen({0, 0})};
        // A hand already out is moved to the new point rather than a second one made. Its record
        // takes the new entry, so IsHeld answers for the new object, and it goes to the back of
        // the list.
        if (!_hands.empty() && _hands.front().view) {
            Hand hand = std::move(_hands.front());
            _hands.erase(_hands.begin());
            hand.view->ConfigureView(info);
            hand.entry = entry;
            _hands.push_back(std::move(hand));
        } else {
            _hands.push_back({_factory.Create(info), entry});
        }
    }
}

void TutorialPointers::RemoveAll() {
    // Waiting spawns are dropped first, or a hand could still appear on the next frame, after all
    // were removed.
    _spawns.Clear();
    for (Hand& hand : _hands) {
        if (hand.view) hand.view->Dispose();
    }
    _hands.clear();
}
