#pragma once

#include <array>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Button;
class Canvas;
class ImageWidget;
class Node;
class TextWidget;
class VisibilityGroup;
class Widget;
struct TutorialStepViewInfo;

/// The layer a tutorial step puts over the game: a dim background that takes the touches, the boss with the
/// step's message in one of six places, a next button for steps the player ends, and a skip button.
class TutorialOverlayView final : public Component {
public:
    static constexpr int SlotCount = 6;
    static constexpr double FadeSeconds = 0.5;
    static constexpr double MoveSeconds = 0.3;

    struct Widgets {
        Canvas& tutorialCanvas;
        VisibilityGroup& backgroundCanvasGroup;
        Widget& bossContent;  // moved between the slots
        ImageWidget& bossImage;
        TextWidget& messageText;
        Node& continueText;
        Node& messageBox;
        Button& nextButton;
        Node& nextButtonGameObject;
        Button& skipButton;
        Node& skipObject;
    };
    explicit TutorialOverlayView(Widgets widgets) : _widgets(widgets) {}

    Subject<> NextClicked;
    Subject<> SkipClicked;

    void OnAwake() override;
    void ShowBackground(bool isShow, bool isInstant);
    void ConfigureStep(const TutorialStepViewInfo& info);
    void SetSkipVisible(bool visible);
    const Widgets& GetWidgets() const { return _widgets; }

private:
    void PlaceBossAt(int slot, bool animated);

    Widgets _widgets;
    int _slot = -1;
    Tween _fade;
    Tween _move;
    Subscriptions _subscriptions;
};

/// The operations the tutorial runner calls, and its two events.
class TutorialOverlayPresenter final : public Component {
public:
    Subject<> StepFinished;  // next pressed
    Subject<> SkipClicked;

    void OnAwake() override;
    void ShowOverlay();
    void ClearOverlay(bool isInstant);
    void PrepareStepToShow(const TutorialStepViewInfo& viewInfo);
    void IsSkipActive(bool canSkip);

private:
    TutorialOverlayView* _view = nullptr;
    Subscriptions _subscriptions;
};
