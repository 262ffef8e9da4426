/*
 * Builds the visitors who bring events and runs each visit from the pop in to the return to the
 * pool. `Make` wires walker, tap box, looks and sign into one node; `Launch` then starts a chain
 * of callbacks: walk to the check point, an optional tutorial pause, the walk to the door, and the
 * wait for taps. `GoAway` runs the way out: walk, shrink, then `Dispose` at the end of the frame.
 * `_onPosition` and `_leaving` decide whether a tap counts, and `_later` holds the one piece of
 * work put off to the end of a step.
 */
#include "factory/city/event_character_view.h"

#include <cmath>

#include "art/models/model.h"
#include "art/models/people.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/visibility_group.h"
#include "engine/ui/world_label.h"
#include "factory/common/clickable.h"
#include "factory/movement/human_ai.h"
#include "factory/movement/waypoint.h"

namespace {

constexpr glm::vec3 TapBox{1.2f, 2.0f, 1.2f};  // a little larger than the person, for a thumb
constexpr glm::vec3 OverHead{0, People::Height + 0.5f, 0};
constexpr float SignSize = 110;  // reference units
constexpr float BubbleSize = 150;
constexpr float SignLift = 40;  // reference units above the head's point

}  // namespace

void EventEmotionsView::SetIsWarningVisible(bool visible) {
    // The two nodes are switched as opposites, so hiding the warning turns the bubble on. A caller
    // who wants neither has to turn the bubble off afterwards, as `PlayEmotion` does for null.
    _widgets.hintObject.SetActive(visible);
    _widgets.emotionObject.SetActive(!visible);
}

void EventEmotionsView::PlayEmotion(const Sprite* emotion) {
    SetIsWarningVisible(false);
    _widgets.emotionObject.SetActive(emotion != nullptr);
    if (!emotion) return;
    _widgets.emotionImage.sprite = emotion;
    // The null call takes the bubble down after `EmotionSeconds`. A newer emotion replaces this
    // timer and so gets its full time.
    _hideTimer = Time::After(EmotionSeconds, [this] { PlayEmotion(nullptr); });
}

void EventEmotionsView::HideAll() {
    SetIsWarningVisible(false);
    PlayEmotion(nullptr);
}

void JobVisualSelectorView::SetJob(JobType job) {
    for (auto& [kind, look] : visuals) look->SetActive(kind == job);
}

void LimbSwing::Update(double seconds) {
    // The stride follows the ground covered, so a faster walk swings faster; standing, the limbs settle.
    if (_walker.IsWalking()) {
        // One full swing takes 1 / 1.1, about 0.91 metres. At 2 metres per second a step of 0.1
        // seconds covers 0.2 metres and adds 0.2 * 1.1 * 2 pi, about 1.38 radians.
        _phase += static_cast<float>(_walker.movementSpeed * seconds) * StridesPerMetre * 2 * 3.14159265f;
    } else {
        _phase *= 0.8f;
    }
    // Standing multiplies the swing by zero, so the limbs hang straight at once. The shrinking
    // phase decides where the next walk picks up: after ten still updates about a tenth of it is
    // left.
    const float swing = StrideRadians * std::sin(_phase) * (_walker.IsWalking() ? 1.0f : 0.0f);
    for (std::size_t i = 0; i < _arms.size(); ++i) {
        _arms[i]->SetLocalRotation(glm::angleAxis(i == 0 ? swing : -swing, glm::vec3(1, 0, 0)));
    }
    // The signs are the reverse of the arms', so the left leg goes back while the left arm goes
    // forward, and the other way round.
    for (std::size_t i = 0; i < _legs.size(); ++i) {
        _legs[i]->SetLocalRotation(glm::angleAxis(i == 0 ? -swing : swing, glm::vec3(1, 0, 0)));
    }
}

EventCharacterView& EventCharacterView::Make(Node& parent, Node& labels, std::span<const Model> jobLooks,
                                             const Sprite& warning) {
    const int index = static_cast<int>(parent.Children().size());
    Node& node = parent.AddChild(fmt::format("Visitor{}", index + 1));
    auto& walker = node.Add<HumanAi>();
    node.Add<ClickableBehaviour>();
    // The centre is raised by half the box's height, 1 of 2, so that the box stands on the ground
    // at the visitor's feet.
    node.Add<BoxCollider>(TapBox, glm::vec3(0, TapBox.y * 0.5f, 0));
    auto& looks = node.Add<JobVisualSelectorView>();
    for (JobType job : EnumValues<JobType>()) {
        // The job's number is the index, so `jobLooks` must hold a model for each `JobType`, in
        // the enum's order.
        const ModelNodes person = Spawn(node, std::string(ToString(job)), jobLooks[static_cast<std::size_t>(job)]);
        person.Part(PersonPart::Tablet).SetActive(false);
        person.node->Add<LimbSwing>(walker,
                                    std::vector{&person.Part(PersonPart::LeftArm), &person.Part(PersonPart::RightArm)},
                                    std::vector{&person.Part(PersonPart::LeftLeg), &person.Part(PersonPart::RightLeg)});
        looks.visuals.emplace_back(job, person.node);
    }

    // The sign floats over the head in the world labels' canvas, and goes with the visitor.
    Node& sign = labels.AddChild(fmt::format("{}Sign", node.Name()));
    sign.Add<Widget>().size = {BubbleSize, BubbleSize};
    sign.Add<VisibilityGroup>().blocksTouches = false;
    auto& label = sign.Add<WorldLabel>();
    label.Follow(node, OverHead);
    label.screenOffset = {0, SignLift};
    auto& hint = sign.AddChild("hintObject").Add<ImageWidget>();
    hint.sprite = &warning;
    // The insets take 20 + 20 off one direction and 0 + 40 off the other, which leaves a sign of
    // 110 by 110 inside the bubble's 150.
    hint.Fill({(BubbleSize - SignSize) / 2, 0, (BubbleSize - SignSize) / 2, BubbleSize - SignSize});
    Node& bubble = sign.AddChild("emotionObject");
    bubble.Add<Widget>().Fill();
    auto& picture = bubble.AddChild("emotionImage").Add<ImageWidget>();
    picture.Fill();
    sign.SetActive(false);
    auto& emotions = node.Add<EventEmotionsView>(EventEmotionsView::Widgets{hint.GetNode(), bubble, picture});
    return node.Add<EventCharacterView>(walker, emotions, looks, sign);
}

void EventCharacterView::OnAwake() {
    _tapped = GetNode().Get<ClickableBehaviour>()->Clicked.Subscribe([this] {
        // `_onPosition` stays true while he walks away, so `_leaving` is needed to stop taps from
        // then on.
        if (_onPosition && !_leaving && _info.onClicked) _info.onClicked();
    });
}

void EventCharacterView::Launch(const EventCharacterViewInfo& info) {
    _info = info;
    _onPosition = false;
    _leaving = false;
    _labels.SetActive(true);
    _emotions.HideAll();
    _walker.PlaceAt(info.startPoint);
    _looks.SetJob(info.job);
    // The scale starts at zero so that the pop has something to grow from, whatever scale the last
    // visit left.
    GetNode().SetLocalScale(glm::vec3(0));
    Pop(1, {});
    // Without a tutorial check point the door itself is the first stop, and `WalkToDoor` then
    // finds him already there.
    Waypoint* checkPoint = info.tutorialCheckPoint ? info.tutorialCheckPoint : info.targetPoint;
    if (checkPoint == info.startPoint) {
        // Already there: no walk, so nothing may answer inside this call.
        _later = Time::EndOfFrame([this] {
            if (_info.onReachedTutorialCallback) {
                _info.onReachedTutorialCallback([this](bool) { WalkToDoor(); });
            } else {
                WalkToDoor();
            }
        });
        return;
    }
    _walker.GoTo(*checkPoint, checkPoint->Rotation(), false, [this] {
        if (_info.onReachedTutorialCallback) {
            // With a tutorial callback he stands at the check point until the continuation is
            // called.
            _info.onReachedTutorialCallback([this](bool) { WalkToDoor(); });
        } else {
            WalkToDoor();
        }
    });
}

void EventCharacterView::WalkToDoor() {
    const auto arrived = [this] {
        _onPosition = true;
        if (_info.onFinished) _info.onFinished(*this);
    };
    Waypoint& door = *_info.targetPoint;
    // Already at the door, so the arrival is reported directly instead of through a second walk to
    // the same waypoint.
    if (_walker.CurrentWaypoint() == &door) {
        arrived();
        return;
    }
    _walker.GoTo(door, door.Rotation(), false, arrived);
}

// A null `emotion` leaves the sign empty on the way out. `gone` is handed down through the walk,
// the shrinking and the end of the frame, and runs after the visitor is back in the pool.
void EventCharacterView::GoAway(Waypoint& exitPoint, const Sprite* emotion, std::function<void()> gone) {
    _leaving = true;
    _emotions.PlayEmotion(emotion);
    _walker.GoTo(exitPoint, exitPoint.Rotation(), false, [this, gone = std::move(gone)] {
        Pop(0, [this, gone] {
            // At the end of the step: `gone` may drop whoever holds this visitor.
            _later = Time::EndOfFrame([this, gone] {
                Dispose();
                if (gone) gone();
            });
        });
    });
}

void EventCharacterView::Pop(float to, std::function<void()> done) {
    // The tween is kept in a member so that `OnDespawned` can drop it together with its completion
    // callback.
    _pop = Tween::Scale(GetNode(), glm::vec3(to), AppearSeconds,
                        {.ease = to > 0 ? Ease::OutBack : Ease::InQuad, .onComplete = std::move(done)});
}

void EventCharacterView::Dispose() {
    if (!IsSpawned()) return;
    // Taken out of `_info` before the call, so a `Dispose` made from inside the callback cannot
    // run it twice. The visitor is still spawned at that moment and `ConnectedEventId` still
    // answers.
    auto onDispose = std::move(_info.onDispose);
    _info.onDispose = nullptr;
    if (onDispose) onDispose();
    ReturnToPool();
}

void EventCharacterView::OnDespawned() {
    _walker.StopMovement(true);
    _walker.PlaceAt(nullptr);
    _emotions.HideAll();
    _labels.SetActive(false);
    // The tween and the put-off work capture this visitor, so both are dropped before he can be
    // launched again for another event.
    _pop = Tween();
    _later = Subscription();
    _info = {};
    _onPosition = false;
}
