#pragma once

#include "engine/reactive/subject.h"

struct TutorialStepSo;
struct TutorialStepViewInfo;
class TutorialTargetView;

/// The tutorial overlay: the dim layer, the boss with the step's message, the next and skip buttons.
class ITutorialOverlay {
public:
    virtual ~ITutorialOverlay() = default;
    virtual void ShowBackground() = 0;
    virtual void ShowStep(const TutorialStepViewInfo& step) = 0;
    /// Fades the overlay out.
    virtual void Hide() = 0;
    virtual void SetSkipVisible(bool visible) = 0;
    virtual const Subject<bool>& StepFinished() const = 0;  // next pressed
    virtual const Subject<bool>& SkipClicked() const = 0;
};

/// The hands of a tutorial step, over factory objects and over the marked controls of the screens.
class ITutorialPointers {
public:
    virtual ~ITutorialPointers() = default;
    /// Places the step's hands on what is registered now and on controls that register later.
    virtual void PlaceStepPointers(const TutorialStepSo& step) = 0;
    virtual void OnTargetRegistered(TutorialTargetView& view) = 0;
    virtual void OnTargetUnregistered(TutorialTargetView& view) = 0;
    /// Removes every hand and cancels the spawns waiting for their frame.
    virtual void RemoveAll() = 0;
};
