#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "data/balances/event_data.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "factory/camera/camera_focus_target.h"

class HumanAi;
class ImageWidget;
struct Model;
class Waypoint;
class WorldLabel;
struct Sprite;
class EventCharacterView;

/// What a visitor of an event is sent off with.
struct EventCharacterViewInfo {
    EventId connectedEventId = EventId::None;
    JobType job = JobType::TaxInspection;
    Waypoint* startPoint = nullptr;
    Waypoint* targetPoint = nullptr;  // the factory door
    /// Where he first stops: the door itself, or for the events tutorial the waypoint before it.
    Waypoint* tutorialCheckPoint = nullptr;
    std::function<void(EventCharacterView&)> onFinished;  // he stands at the door
    std::function<void()> onClicked;                      // a tap at the door
    std::function<void()> onDispose;
    /// At the check point; he walks on once the continuation is called (its flag is not read).
    std::function<void(std::function<void(bool)>)> onReachedTutorialCallback;
};

/// The sign over a visitor's head: a warning while he waits at the door, an emotion bubble as he leaves.
class EventEmotionsView : public Component {
public:
    static constexpr double EmotionSeconds = 10;

    struct Widgets {
        Node& hintObject;
        Node& emotionObject;
        ImageWidget& emotionImage;
    };
    explicit EventEmotionsView(Widgets widgets) : _widgets(widgets) {}

    void PlayEmotion(const Sprite* emotion);
    void SetIsWarningVisible(bool visible);
    void HideAll();

protected:
    void OnDestroy() override { _hideTimer = Subscription(); }

private:
    Widgets _widgets;
    Subscription _hideTimer;
};

/// Shows the one look of the visitor's job: the seven kinds are told apart by their dress.
class JobVisualSelectorView : public Component {
public:
    std::vector<std::pair<JobType, Node*>> visuals;
    void SetJob(JobType job);
};

/// Swings a walking person's arms and legs while his walker moves, and lets them hang when he stands.
class LimbSwing : public Component {
public:
    static constexpr float StrideRadians = 0.6f;
    static constexpr float StridesPerMetre = 1.1f;

    LimbSwing(HumanAi& walker, std::vector<Node*> arms, std::vector<Node*> legs)
        : _walker(walker), _arms(std::move(arms)), _legs(std::move(legs)) {}

protected:
    void Update(double seconds) override;

private:
    HumanAi& _walker;
    std::vector<Node*> _arms;  // left, right
    std::vector<Node*> _legs;
    float _phase = 0;
};

/// The person who brings a random event: comes in at a city waypoint, walks to the factory door, waits there
/// with a warning sign and answers taps, and leaves with an emotion once his event is answered. Pooled for the
/// whole run; the zoomed camera can follow him.
class EventCharacterView final : public Poolable, public ICameraFocusTarget {
public:
    static constexpr float FocusZoom = 10;
    static constexpr double AppearSeconds = 0.35;  // the pop in and out

    EventCharacterView(HumanAi& walker, EventEmotionsView& emotions, JobVisualSelectorView& looks, Node& labels)
        : _walker(walker), _emotions(emotions), _looks(looks), _labels(labels) {}

    /// Builds one visitor under `parent`, with one look per job (`looks` in the order of `JobType`); his sign
    /// goes under `labels`, a canvas of world labels. The looks and the warning sign must outlive the visitor.
    static EventCharacterView& Make(Node& parent, Node& labels, std::span<const Model> looks, const Sprite& warning);

    void Launch(const EventCharacterViewInfo& info);
    /// Walks to `exitPoint` showing the emotion, then goes back to the pool and calls `gone`.
    void GoAway(Waypoint& exitPoint, const Sprite* emotion, std::function<void()> gone);
    /// Runs the dispose callback, then goes back to the pool; a second call does nothing.
    void Dispose();

    EventId ConnectedEventId() const { return _info.connectedEventId; }
    bool IsOnPosition() const { return _onPosition; }
    EventEmotionsView& Emotions() const { return _emotions; }
    HumanAi& Walker() const { return _walker; }

    Node& TargetCenter() const override { return GetNode(); }
    Node& AutoTargetPosition() const override { return GetNode(); }
    float TargetZoom() const override { return FocusZoom; }
    bool Follow() const override { return true; }

protected:
    void OnAwake() override;
    void OnDespawned() override;

private:
    void WalkToDoor();
    void Pop(float to, std::function<void()> done);

    HumanAi& _walker;
    EventEmotionsView& _emotions;
    JobVisualSelectorView& _looks;
    Node& _labels;
    EventCharacterViewInfo _info;
    bool _onPosition = false;
    bool _leaving = false;
    Tween _pop;
    Subscription _tapped;
    Subscription _later;  // work put off to the end of a step
};
